/*
 * Turns swipes into lane changes, jumps and slides of the hero, and speeds the road up as the run
 * goes on. Awake creates the hero's body, and Start finds the road's spawner. Update then reads
 * the pointer and calls one move at a time, which runs as tweens on the body. The moves share
 * _isMoving, jump, slide, isSliding and _lastState, which decide what may start or interrupt what.
 * _lastState holds 0 after a move right, 1 left, 2 a jump, 3 during a slide and 4 once its timer
 * has run out.
 */
#include "run/Movement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/AudioController.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Widgets.h"
#include "run/ChunkSpawner.h"
#include "run/Player.h"
#include "run/RunnerChunk.h"
#include "run/Seams.h"

namespace {

bool JetpackOn() { return BoostSeam::Current && BoostSeam::Current->jetpack; }
bool ToiletOn() { return BoostSeam::Current && BoostSeam::Current->toilet; }
bool LaserOn() { return BoostSeam::Current && BoostSeam::Current->laser; }

void PlayMoveSound() {
    if (AudioController::Instance) AudioController::Instance->PlayPlayerMove();
}

} // namespace

void Movement::Awake() {
    Instance = this;
    // Player::Instance may not be set yet at this point, so the scene is searched as a fallback.
    const Player* player = Player::Instance ? Player::Instance : eng::FindObjectOfType<Player>();
    _yoffset = player ? player->Yoffset : 0.0f;

    const eng::Prefab* heroBody = HeroSeam::Current ? HeroSeam::Current->CurrentGamePrefab() : nullptr;
    if (heroBody) {
        eng::GameObject& body = eng::World::Current().Instantiate(*heroBody, &GetTransform());
        _currentHero = &body;
        AbilitySeam* ability = body.GetComponentInChildren<AbilitySeam>();
        _ablity = ability;
        if (ability)
            ability->Initialize(pinkEffect.Get(), abilityButton.Get(), superAbilityButton.Get(), timerText.Get(),
                                superAbilityTimeText.Get(), coldownAbilitySlider.Get(), superAbilityColdownSlider.Get());
        glm::vec3 position = body.GetTransform().Position();
        position.y += _yoffset;
        body.GetTransform().SetPosition(position);
        _animatorHero = body.GetComponentInChildren<eng::Animator>();
        // Target() prefers the animator's object, so the cameras are aimed only after
        // _animatorHero has been found.
        for (const auto& cameraRef : virtualCameras) {
            if (eng::VirtualCamera* camera = cameraRef.Get()) {
                camera->follow = Target();
                camera->lookAt = Target();
            }
        }
    }
    eng::Time::SetTargetFrameRate(60);
}

void Movement::Start() {
    if (Player::Instance) {
        if (eng::Transform* parent = Player::Instance->GetTransform().Parent()) _playerTransform = &parent->GetGameObject();
        _yoffset = Player::Instance->Yoffset;
    }
    if (eng::Animator* animator = _animatorHero.Get()) animator->SetBool("Run", true);
    _rb = GetGameObject().GetComponent<eng::Rigidbody>();
    _runnerChunk = eng::FindObjectOfType<RunnerChunk>();
    // The chunk found here is removed a few seconds into the run; its spawner stays.
    if (RunnerChunk* chunk = _runnerChunk.Get()) _spawner = chunk->spawner;
    // Covers both a scene without a chunk and a chunk that has no spawner set.
    if (!_spawner) _spawner = eng::FindObjectOfType<ChunkSpawner>();
    noise = vcam;
}

void Movement::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// The player's current value wins; the copy taken in Awake or Start serves when there is no
// player.
float Movement::Yoffset() const { return Player::Instance ? Player::Instance->Yoffset : _yoffset; }

ChunkSpawner* Movement::Spawner() const { return _spawner.Get(); }

eng::GameObject* Movement::Target() const {
    if (eng::Animator* animator = _animatorHero.Get()) return &animator->GetGameObject();
    return _currentHero.Get();
}

