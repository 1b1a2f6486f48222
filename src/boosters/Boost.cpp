#include "boosters/Boost.h"
#include "boosters/Booster.h"

#include <algorithm>

#include "common/AudioController.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"
#include "run/ChunkSpawner.h"
#include "run/CoinsJetpackSpawner.h"
#include "run/GameManager.h"
#include "run/Movement.h"
#include "run/Player.h"

namespace {

constexpr std::string_view PICKUP_COUNTERS[] = {"boosters.pickup.toilet", "boosters.pickup.blaster",
                                                "boosters.pickup.jetpack", "boosters.pickup.doublecoins"};

AudioController* Audio() { return AudioController::Instance; }

} // namespace

void Boost::Awake() {
    if (Instance && Instance != this) {
        eng::Destroy(GetGameObject());
        return;
    }
    Instance = this;
    BoostSeam::Current = this;
    JetpackActive.Reserve(JETPACK_LISTENERS);
}

void Boost::Start() {
    RefreshModels();
    movement = Movement::Instance;
    // The pickup burst and the landing dust play where the hero is, in whatever lane.
    eng::GameObject* body = Movement::Instance ? Movement::Instance->Target() : nullptr;
    eng::Transform* hero = body ? &body->GetTransform() : Player::Instance ? &Player::Instance->GetTransform() : nullptr;
    if (hero)
        for (eng::GameObject* effect : {_pickupEffect.Get(), _landingEffect.Get()})
            if (effect) effect->GetTransform().SetParent(hero, false);
}

void Boost::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (BoostSeam::Current == this) BoostSeam::Current = nullptr;
}

int Boost::DurationOf(int index) const {
    const BoosterConfig* config = _boosters[static_cast<std::size_t>(index)];
    return config ? config->GetDuration() : 0;
}

void Boost::RefreshModels() {
    if (Player::Instance)
        if (const PlayerBoost* mounted = Player::Instance->boosts.Get()) bostModels = mounted->BoostItems();
}

void Boost::PlayPickupEffect() {
    eng::GameObject* effect = _pickupEffect.Get();
    if (!effect) return;
    // A burst plays when its object becomes active.
    effect->SetActive(false);
    effect->SetActive(true);
}

void Boost::ShowBar(int index, bool shown) {
    eng::Image* fill = progressBarBoostUI[static_cast<std::size_t>(index)].Get();
    eng::Transform* parent = fill ? fill->GetTransform().Parent() : nullptr;
    eng::Transform* group = parent ? parent->Parent() : nullptr;
    if (group) group->GetGameObject().SetActive(shown);
}

void Boost::SetFill(int index, float fill) {
    if (eng::Image* image = progressBarBoostUI[static_cast<std::size_t>(index)].Get()) image->fillAmount = fill;
}

void Boost::AddFill(int index, float delta) {
    if (eng::Image* image = progressBarBoostUI[static_cast<std::size_t>(index)].Get()) image->fillAmount += delta;
}

void Boost::ShowModel(int index, bool shown) {
    const auto& models = bostModels.boostItems;
    if (index < 0 || static_cast<std::size_t>(index) >= models.size()) return;
    if (eng::GameObject* model = models[static_cast<std::size_t>(index)].Get()) model->SetActive(shown);
}

void Boost::SetFlag(std::string_view name, bool value) {
    const Movement* mover = movement ? movement.Get() : Movement::Instance;
    eng::GameObject* body = mover ? mover->Target() : nullptr;
    if (eng::Animator* animator = body ? body->GetComponent<eng::Animator>() : nullptr) animator->SetBool(name, value);
}

void Boost::AbilityButtons(bool on) {
    if (Movement* mover = movement ? movement.Get() : Movement::Instance) mover->SetActiveAbilityButton(on);
}

void Boost::ShowToilet(bool shown) {
    PlayerBoost* mounted = Player::Instance ? Player::Instance->boosts.Get() : nullptr;
    if (!mounted) return;
    if (shown)
        mounted->ShowToilet();
    else
        mounted->HideToilet();
}

// The countdown of one booster: 100 equal steps over `time` seconds of game time, the bar
// running down with them. Each step waits for its own moment on the countdown's schedule, so the
// frames a step overshoots by never add up: a 6 s booster lasts 6 s at any frame rate, and still
// takes one frame a step when its steps are shorter than a frame.
eng::Routine Boost::Active(float time, EndAction endAction, int index, int currentStep) {
    SetFill(index, static_cast<float>(STEPS - currentStep) / STEPS);
    const double start = eng::Time::GameTime();
    const double step = static_cast<double>(time) / STEPS;
    for (int i = currentStep; i < STEPS; ++i) {
        // Only the ride's own countdown tracks and ends the ride: another booster counting down
        // beside it must neither overwrite its step nor spend the crash it absorbed.
        if (index == TOILET && toilet) stepToilet = i;
        if (laser && jetpack && index == BLASTER) {
            laser = false;
            AbilityButtons(true);
            RunEnd(endAction);
            SetFill(BLASTER, 0);
            co_return;
        }
        if (index == TOILET && toilet && toiletAbort) {
            toiletAbort = false;
            AbilityButtons(true);
            SetFill(index, 0);
            break;
        }
        AddFill(index, -1.0f / STEPS);
        const double due = start + step * (i + 1 - currentStep);
        co_await eng::WaitForSeconds{static_cast<float>(std::max(0.0, due - eng::Time::GameTime()))};
    }
    RunEnd(endAction);
}

