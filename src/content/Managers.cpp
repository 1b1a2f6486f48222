#include "content/Managers.h"

#include "ads/AdsHandler.h"
#include "content/HeroRecords.h"
#include "content/LocalizationStart.h"
#include "content/Templates.h"
#include "content/VideoPanel.h"
#include "platform/core/GameObject.h"
#include "quests/QuestsExecutor.h"
#include "run/Money.h"
#include "shell/AudioController.h"
#include "shell/TransitionHandler.h"

namespace content {

void BuildManagers(eng::GameObject& root, const Library& library) {
    const GameData& data = library.Data();
    root.AddComponent<Money>().StartCoins = data.tuning.startCoins;

    FillHeroCatalogues(root, library);

    root.AddComponent<AudioController>();
    root.AddComponent<TransitionHandler>()._transitionDelay = data.tuning.transitionDelay;
    root.AddComponent<AdsHandler>()._testMode = true;
    root.AddComponent<QuestsExecutor>();
    root.AddComponent<LocalizationStart>();
    BuildVideoPanel(root.GetWorld());
}

} // namespace content
