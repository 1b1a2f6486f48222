/*
 * Moves the pursuer behind the player and runs the end of a run, from the crash to the catch.
 * PreLost stops the road and opens the revive window; from there Respawn restores the run, or
 * FinalLost closes the offer and starts the catch, which finishes in GameManager::End. The flags
 * alive, Respawned, _Lost and _dead record how far this has gone and turn away calls that come too
 * late. The routines wait in real time, since the offer freezes the game.
 */
#include "run/PoliceZubbo.h"

#include <algorithm>

#include "ads/AdsHandler.h"
#include "common/Countdown.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"
#include "run/ChunkSpawner.h"
#include "run/GameManager.h"
#include "run/Movement.h"
#include "run/Player.h"
#include "run/Seams.h"

namespace {

void SetRespWinActive(bool active) {
    if (!GameManager::Instance) return;
    if (eng::GameObject* window = GameManager::Instance->_respWin.Get()) window->SetActive(active);
}

bool RespWinShown() {
    const eng::GameObject* window = GameManager::Instance ? GameManager::Instance->_respWin.Get() : nullptr;
    return window && window->ActiveInHierarchy();
}

} // namespace

void PoliceZubbo::Awake() { Instance = this; }

void PoliceZubbo::Start() {
    alive = true;
    // Holds a Ref instead of a bare pointer, because a rewarded video may call back after the
    // pursuer is gone.
    RespawnAction = [self = eng::Ref<PoliceZubbo>(this)] {
        if (PoliceZubbo* pursuer = self.Get()) pursuer->Respawn();
    };
    startTime = scaleTime;
    const float x = GetTransform().Position().x;
    // endPos is an offset from the starting x: a start at -10 with endPos 4 gives -6.
    endPosTart = x + endPos;
    _analogGlitch = &eng::World::Current().Render();
    _digitalGlitch = _analogGlitch;
    if (Movement::Instance) target = Movement::Instance->Target();
    startPosX = x;
    _spawner = eng::FindObjectOfType<ChunkSpawner>();
}

void PoliceZubbo::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

ChunkSpawner* PoliceZubbo::Spawner() {
    // Searched again as long as the reference is empty, so a spawner that was not there in Start
    // is still found.
    if (!_spawner) _spawner = eng::FindObjectOfType<ChunkSpawner>();
    return _spawner.Get();
}

// Indexes 0 to 3 pick an analog setting and 4 the digital one. A null result means a bad index or
// no render settings, and the glitch methods take it as the sign not to run.
float* PoliceZubbo::GlitchParameter(int index) const {
    if (index >= 0 && index <= 3 && !_analogGlitch) return nullptr;
    if (index == 4 && !_digitalGlitch) return nullptr;
    switch (index) {
    case 0: return &_analogGlitch->analogScanLineJitter;
    case 1: return &_analogGlitch->analogVerticalJump;
    case 2: return &_analogGlitch->analogHorizontalShake;
    case 3: return &_analogGlitch->analogColorDrift;
    case 4: return &_digitalGlitch->digitalIntensity;
    default: return nullptr;
    }
}

eng::Animator* PoliceZubbo::PlayerAnimator() const { return Player::Instance ? Player::Instance->animator.Get() : nullptr; }

void PoliceZubbo::FixedUpdate() {
    // Off while a tween from MoveXTo runs, since both write the position.
    if (!_move) return;
    const eng::GameObject* followed = target.Get();
    if (!followed) return;
    eng::Transform& t = GetTransform();
    glm::vec3 position = t.Position();
    // Share of the remaining z gap closed per physics step: at speed 0.1 a gap of 10 shrinks by 1,
    // or by 5 once _dead is set. The upper clamp prevents overshooting the target.
    const float fraction = std::clamp(speed * (_dead ? 5.0f : 1.0f), 0.0f, 1.0f);
    position.z += (followed->GetTransform().Position().z - position.z) * fraction;
    t.SetPosition(position);
}

void PoliceZubbo::Update() {
    // Checked per frame: with the game frozen behind the revive window no physics step runs.
    if (DeveloperShortcuts && eng::Input::Current().GetKeyDown(eng::Key::W)) {
        eng::Debug::Log("Respawn by the developer key");
        Respawn();
    }
    if (!wasStart) return;
    if (startTime <= 0 && !_dead) {
        MoveForward(false);
        // Parks the timer so the surge is not started again on the next frame; MoveForwardRoutine
        // sets it back to scaleTime.
        startTime = 9999;
    } else {
        startTime -= eng::Time::DeltaTime();
    }
}