void Boost::RunEnd(EndAction action) {
    switch (action) {
    case EndAction::Toilet:
    case EndAction::ResumedToilet:
        ShowBar(TOILET, false);
        ShowToilet(false);
        toilet = false;
        // A crash in the ride's last step is spent with the ride; left set, it would end the next
        // ride at its first step.
        toiletAbort = false;
        if (action == EndAction::Toilet) AbilityButtons(true);
        SetFlag("Toilet", false);
        break;
    case EndAction::Gun:
    case EndAction::GunKeepButtons:
        GunActive.Invoke(false);
        ShowBar(BLASTER, false);
        SetFlag("Gun", false);
        ShowModel(BLASTER, false);
        laser = false;
        if (action == EndAction::Gun) AbilityButtons(true);
        break;
    case EndAction::Jetpack:
        ShowBar(JETPACK, false);
        SetFlag("Fly", false);
        ShowModel(JETPACK, false);
        jetpack = false;
        AbilityButtons(true);
        JetpackActive.Invoke(false);
        if (Audio()) Audio()->JetpackThrust(false);
        if (GameManager::Instance) GameManager::Instance->DecreaseScoreMultiplayer(jetpackScoreMultiplayer);
        Land(false);
        break;
    case EndAction::DoubleCoins:
        ShowModel(DOUBLE_COINS, false);
        boostCoin = false;
        AbilityButtons(true);
        ShowBar(DOUBLE_COINS, false);
        break;
    }
}

void Boost::ActiveBoost(const eng::GameObject& pickup) {
    if (const Booster* booster = pickup.GetComponent<Booster>()) ActiveBoost(booster->Index);
}

void Boost::ActiveBoost(int index) {
    RefreshModels();
    switch (index) {
    case TOILET: StartToilet(); break;
    case BLASTER: StartGun(true, EndAction::Gun); break;
    case JETPACK: StartJetpack(); break;
    case DOUBLE_COINS: StartDoubleCoins(); break;
    default: break;
    }
    if (index >= 0 && index < 4) eng::Tally::Count(PICKUP_COUNTERS[index]);
    PlayPickupEffect();
    if (Audio()) Audio()->PlayPickupBooster();
    if (QuestSeam::Current) QuestSeam::Current->OnPickupBooster(index);
}

void Boost::StartToilet() {
    StopRoutine(_toiletCoroutine);
    // A new ride replaces one that a crash had just cost; that crash does not end the new one.
    toiletAbort = false;
    stepToilet = 0;
    ShowBar(TOILET, true);
    toilet = true;
    AbilityButtons(false);
    ShowToilet(true);
    SetFlag("Toilet", true);
    if (Audio()) Audio()->PlayToiletRide();
    _toiletCoroutine = StartRoutine(Active(static_cast<float>(DurationOf(TOILET)), EndAction::Toilet, TOILET, 0));
}

void Boost::StartGun(bool stopRunning, EndAction end) {
    if (stopRunning) StopRoutine(_gunCoroutine);
    ShowBar(BLASTER, true);
    laser = true;
    AbilityButtons(false);
    SetFlag("Gun", true);
    ShowModel(BLASTER, true);
    GunActive.Invoke(true);
    _gunCoroutine = StartRoutine(Active(static_cast<float>(DurationOf(BLASTER)), end, BLASTER, 0));
}

void Boost::StartJetpack() {
    ShowBar(JETPACK, true);
    jetpack = true;
    AbilityButtons(false);
    ShowModel(JETPACK, true);
    if (toilet) SuspendToilet();
    JetpackActive.Invoke(true);
    SetFlag("Fly", true);
    LiftOff(PICKUP_COIN_LINE);
    // Each flight's countdown undoes its own share of speed and multiplier, so it is not kept.
    StartRoutine(Active(static_cast<float>(DurationOf(JETPACK)), EndAction::Jetpack, JETPACK, 0));
}

void Boost::StartDoubleCoins() {
    StopRoutine(_doubleCoinsCoroutine);
    ShowBar(DOUBLE_COINS, true);
    boostCoin = true;
    AbilityButtons(false);
    ShowModel(DOUBLE_COINS, true);
    if (Audio()) Audio()->PlayDoubleCoins();
    _doubleCoinsCoroutine =
        StartRoutine(Active(static_cast<float>(DurationOf(DOUBLE_COINS)), EndAction::DoubleCoins, DOUBLE_COINS, 0));
}

// A flight sets the ride aside and resumes it with the steps it had left once the flight is over.
// Its countdown is stopped meanwhile, so the ride neither ends in the air nor runs out twice as
// fast after it resumes.
void Boost::SuspendToilet() {
    StopRoutine(_toiletCoroutine);
    ShowBar(TOILET, false);
    ShowToilet(false);
    toilet = false;
    SetFlag("Toilet", false);
    StartRoutine(ResumeToiletAfter(static_cast<float>(JetpackDuration())));
}

