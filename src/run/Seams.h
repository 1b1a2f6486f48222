#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Registry.h"

class Countdown;
namespace eng {
class GameObject;
class Image;
class Label;
class Prefab;
}

// What the run asks of the folders above it. The run never names a booster, the fight, a hero's
// ability, the catalogues, the quests or the cases: it calls these, and the component that answers
// sets `Current` when it wakes (beside its own Instance) and clears it when it goes. No component
// answering reads as "none of it is on", as an empty Instance did.

// Boost: the state of the four boosters the road reads, and the calls the run makes on them.
class BoostSeam {
public:
    static inline BoostSeam* Current = nullptr;

    bool toilet = false;
    bool laser = false;
    bool jetpack = false;
    bool boostCoin = false;
    bool toiletAbort = false;
    eng::Event<bool> JetpackActive;

    // ActiveBoost with the booster the pickup object carries (nothing for another object).
    virtual void ActiveBoost(const eng::GameObject& pickup) = 0;
    virtual void End() = 0;
    virtual int JetpackDuration() const = 0;

protected:
    ~BoostSeam() = default;
};

// BossFightManager: whether a fight holds the road, and the calls a revive or a loss makes.
class FightSeam {
public:
    static inline FightSeam* Current = nullptr;

    bool BossFight = false;
    bool Started = false;
    eng::Ref<Countdown> timer;

    virtual void RespawnChunks() = 0;
    virtual void _DeathEnd() = 0;

protected:
    ~FightSeam() = default;
};

// The hero's Ability as the run's buttons and crashes reach it; heroes' Ability derives from it.
class AbilitySeam : public eng::Component {
public:
    virtual void Initialize(eng::GameObject* _pinkEffect, eng::GameObject* _abilityButton,
                            eng::GameObject* _superAbilityButton, eng::Label* abilityTimerText,
                            eng::Label* superAbilityTimerText, eng::Image* abilitySlider,
                            eng::Image* superAbilitySlider) = 0;
    virtual void DeactvateAbilityButton() = 0;
    virtual void ActivateAbilityButton() = 0;
    virtual void StopAbility() {}
    virtual void ActivateAbility(bool isSuperAbility) = 0;

protected:
    AbilitySeam() = default;
};

// Heroes: the player's current hero as the run builds it.
class HeroSeam {
public:
    static inline HeroSeam* Current = nullptr;

    // The current hero's run body (its GamePrefab), or none.
    virtual const eng::Prefab* CurrentGamePrefab() const = 0;
    // The current hero's saved level; below 0 while the hero is not the player's.
    virtual int CurrentHeroLevel() const = 0;
    // Its place in the catalogue, which picks its ability's picture.
    virtual int CurrentHeroIndex() const = 0;

protected:
    ~HeroSeam() = default;
};

// ToiletSkins: which toilet skin the ride shows.
class ToiletSeam {
public:
    static inline ToiletSeam* Current = nullptr;

    virtual int CurrentToiletIndex() const = 0;

protected:
    ~ToiletSeam() = default;
};

// QuestsExecutor: the run's events the daily quests count.
class QuestSeam {
public:
    static inline QuestSeam* Current = nullptr;

    virtual void OnGameEnded(int score, int chips) = 0;
    virtual void OnGamePlay() = 0;
    virtual void OnBossDefeated(int type) = 0;
    virtual void OnPickupBooster(int index) = 0;

protected:
    ~QuestSeam() = default;
};

// DropCaseAfterGame: a good run asks for a case.
class CaseSeam {
public:
    static inline CaseSeam* Current = nullptr;

    virtual void TryToDropCase() = 0;

protected:
    ~CaseSeam() = default;
};
