#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"
#include "platform/tweens/Tween.h"

class AbilitySeam;
class ChunkSpawner;
class RunnerChunk;
namespace eng {
class Animator;
class GameObject;
class Image;
class Label;
class Rigidbody;
class VirtualCamera;
}

// Turns swipes into lane changes, jumps and slides of the hero body, places the chosen hero in
// the scene, raises the road speed and shows or hides the ability buttons. Sits on "PlayerPivot".
class Movement : public eng::Component {
public:
    static inline Movement* Instance = nullptr;
    // Short-name hashes of the hero body's "Run" state and of its lane-hop state.
    static constexpr int RUN_STATE_HASH = 1748754976;
    static constexpr int LANE_HOP_STATE_HASH = -1292114741;

    bool stop = false;
    float _minDistanceForSwipe = 20;
    eng::Ref<eng::GameObject> _currentHero;
    eng::Ref<AbilitySeam> _ablity;
    eng::Ref<eng::Animator> _animatorHero;
    std::vector<eng::Ref<eng::VirtualCamera>> virtualCameras;
    float posSide = 0;
    eng::Ref<eng::Rigidbody> _rb;
    eng::Ref<RunnerChunk> _runnerChunk;
    float scaleSpeed = 0;
    float maxSpeed = 0;
    const eng::Prefab* effectDestroyObst = nullptr;
    const eng::Prefab* EffectDestroyToilet = nullptr;
    eng::Ref<eng::GameObject> _playerTransform;
    eng::Ref<eng::GameObject> pinkEffect;
    eng::Ref<eng::GameObject> abilityButton;
    eng::Ref<eng::GameObject> superAbilityButton;
    eng::Ref<eng::Label> timerText;
    eng::Ref<eng::Label> superAbilityTimeText;
    eng::Ref<eng::Image> coldownAbilitySlider;
    eng::Ref<eng::Image> superAbilityColdownSlider;
    eng::Ref<eng::VirtualCamera> vcam;
    eng::Ref<eng::VirtualCamera> noise; // the camera whose noise gains shake, taken from vcam
    std::vector<std::string> abilityIcons; // sprite per hero index, one for every hero of the catalogue
    eng::Ref<eng::Image> abilityImage;
    bool jump = false;
    bool slide = false;
    bool isSliding = false;

    eng::GameObject* Target() const;
    void SetActiveAbilityButton(bool activate);
    void ClickAbility();
    void ClickSuperAbility();
    void Jetpack();
    void DestroyObstacles(eng::GameObject& obstacle);
    void MoveRight();
    void MoveLeft();
    void Jump();
    void Slide();
    void ShakeCam();
    void DisableShake();
    void PlayAnimation(std::string_view triggername, bool ifRun);

    int LastState() const { return _lastState; }
    bool IsMoving() const { return _isMoving; }
    ChunkSpawner* Spawner() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ChangeLane(int direction);
    bool RampBeside(glm::vec3 direction) const;
    void EndMove();
    void EndToiletJump();
    float Yoffset() const;
    eng::Routine SlidingOff();
    eng::Routine SlideReturn();

    glm::vec2 _fingerDownPosition{0};
    glm::vec2 _fingerUpPosition{0};
    eng::Sequence _tweener;
    eng::Tween _tweenerSlide;
    eng::Tween _tweenerSlidereturn;
    eng::Tween _tweenerJump;
    eng::Tween _tweenerJumpReturn;
    int _lastState = 0;
    bool _isMoving = false;
    float _yoffset = 0;
    eng::Ref<ChunkSpawner> _spawner;
    eng::RoutineHandle slidingOff;
    eng::RoutineHandle slideReturn;
};