void Movement::Update() {
    eng::Input& input = eng::Input::Current();
    const bool dead = Player::Instance && Player::Instance->_death;
    if (stop || dead || eng::Time::TimeScale() == 0 || _isMoving) {
        // While input is blocked the swipe's start follows the pointer, so a drag made during a
        // pause or a hop is not taken for a swipe afterwards.
        _fingerDownPosition = _fingerUpPosition = input.MousePosition();
        return;
    }
    if (ChunkSpawner* spawner = Spawner()) {
        const float s = spawner->movingSpeed;
        // A road at speed 0 has been stopped and must not creep off again by itself. A speed
        // already at or above maxSpeed is left as it is, not pulled back down.
        if (s != 0 && s < maxSpeed) spawner->movingSpeed = s + eng::Time::DeltaTime() * scaleSpeed;
    }
    if (input.GetMouseButtonDown(0)) _fingerDownPosition = _fingerUpPosition = input.MousePosition();
    if (!input.GetMouseButton(0)) return;
    _fingerUpPosition = input.MousePosition();
    if (glm::distance(_fingerDownPosition, _fingerUpPosition) <= _minDistanceForSwipe) return;
    const float dx = _fingerUpPosition.x - _fingerDownPosition.x;
    const float dy = _fingerUpPosition.y - _fingerDownPosition.y;
    // The swipe fires while the finger is still down. Starting afresh from here lets one long drag
    // make several moves, each needing the full distance again.
    _fingerDownPosition = _fingerUpPosition = input.MousePosition();
    // The longer axis wins: 40 across and 25 down is a move right. Equal lengths count as
    // vertical.
    if (std::abs(dx) > std::abs(dy)) {
        if (dx > 0)
            MoveRight();
        else
            MoveLeft();
    } else if (dy > 0) {
        Jump();
    } else {
        Slide();
    }
}

void Movement::LateUpdate() {
    // A lane hop queued while the hop was already playing is dropped once the hop is reached.
    if (eng::Animator* animator = _animatorHero.Get(); animator && animator->GetCurrentStateShortNameHash(0) == LANE_HOP_STATE_HASH)
        animator->ResetTrigger("Jump");
}

void Movement::MoveRight() { ChangeLane(1); }

void Movement::MoveLeft() { ChangeLane(-1); }

// direction 1 is the right lane (world -z), -1 the left one.
void Movement::ChangeLane(int direction) {
    // One lane change is allowed during a slide: Slide sets _lastState to 3, the first change sets
    // it to 0 or 1, and a second is refused until SlideReturn clears slide.
    if (slide && (_lastState == 0 || _lastState == 1)) return;
    if (RampBeside(glm::vec3(0, 0, direction > 0 ? -1.0f : 1.0f))) {
        ShakeCam();
        return;
    }
    _isMoving = true;
    PlayMoveSound();
    // The lanes lie at -2, 0 and 2. A move right from 2 stays at 2, yet still plays its sound and
    // tilt.
    posSide = std::clamp(posSide + 2.0f * static_cast<float>(direction), -2.0f, 2.0f);
    const float yoffset = Yoffset();
    if (eng::GameObject* body = _currentHero.Get()) {
        // During a slide or jump other tweens own the body's height, so only x is moved here;
        // LocalJump would drive y as well and fight them.
        if (slide || jump) {
            eng::Tweens::LocalMoveX(body->GetTransform(), posSide, 0.3f).SetUpdate(eng::TweenUpdate::Fixed);
        } else {
            const float height = JetpackOn() ? 0.0f : 0.5f;
            _tweener = eng::Tweens::LocalJump(body->GetTransform(), glm::vec3(posSide, yoffset, 0), height, 1, 0.3f);
            _tweener.SetUpdate(eng::TweenUpdate::Fixed);
        }
    }
    // Tested before _lastState is overwritten below, so the previous move decides whether the hop
    // is animated.
    if (_lastState <= 1 && !slide && !jump) PlayAnimation("Jump", true);
    _lastState = direction > 0 ? 0 : 1;
    if (eng::GameObject* tilted = _playerTransform.Get()) {
        const bool jetpack = JetpackOn();
        // The tilt leans into the move and the second, delayed tween straightens it: 30 degrees
        // over 0.2 s each way, or half of both under the jetpack.
        const float angle = (jetpack ? 15.0f : 30.0f) * static_cast<float>(direction);
        const float time = jetpack ? 0.1f : 0.2f;
        eng::Transform& t = tilted->GetTransform();
        eng::Tweens::LocalRotate(t, glm::vec3(0, angle, 0), time);
        eng::Tweens::LocalRotate(t, glm::vec3(0), time).SetDelay(time);
    }
    if (auto* box = GetGameObject().GetComponent<eng::BoxCollider>()) {
        glm::vec3 centre = box->Center();
        // The collider switches lanes at once, while the visible body takes 0.3 s to get there.
        centre.x = posSide;
        box->SetCenter(centre);
    }
    // Input opens again after 0.2 s, before the 0.3 s hop has ended, so quick swipes across two
    // lanes are not lost.
    Invoke(&Movement::EndMove, 0.2f);
}