eng::Routine Boost::ResumeToiletAfter(float delay) {
    co_await eng::WaitForSeconds{delay};
    // A new ride picked up meanwhile runs on its own; after the run's end nothing comes back.
    if (toilet || (GameManager::Instance && GameManager::Instance->GameEnd)) co_return;
    ContinueToilet(stepToilet);
}

void Boost::LiftOff(float coinLine) {
    if (Movement* mover = movement ? movement.Get() : Movement::Instance) mover->Jetpack();
    if (CoinsJetpackSpawner::Instance) CoinsJetpackSpawner::Instance->SpawnCoins(coinLine);
    if (GameManager::Instance) GameManager::Instance->IncreaseScoreMultiplayer(jetpackScoreMultiplayer);
    if (Audio()) Audio()->JetpackThrust(true);
}

// The flight's end: the road slows back by its share and the pivot falls to the road again.
void Boost::Land(bool rampOn) {
    Movement* mover = movement ? movement.Get() : Movement::Instance;
    if (!mover) return;
    if (ChunkSpawner* spawner = mover->Spawner()) {
        spawner->movingSpeed /= JETPACK_SPEED_FACTOR;
        if (rampOn) spawner->speedIncreasing = true;
    }
    if (eng::Rigidbody* body = mover->_rb.Get()) body->SetKinematic(false);
    StartRoutine(TouchDown());
}

// The fall back to the road ends in a puff of dust and a bump of the camera.
eng::Routine Boost::TouchDown() {
    constexpr float LANDED_HEIGHT = 0.05f;
    constexpr double GIVE_UP_SECONDS = 3;
    const double until = eng::Time::GameTime() + GIVE_UP_SECONDS;
    for (;;) {
        Movement* mover = movement ? movement.Get() : Movement::Instance;
        if (!mover || eng::Time::GameTime() > until || jetpack) co_return;
        const float base = Player::Instance ? Player::Instance->Yoffset : 0.0f;
        if (mover->GetTransform().LocalPosition().y <= base + LANDED_HEIGHT) break;
        co_await eng::NextFrame{};
    }
    if (eng::GameObject* dust = _landingEffect.Get()) {
        dust->SetActive(false);
        dust->SetActive(true);
    }
    if (Movement* mover = movement ? movement.Get() : Movement::Instance) mover->ShakeCam();
    if (Audio()) Audio()->PlayPlayerMove();
}

void Boost::ContinueToilet(int step) {
    ShowBar(TOILET, true);
    toilet = true;
    AbilityButtons(false);
    ShowToilet(true);
    SetFlag("Toilet", true);
    // Kept like a fresh ride's countdown, so a later toilet pickup restarts it instead of
    // leaving it to end the new ride early.
    StopRoutine(_toiletCoroutine);
    _toiletCoroutine = StartRoutine(Active(static_cast<float>(DurationOf(TOILET)), EndAction::ResumedToilet, TOILET, step));
}

void Boost::End() {
    for (const auto& model : bostModels.boostItems)
        if (eng::GameObject* object = model.Get()) object->SetActive(false);
    ShowToilet(false);
    AbilityButtons(false);
    // The bars leave with the models: nothing of a booster stays on screen behind the end window.
    for (int i = 0; i < 4; ++i) ShowBar(i, false);
    if (Audio()) Audio()->JetpackThrust(false);
}

void Boost::StartBossFight() {
    RefreshModels();
    SetFlag("Gun", false);
    SetFlag("Fly", false);
    laser = false;
    jetpack = false;
    AbilityButtons(false);
    ShowBar(BLASTER, false);
    ShowBar(JETPACK, false);
    ShowModel(BLASTER, false);
    ShowModel(JETPACK, false);
    if (Audio()) Audio()->JetpackThrust(false);
}

void Boost::SimulateJetpackFlight(float flightDuration) {
    (void)flightDuration; // the flight lasts until StopSimulateJetpack
    jetpack = true;
    AbilityButtons(false);
    if (toilet) SuspendToilet();
    JetpackActive.Invoke(true);
    LiftOff(SIMULATED_COIN_LINE);
}

void Boost::StopSimulateJetpack() {
    AbilityButtons(true);
    laser = false;
    SetFill(BLASTER, 0);
    ShowBar(JETPACK, false);
    SetFlag("Fly", false);
    ShowModel(JETPACK, false);
    jetpack = false;
    JetpackActive.Invoke(false);
    if (GameManager::Instance) GameManager::Instance->DecreaseScoreMultiplayer(jetpackScoreMultiplayer);
    if (Audio()) Audio()->JetpackThrust(false);
    Land(true);
}

void Boost::JetpackActivate() {
    AbilityButtons(false);
    RefreshModels();
    StartJetpack();
}

void Boost::GunActivate() {
    AbilityButtons(false);
    RefreshModels();
    StartGun(false, EndAction::GunKeepButtons);
}
