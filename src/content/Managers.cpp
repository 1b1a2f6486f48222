/*
 * Puts the long-lived managers on one object and sets them up from the tuning data, the build
 * settings and the library's templates. BuildManagers runs top to bottom, and some steps depend on
 * earlier ones: the case kinds read the hero records, and the quests are built around an executor
 * that must already exist. The video panel is the exception, as it is given the world instead of
 * the shared object.
 */
#include "content/Managers.h"

#include "ads/AdsHandler.h"
#include "cases/CaseHandler.h"
#include "common/AudioController.h"
#include "common/LanguageController.h"
#include "common/LocalizationStart.h"
#include "common/TransitionHandler.h"
#include "content/BuildSettings.h"
#include "content/HeroRecords.h"
#include "content/HeroTemplates.h"
#include "content/ShellTemplates.h"
#include "content/Templates.h"
#include "content/data/CaseData.h"
#include "content/ui/CasePanels.h"
#include "content/ui/EventPanel.h"
#include "content/ui/QuestsPanel.h"
#include "content/ui/VideoPanel.h"
#include "heroes/Heroes.h"
#include "platform/core/GameObject.h"
#include "quests/QuestsExecutor.h"
#include "run/Money.h"
#include "shell/AutoGraphicsQuality.h"

namespace content {

void BuildManagers(eng::GameObject& root, const Library& library) {
    const GameData& data = library.Data();
    root.AddComponent<Money>().StartCoins = data.tuning.startCoins;

    FillHeroCatalogues(root, library);
    // The case kinds' heroes are the catalogue's records on this same object.
    auto& cases = root.AddComponent<CaseHandler>();
    // FillHeroCatalogues must have run by now: the Heroes component it adds is dereferenced here
    // without a null check, and its list must already be filled for the cases to find their
    // heroes.
    cases.CasesSO = MakeCaseKinds(CaseKinds(), root.GetComponent<Heroes>()->_heroes);
    cases._cantOpenCaseWindow = &CantOpenCaseWindow();

    root.AddComponent<AudioController>();
    auto& transition = root.AddComponent<TransitionHandler>();
    transition._transitionDelay = data.tuning.transitionDelay;
    transition._transitionPrefab = Library::Get().Shell().Transitions();
    auto& ads = root.AddComponent<AdsHandler>();
    ads._adsAppKey = build::ADS_APP_KEY;
    ads._testMode = build::ADS_TEST_MODE;
    auto& executor = root.AddComponent<QuestsExecutor>();
    BuildQuests(root, executor);
    BuildSeasonalEvents(root, library.Heroes().CoinPopUp());
    root.AddComponent<LocalizationStart>();
    root.AddComponent<LanguageController>();
    root.AddComponent<AutoGraphicsQuality>();
    BuildVideoPanel(root.GetWorld());
}

} // namespace content
