#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Function.h"
#include "platform/core/Registry.h"
#include "platform/tweens/Tween.h"

class ChunkSpawner;
namespace eng {
class Animator;
class RenderSettings;
class GameObject;
class Label;
}

// The pursuer: follows the player's lane and surges at it, and owns the death sequence of a
// run: the stopped road, the one revive behind a 3-2-1-0 countdown, the catch and the end.
class PoliceZubbo : public eng::Component {
public:
    static inline PoliceZubbo* Instance = nullptr;
    // Developer builds only: the W key revives during the revive offer.
    static inline bool DeveloperShortcuts = false;

    bool Respawned = false;
    bool alive = true;
    bool _Lost = false;
    eng::Ref<eng::Label> respTimer;
    eng::Action RespawnAction;
    eng::Ref<eng::GameObject> RevivePanel;
    float speed = 0.1f;
    float endPos = 0;
    eng::Ref<eng::GameObject> newCam;
    // The scene's screen glitch effects: both are parameters of the camera's post pass.
    eng::RenderSettings* _analogGlitch = nullptr;
    eng::RenderSettings* _digitalGlitch = nullptr;
    float speedGlitch = 0;
    eng::Ref<eng::GameObject> endPosTra;
    eng::Ref<eng::GameObject> PosTra;
    float scaleTime = 10;
    bool wasStart = false;
    eng::Event<> Started;
    float moveX = 1;

    void StartMoveForward();
    void PreLost();
    void RespawnAd();
    void Respawn();
    void FinalLost();
    void Lost();
    void MoveForward(bool end);
    void ResetMoveForward();
    void GlostchAnimation(int index);

    float StartTime() const { return startTime; }
    bool IsCatching() const { return _dead; }
    bool IsFollowingLane() const { return _move; }
    float SavedSpeed() const { return _speed; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    eng::Routine StartMoveForwardRoutine();
    eng::Routine MoveForwardRoutine(bool end);
    eng::Routine PreLostRoutine();
    eng::Routine RespTimerRoutine();
    eng::Routine LostRoutine();
    eng::Routine GlitchRoutine(int index);
    float* GlitchParameter(int index) const;
    ChunkSpawner* Spawner();
    static bool VideoShowing();
    eng::Animator* PlayerAnimator() const;
    void MoveXTo(float x, float duration);

    float _speed = 0;
    eng::Ref<eng::GameObject> target;
    bool _move = false;
    bool _dead = false;
    bool _expired = false; // the countdown ran out: the give-up is not the player's
    float startPosX = 0;
    float startTime = 0;
    float endPosTart = 0;
    eng::Tween _tweener;
    eng::RoutineHandle _respTimer;
    eng::Ref<ChunkSpawner> _spawner;
};
