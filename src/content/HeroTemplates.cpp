/*
 * Builds one prefab for each hero's run body, each hero's menu model and each toilet, plus three
 * interface effects. The constructor walks the catalogue in order, so a catalogue index is also
 * the index into the matching list. Add stores each prefab in one owning container, and the lists
 * hold only pointers into it.
 */
#include "content/HeroTemplates.h"

#include "content/AbilityRig.h"
#include "content/looks/AccessoryModels.h"
#include "content/looks/HeroBody.h"
#include "content/ui/HeroPanels.h"
#include "content/Templates.h"
#include "content/looks/ToiletBody.h"
#include "platform/core/GameObject.h"

namespace content {

HeroTemplates::HeroTemplates(const Library& library) : _abilities(MakeAbilityTemplates(&library.Explosion())) {
    const HeroCatalogue& catalogue = library.Data().heroes;
    const auto& controller = library.HeroController();
    const auto& poses = library.HeroPoses();
    for (std::size_t i = 0; i < catalogue.heroes.size(); ++i) {
        const HeroData& hero = catalogue.heroes[i];
        const int index = static_cast<int>(i);
        // The accessories the player switched on are worn in the menu and in runs alike.
        _runBodies.push_back(Add({"Hero_" + hero.Name, [hero, index, controller, poses, this](eng::GameObject& root) {
                                      const HeroRig rig = BuildHeroBody(root, hero, controller, poses);
                                      WearAccessories(root, rig, hero.look, index, false);
                                      AttachAbility(root, rig, hero, _abilities);
                                  }}));
        // The menu model needs only the look, and it gets no ability.
        _menuModels.push_back(Add({"MenuHero_" + hero.Name, [look = hero.look, index, controller, poses](eng::GameObject& root) {
                                       const HeroRig rig = BuildHeroFigure(root, look, controller, poses);
                                       WearAccessories(root, rig, look, index, true);
                                   }}));
    }
    for (const ToiletData& toilet : catalogue.toilets)
        _toilets.push_back(Add({"Toilet_" + toilet.Name, [look = toilet.look](eng::GameObject& root) { BuildToiletSkin(root, look); }}));
    _coinPopUp = Add({"CoinPopUp", BuildCoinPopUp});
    _heroPopUp = Add({"HeroPopUp", BuildHeroPopUp});
    _upgradeFlash = Add({"UpgradeFlash", BuildUpgradeFlash});
}

// A deque's push_back leaves existing elements where they are, so pointers returned earlier stay
// valid as more prefabs are added.
const eng::Prefab* HeroTemplates::Add(eng::Prefab prefab) {
    _prefabs.push_back(std::move(prefab));
    return &_prefabs.back();
}

} // namespace content
