#pragma once
#include <deque>
#include <vector>

#include "content/looks/AbilityEffects.h"
#include "content/data/HeroData.h"
#include "platform/core/Prefab.h"

namespace content {

class Library;

// The templates of the hero catalogue, built once from data/heroes.json: each hero's run body
// (with its ability) and menu model, each toilet's model, and what the abilities spawn.
class HeroTemplates {
public:
    // Built by the library once its shared pieces (the hero controller, poses, explosion) exist.
    explicit HeroTemplates(const Library& library);
    HeroTemplates(const HeroTemplates&) = delete;

    int HeroCount() const { return static_cast<int>(_runBodies.size()); }
    const eng::Prefab& RunBody(int hero) const { return *_runBodies.at(static_cast<std::size_t>(hero)); }
    const eng::Prefab& MenuModel(int hero) const { return *_menuModels.at(static_cast<std::size_t>(hero)); }
    const eng::Prefab& ToiletModel(int toilet) const { return *_toilets.at(static_cast<std::size_t>(toilet)); }
    const eng::Prefab& CoinPopUp() const { return *_coinPopUp; }
    const eng::Prefab& HeroPopUp() const { return *_heroPopUp; }
    const eng::Prefab& UpgradeFlash() const { return *_upgradeFlash; }

private:
    const eng::Prefab* Add(eng::Prefab prefab);

    std::deque<eng::Prefab> _prefabs; // fixed addresses for the records that point at them
    std::vector<const eng::Prefab*> _runBodies;
    std::vector<const eng::Prefab*> _menuModels;
    std::vector<const eng::Prefab*> _toilets;
    AbilityTemplates _abilities;
    const eng::Prefab* _coinPopUp = nullptr;
    const eng::Prefab* _heroPopUp = nullptr;
    const eng::Prefab* _upgradeFlash = nullptr;
};

} // namespace content
