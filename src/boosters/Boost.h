#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Registry.h"
#include "run/PlayerBoost.h"

class Movement;
namespace eng {
class GameObject;
class Image;
}

// A booster kind's upgrade table: duration per bought level and the price of the next level.
struct BoosterConfig {
    std::string Name;
    int MaxLevel = 0;
    std::vector<int> Price;
    std::vector<int> Duration;

    int GetCurrentLevel() const;
    int GetDuration() const;
};

// Runs the run's boosters: 0 toilet ride, 1 blaster, 2 jetpack, 3 double coins.
class Boost : public eng::Component {
public:
    static inline Boost* Instance = nullptr;

    BoostItem bostModels;
    std::array<eng::Ref<eng::Image>, 4> progressBarBoostUI;
    eng::Ref<eng::GameObject> effectActive;
    eng::Ref<eng::GameObject> _pickupEffect;
    std::array<const BoosterConfig*, 4> _boosters{};
    bool toilet = false;
    bool laser = false;
    bool jetpack = false;
    bool boostCoin = false;
    bool toiletAbort = false;
    float jetpackScoreMultiplayer = 5;
    eng::Event<bool> JetpackActive;
    eng::Event<bool> GunActive;
    eng::Ref<Movement> movement;

    int JetpackDuration() const;
    void ActiveBoost(int index);
    void End();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshModels();
    void PlayPickupEffect();
};
