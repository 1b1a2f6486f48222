#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Registry.h"

class AbilitySeam;
class Movement;
class PlayerBoost;
namespace eng {
class Animator;
class GameObject;
}

// The player's body: its contacts decide crashes and booster pickups; it owns the death flag
// and the two shields that abilities switch on.
class Player : public eng::Component {
public:
    enum class DeathType { Default = 0, Boss = 1 };
    // Contact layer of the boss fight's damaging objects.
    static constexpr int BOSS_ATTACK_LAYER = 6;

    static inline Player* Instance = nullptr;

    eng::Ref<eng::Animator> animator; // set by the scene; the hero body's animator when left empty
    eng::Ref<Movement> movement;
    eng::Ref<PlayerBoost> boosts;
    float Yoffset = 0;
    float DeathYOffset = 0;
    bool _death = false;
    eng::Event<> Dead;
    eng::Event<> Respawned;
    DeathType currentDeathType = DeathType::Default;
    bool slide = false;
    eng::Ref<AbilitySeam> _ablity; // set by the scene; the running hero's ability when left empty
    bool activateAbilityTVWoman = false;
    bool activateAbilityBlorq = false;

    void ActivateAbilityTVWoman() { activateAbilityTVWoman = true; }
    void DeactivateAbilityTVWoman() { activateAbilityTVWoman = false; }
    void ActivateAbilityBlorq() { activateAbilityBlorq = true; }
    void DeactivateAbilityBlorq() { activateAbilityBlorq = false; }

    void LossGame(eng::GameObject& other);
    void PlayerRespawn();
    void PlayerDeathFromBoss();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    void CountDeath(const eng::GameObject& other);
    bool IsLow() const;
    bool AbsorbedByShield();
    void Die();
};
