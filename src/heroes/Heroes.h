#pragma once
#include <string>
#include <vector>

#include "heroes/Hero.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"

// The hero catalogue and the player's current choice, kept for the whole application.
class Heroes : public eng::Component {
public:
    static inline Heroes* Instance = nullptr;

    std::vector<Hero> _heroes; // editor data, in index order
    const eng::Prefab* _popUp = nullptr;
    const std::string _currentHeroKey = "CurrentHero";

    const std::vector<Hero>& HeroesList() const { return _heroes; }
    // Read from the store on every call, so a choice made in the menu is seen at once.
    const Hero& CurrentHero() const;
    void SetCurrentHero(const Hero& hero);

    void Awake() override;
    void OnDestroy() override;
};
