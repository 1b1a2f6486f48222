#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "boosters/BoosterConfig.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Registry.h"
#include "run/PlayerBoost.h"
#include "run/Seams.h"

class Movement;
namespace eng {
class GameObject;
class Image;
}

// Runs the run's four boosters by pickup index: 0 toilet ride, 1 blaster, 2 jetpack, 3 double
// coins. Each shows its model on the hero and its bar on the HUD, and counts down its duration
// (from its bought level) in 100 steps.
class Boost : public eng::Component, public BoostSeam {
public:
    static inline Boost* Instance = nullptr;
    static constexpr int TOILET = 0;
    static constexpr int BLASTER = 1;
    static constexpr int JETPACK = 2;
    static constexpr int DOUBLE_COINS = 3;
    static constexpr int STEPS = 100;
    static constexpr float JETPACK_SPEED_FACTOR = 3;
    static constexpr float PICKUP_COIN_LINE = 60;
    static constexpr float SIMULATED_COIN_LINE = 19;
    // Every coin on the road listens for flights; a flight's air coins join them at once.
    static constexpr std::size_t JETPACK_LISTENERS = 1024;

    BoostItem bostModels;
    std::array<eng::Ref<eng::Image>, 4> progressBarBoostUI; // a bar's group is its grandparent
    eng::Ref<eng::GameObject> effectActive;
    eng::Ref<eng::GameObject> _pickupEffect;
    eng::Ref<eng::GameObject> _landingEffect; // dust where a flight touches down
    std::array<const BoosterConfig*, 4> _boosters{};
    float jetpackScoreMultiplayer = 5;
    int stepToilet = 0;
    eng::Event<bool> GunActive;
    eng::Ref<Movement> movement;

    int JetpackDuration() const override { return DurationOf(JETPACK); }
    void ActiveBoost(int index);
    void ActiveBoost(const eng::GameObject& pickup) override;
    void ContinueToilet(int step);
    void End() override;
    void StartBossFight();
    void SimulateJetpackFlight(float flightDuration);
    void StopSimulateJetpack();
    void JetpackActivate();
    void GunActivate();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    enum class EndAction : std::uint8_t { Toilet, ResumedToilet, Gun, GunKeepButtons, Jetpack, DoubleCoins };

    eng::Routine Active(float time, EndAction endAction, int index, int currentStep);
    void RunEnd(EndAction action);
    eng::Routine ResumeToiletAfter(float delay);

    void StartToilet();
    void StartGun(bool stopRunning, EndAction end);
    void StartJetpack();
    void StartDoubleCoins();
    void SuspendToilet();
    void LiftOff(float coinLine);
    void Land(bool rampOn);
    eng::Routine TouchDown();

    int DurationOf(int index) const;
    void RefreshModels();
    void PlayPickupEffect();
    void ShowBar(int index, bool shown);
    void SetFill(int index, float fill);
    void AddFill(int index, float delta);
    void ShowModel(int index, bool shown);
    void SetFlag(std::string_view name, bool value);
    void AbilityButtons(bool on);
    void ShowToilet(bool shown);

    eng::RoutineHandle _toiletCoroutine;
    eng::RoutineHandle _doubleCoinsCoroutine;
    eng::RoutineHandle _gunCoroutine;
};
