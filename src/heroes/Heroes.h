#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "heroes/Hero.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "run/Seams.h"

// The hero catalogue and the player's current choice, kept for the whole application.
class Heroes : public eng::Component, public HeroSeam {
public:
    static inline Heroes* Instance = nullptr;
    static constexpr int VANTUZ_REWARD_COINS = 18000;

    std::vector<Hero> _heroes; // the catalogue (data/heroes.json), in index order
    const eng::Prefab* _popUp = nullptr; // an ADChipsPopUp
    const std::string _currentHeroKey = "CurrentHero";

    const std::vector<Hero>& HeroesList() const { return _heroes; }
    // Read from the store on every call, so a choice made in the menu is seen at once.
    const Hero& CurrentHero() const;
    void SetCurrentHero(const Hero& hero);
    const eng::Prefab* CurrentGamePrefab() const override { return CurrentHero().GamePrefab; }
    int CurrentHeroLevel() const override;
    int CurrentHeroIndex() const override { return CurrentHero().Index; }

    // The one-time carry-over of "Vantuz Man"'s progress to "Plunger Man", who replaced him.
    void GiveVantuz();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

// The name a label shows: RussianName while the game speaks Russian.
const std::string& DisplayName(const Hero& hero);
// "Skin" + name holds 1 once the hero is the player's.
std::string OwnershipKey(const Hero& hero);
bool IsOwned(const Hero& hero);