void PoliceZubbo::MoveXTo(float x, float duration) {
    _move = false;
    _tweener = eng::Tweens::MoveX(GetTransform(), x, duration)
                   .SetUpdate(eng::TweenUpdate::Fixed)
                   .OnComplete([self = eng::Ref<PoliceZubbo>(this)] {
                       if (PoliceZubbo* pursuer = self.Get()) pursuer->_move = true;
                   });
}

void PoliceZubbo::StartMoveForward() { StartRoutine(StartMoveForwardRoutine()); }

eng::Routine PoliceZubbo::StartMoveForwardRoutine() {
    wasStart = true;
    Started.Invoke();
    // Zero duration puts the pursuer at its forward position without a glide; four seconds later
    // it drops back to startPosX.
    MoveXTo(endPosTart * moveX, 0);
    co_await eng::WaitForSecondsRealtime{4};
    ResetMoveForward();
    // The first surge comes at a random moment: a scaleTime of 20 gives 20 to 30 seconds.
    startTime = eng::Random::Current()->Range(scaleTime, 1.5f * scaleTime);
}

void PoliceZubbo::MoveForward(bool end) { StartRoutine(MoveForwardRoutine(end)); }

eng::Routine PoliceZubbo::MoveForwardRoutine(bool end) {
    // The previous surge tween would fight this one for the position.
    if (_tweener.IsActive()) _tweener.Kill();
    // Without a holder the target is the present x, so the pursuer stays where it is.
    const eng::GameObject* holder = (end ? endPosTra : PosTra).Get();
    MoveXTo(holder ? holder->GetTransform().Position().x : GetTransform().Position().x, 1);
    co_await eng::WaitForSecondsRealtime{4};
    // An ordinary surge falls back and rearms the timer; the catch move stays at the player.
    if (!end) {
        ResetMoveForward();
        startTime = scaleTime;
    }
}

void PoliceZubbo::ResetMoveForward() {
    // A surge may still be in its four-second wait when the catch begins, and falling back then
    // would undo the catch move.
    if (_dead) return;
    MoveXTo(startPosX, 1);
}

void PoliceZubbo::PreLost() {
    // Respawn refuses while alive is set, so this opens the way for a revive.
    alive = false;
    if (_dead) return;
    StartRoutine(PreLostRoutine());
}

eng::Routine PoliceZubbo::PreLostRoutine() {
    if (eng::Animator* animator = PlayerAnimator()) animator->Play("Death");
    if (ChunkSpawner* spawner = Spawner()) {
        spawner->speedIncreasing = false;
        // Saved before the road is stopped, so Respawn can restore the speed the run had reached.
        _speed = spawner->movingSpeed;
        spawner->movingSpeed = 0;
    }
    // Respawn sets this flag, so a crash after a revive goes straight to the catch without a
    // second offer.
    if (Respawned) {
        FinalLost();
        co_return;
    }
    SetRespWinActive(true);
    eng::Tally::Count("run.revive.offered");
    // Game time keeps running during this wait, which is longer than the 0.4-second step back
    // started by Player::Die.
    co_await eng::WaitForSecondsRealtime{0.7f};
    // A revive or a give-up within the first moments ends the offer before the countdown.
    if (alive || _Lost) co_return;
    eng::Time::SetTimeScale(0);
    if (eng::Label* label = respTimer.Get()) label->text = "3";
    _respTimer = StartRoutine(RespTimerRoutine());
}

// Counts real time: it runs while the game is frozen behind the revive window. It holds while a
// rewarded video is up, so a video watched to the end always finds the offer still open.
eng::Routine PoliceZubbo::RespTimerRoutine() {
    static constexpr const char* DIGITS[] = {"3", "2", "1", "0"};
    for (const char* digit : DIGITS) {
        if (eng::Label* label = respTimer.Get()) label->text = digit;
        double due = eng::Time::RealTime() + 1;
        // The small tolerance keeps a rounding error in the clock from costing an extra frame.
        for (double previous = eng::Time::RealTime(); eng::Time::RealTime() + 1e-9 < due;) {
            co_await eng::NextFrame{};
            // Moves the deadline by the length of the frame just spent under a video: after a
            // 15-second video, a digit due at 101 is due at 116.
            if (VideoShowing()) due += eng::Time::RealTime() - previous;
            previous = eng::Time::RealTime();
        }
    }
    // Forgotten before FinalLost runs, which would otherwise stop the routine that is calling it.
    _respTimer = {};
    const eng::GameObject* panel = RevivePanel.Get();
    if (panel && panel->ActiveInHierarchy()) {
        eng::Tally::Count("run.revive.expired");
        // Set first, so FinalLost does not also count this ending as declined.
        _expired = true;
        FinalLost();
    }
}

