#include "content/Managers.h"

#include "ads/AdsHandler.h"
#include "content/LocalizationStart.h"
#include "content/Templates.h"
#include "content/VideoPanel.h"
#include "heroes/Heroes.h"
#include "heroes/ToiletSkins.h"
#include "platform/core/GameObject.h"
#include "quests/QuestsExecutor.h"
#include "run/Money.h"
#include "shell/AudioController.h"
#include "shell/TransitionHandler.h"

namespace content {

void BuildManagers(eng::GameObject& root, const Library& library) {
    const GameData& data = library.Data();
    root.AddComponent<Money>().StartCoins = data.tuning.startCoins;

    auto& heroes = root.AddComponent<Heroes>();
    for (std::size_t i = 0; i < data.heroes.size(); ++i) {
        const HeroData& d = data.heroes[i];
        Hero hero;
        hero.Index = static_cast<int>(i);
        hero.GamePrefab = &library.Hero(hero.Index);
        hero.Name = d.Name;
        hero.RussianName = d.RussianName;
        hero.Price = d.Price;
        hero.ItemRarity = d.rarity;
        hero.XPTarget = d.XPTarget;
        hero.XPMaxPerCase = d.XPMaxPerCase;
        heroes._heroes.push_back(std::move(hero));
    }

    auto& toilets = root.AddComponent<ToiletSkins>();
    Toilet classic;
    classic.Name = "Classic";
    classic.Index = 0;
    toilets._toilets.push_back(std::move(classic));

    root.AddComponent<AudioController>();
    root.AddComponent<TransitionHandler>()._transitionDelay = data.tuning.transitionDelay;
    root.AddComponent<AdsHandler>()._testMode = true;
    root.AddComponent<QuestsExecutor>();
    root.AddComponent<LocalizationStart>();
    BuildVideoPanel(root.GetWorld());
}

} // namespace content