void Movement::EndMove() { _isMoving = false; }

// A ramp right beside the hero blocks the lane change (the lower ray only while jumping). The
// rays start inside the hero's own volumes, which a ray does not see.
bool Movement::RampBeside(glm::vec3 direction) const {
    const eng::GameObject* body = Target();
    if (!body) return false;
    const glm::vec3 bodyPos = body->GetTransform().Position();
    auto rampNear = [&](glm::vec3 origin) {
        eng::RaycastHit hit;
        // Only the first thing the ray meets counts, so a ramp behind another object does not
        // block. The 2 units are measured from the hero, not from the ray's origin.
        return eng::Physics::Raycast(origin, direction, hit) && hit.collider->GetGameObject().CompareTag("Ramp") &&
               glm::distance(hit.point, bodyPos) <= 2.0f;
    };
    if (jump && rampNear(bodyPos - glm::vec3(0, 1, 0))) return true;
    return rampNear(bodyPos + glm::vec3(0, 0.1f, 0));
}

void Movement::PlayAnimation(std::string_view triggername, bool ifRun) {
    eng::Animator* animator = _animatorHero.Get();
    if (!animator) return;
    // With ifRun set, the trigger is dropped unless the run state is playing, so it cannot
    // interrupt another animation.
    if (animator->GetCurrentStateShortNameHash(0) == RUN_STATE_HASH || !ifRun) animator->SetTrigger(triggername);
}

void Movement::Jump() {
    if (JetpackOn() || jump) return;
    eng::GameObject* body = _currentHero.Get();
    const float yoffset = Yoffset();
    // A body still more than about 0.1 above its resting height cannot jump again, even if jump
    // has already been cleared.
    if (body && body->GetTransform().LocalPosition().y >= yoffset + 0.1f) return;
    jump = true;
    PlayMoveSound();
    // A jump cuts a slide short. The slide's tweens would otherwise keep pulling the height down,
    // and its timers, left running, could clear the flags of a later slide too early.
    if (_lastState == 3) {
        _tweener.Kill();
        _tweenerSlide.Kill();
        _tweenerSlidereturn.Kill();
        slide = false;
        isSliding = false;
        StopAllRoutines();
    }
    _lastState = 2;
    if (body) {
        _tweenerJump = eng::Tweens::LocalMoveY(body->GetTransform(), yoffset + 1.25f, 0.325f).SetUpdate(eng::TweenUpdate::Fixed);
        _tweenerJumpReturn = eng::Tweens::LocalMoveY(body->GetTransform(), yoffset, 0.325f)
                                 .SetDelay(0.325f)
                                 .SetUpdate(eng::TweenUpdate::Fixed);
    }
    if (ToiletOn()) {
        // 0.65 s is the whole jump: 0.325 s up and 0.325 s down.
        Invoke(&Movement::EndToiletJump, 0.65f);
    } else if (eng::Animator* animator = _animatorHero.Get()) {
        animator->SetTrigger("JumpUp");
    }
}

void Movement::EndToiletJump() { jump = false; }