bool PoliceZubbo::VideoShowing() { return AdsHandler::Instance && AdsHandler::Instance->VideoShowing(); }

void PoliceZubbo::RespawnAd() {
    // The revive itself happens in RespawnAction, which ends in Respawn and its check that the
    // offer is still open.
    if (AdsHandler::Instance) AdsHandler::Instance->ShowRewardedAd(RespawnAction);
}

void PoliceZubbo::Respawn() {
    // Only a revive on offer can be taken: not while running, not once the catch has begun.
    if (alive || _Lost) return;
    alive = true;
    eng::Tally::Count("run.revive");
    eng::Time::SetTimeScale(1);
    if (Movement::Instance) Movement::Instance->jump = false;
    if (eng::Animator* animator = PlayerAnimator()) {
        animator->Play("Run");
        animator->SetBool("Idle", false);
    }
    if (FightSeam::Current) FightSeam::Current->RespawnChunks();
    if (ChunkSpawner* spawner = Spawner()) {
        spawner->movingSpeed = _speed;
        spawner->speedIncreasing = true;
    }
    SetRespWinActive(false);
    if (Player::Instance) Player::Instance->PlayerRespawn();
    Respawned = true;
    // A countdown left running would go on changing the digits and could still reach FinalLost.
    if (_respTimer) StopRoutine(_respTimer);
}

void PoliceZubbo::FinalLost() {
    // Given up on the offer (its countdown was still running): the headless summary tells the
    // ways an offer ends apart.
    if (!_Lost && !_expired && RespWinShown()) eng::Tally::Count("run.revive.declined");
    // From here on Respawn returns early, so a reward that arrives late cannot revive the run.
    _Lost = true;
    // The catch moves the pursuer in physics steps, and none run while the game is frozen.
    eng::Time::SetTimeScale(1);
    SetRespWinActive(false);
    if (_respTimer) StopRoutine(_respTimer);
    if (eng::Animator* animator = PlayerAnimator()) animator->SetBool("Idle", true);
    Lost();
    if (Player::Instance && Player::Instance->currentDeathType == Player::DeathType::Boss)
        Player::Instance->PlayerDeathFromBoss();
    if (eng::GameObject* boss = eng::Find("Boss(Clone)")) {
        eng::Destroy(*boss);
        if (FightSeam::Current)
            if (eng::Component* countdown = FightSeam::Current->timer.Get()) eng::Destroy(*countdown);
    }
    if (eng::GameObject* panel = RevivePanel.Get()) panel->SetActive(false);
}

void PoliceZubbo::Lost() {
    // FinalLost can be reached again, for instance by a give-up after the expiry; the catch must
    // start once.
    if (_dead) return;
    _dead = true;
    StartRoutine(LostRoutine());
}

// Real-time course of the catch: the new camera at 0.2 seconds, the shot at 0.7 and the end of the
// run at 3.2.
eng::Routine PoliceZubbo::LostRoutine() {
    // Also kills a surge tween still in progress, which would compete for the position.
    MoveForward(true);
    if (Player::Instance)
        if (eng::Transform* parent = Player::Instance->GetTransform().Parent())
            eng::Tweens::LocalMoveY(*parent, Player::Instance->DeathYOffset, 1);
    if (ChunkSpawner* spawner = Spawner()) {
        spawner->speedIncreasing = false;
        spawner->movingSpeed = 0;
    }
    co_await eng::WaitForSecondsRealtime{0.2f};
    if (eng::GameObject* camera = newCam.Get()) camera->SetActive(true);
    co_await eng::WaitForSecondsRealtime{0.5f};
    if (eng::Animator* animator = GetGameObject().GetComponentInChildren<eng::Animator>()) animator->SetTrigger("Shoot");
    co_await eng::WaitForSecondsRealtime{2.5f};
    if (GameManager::Instance) GameManager::Instance->End();
}

void PoliceZubbo::GlostchAnimation(int index) {
    if (GlitchParameter(index)) StartRoutine(GlitchRoutine(index));
}

eng::Routine PoliceZubbo::GlitchRoutine(int index) {
    // The pointer is fetched anew each frame rather than kept across the wait, so the loop ends if
    // the settings are gone. Steps of 0.001 take about 1000 frames from 0 to 1, roughly 17 seconds
    // at 60 frames per second.
    while (float* parameter = GlitchParameter(index)) {
        if (*parameter >= 1) break;
        *parameter = std::min(1.0f, *parameter + 0.001f);
        co_await eng::NextFrame{};
    }
}