void Movement::Slide() {
    const bool bossAttacks = FightSeam::Current && FightSeam::Current->Started;
    if (JetpackOn() || bossAttacks || isSliding || LaserOn()) return;
    eng::Animator* animator = _animatorHero.Get();
    // With the toilet a slide is animation only; no flag, tween or timer is touched.
    if (ToiletOn()) {
        if (animator) animator->SetTrigger("SittingSlide");
        return;
    }
    // slide covers the first 0.4 s and limits lane changes, while isSliding lasts 0.9 s and holds
    // off the next slide.
    slide = true;
    isSliding = true;
    jump = false;
    if (animator) animator->SetTrigger("Slide");
    // Sliding in mid-air takes the height over from the jump. The old slide's tweens go too,
    // because its return ends at 1.0 s, after a new slide is already allowed.
    _tweenerJump.Kill();
    _tweenerJumpReturn.Kill();
    _tweenerSlide.Kill();
    _tweenerSlidereturn.Kill();
    _lastState = 3;
    const float yoffset = Yoffset();
    if (eng::GameObject* body = _currentHero.Get()) {
        _tweenerSlide = eng::Tweens::LocalMoveY(body->GetTransform(), yoffset - 0.45f, 0.5f).SetUpdate(eng::TweenUpdate::Fixed);
        _tweenerSlidereturn = eng::Tweens::LocalMoveY(body->GetTransform(), yoffset, 0.5f)
                                  .SetDelay(0.5f)
                                  .SetUpdate(eng::TweenUpdate::Fixed);
    }
    slidingOff = StartRoutine(SlidingOff());
    slideReturn = StartRoutine(SlideReturn());
    PlayMoveSound();
}

// Both slide timers count real time, so a pause does not hold them.
eng::Routine Movement::SlidingOff() {
    co_await eng::WaitForSecondsRealtime{0.9f};
    isSliding = false;
}

eng::Routine Movement::SlideReturn() {
    co_await eng::WaitForSecondsRealtime{0.4f};
    slide = false;
    // A lane change or jump made meanwhile has set its own state, which must be kept.
    if (_lastState == 3) _lastState = 4;
}

void Movement::ShakeCam() {
    if (eng::VirtualCamera* camera = noise.Get()) {
        camera->noise.amplitudeGain = 1;
        camera->noise.frequencyGain = 1;
    }
    Invoke(&Movement::DisableShake, 0.1f);
}

void Movement::DisableShake() {
    if (eng::VirtualCamera* camera = noise.Get()) {
        camera->noise.amplitudeGain = 0;
        camera->noise.frequencyGain = 0;
    }
}

void Movement::Jetpack() {
    // Lifts this object rather than the hero's body, so lane moves on the body go on working in
    // local coordinates.
    eng::Tweens::LocalMoveY(GetTransform(), 3, 0.6f).SetUpdate(eng::TweenUpdate::Fixed);
    if (ChunkSpawner* spawner = Spawner()) {
        spawner->speedIncreasing = false;
        // Multiplies the current speed, 8 becoming 24, so a second call before the speed is
        // restored would triple it again.
        spawner->movingSpeed *= 3;
    }
    // A kinematic body is not moved by gravity or forces, which would work against the lift.
    if (eng::Rigidbody* body = _rb.Get()) body->SetKinematic(true);
}

void Movement::SetActiveAbilityButton(bool activate) {
    AbilitySeam* ability = _ablity.Get();
    if (!ability) return;
    // A hero level below 0 leaves the button as it is, whether it was to be shown or hidden.
    if (HeroSeam::Current && HeroSeam::Current->CurrentHeroLevel() < 0) return;
    if (!activate) {
        ability->DeactvateAbilityButton();
        return;
    }
    ability->ActivateAbilityButton();
    eng::Image* image = abilityImage.Get();
    const int hero = HeroSeam::Current ? HeroSeam::Current->CurrentHeroIndex() : -1;
    // An index without an icon, including the -1 used when there is no hero seam, keeps the
    // present sprite.
    if (image && hero >= 0 && hero < static_cast<int>(abilityIcons.size()))
        image->sprite = abilityIcons[static_cast<std::size_t>(hero)];
}

void Movement::ClickAbility() {
    if (AbilitySeam* ability = _ablity.Get()) ability->ActivateAbility(false);
}

void Movement::ClickSuperAbility() {
    if (AbilitySeam* ability = _ablity.Get()) ability->ActivateAbility(true);
}

void Movement::DestroyObstacles(eng::GameObject& obstacle) {
    if (!effectDestroyObst) return;
    eng::GameObject& effect = eng::Instantiate(*effectDestroyObst);
    effect.SetActive(true);
    // Parented beside the obstacle, not under it, so the effect does not vanish when the obstacle
    // is hidden or destroyed. The position is set after the parent so that reparenting cannot
    // shift it.
    effect.GetTransform().SetParent(obstacle.GetTransform().Parent());
    effect.GetTransform().SetPosition(obstacle.GetTransform().Position());
}
