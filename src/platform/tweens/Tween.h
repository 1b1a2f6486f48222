#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/Function.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/TweenEngine.h"

namespace eng {

class GameObject;
class Transform;

enum class LoopType : unsigned char { Restart, Yoyo, Incremental };
enum class RotateMode : unsigned char { Fast, FastBeyond360 };

// Weak handle to a running tween or sequence in the engine's pool. Every call on a handle whose
// tween has finished or been killed does nothing; IsActive() then reads false.
class Tween {
public:
    Tween() = default;
    Tween(std::uint32_t index, std::uint32_t generation) : _index(index), _generation(generation) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart); // -1 loops for ever
    Tween& SetUpdate(TweenUpdate mode);
    // Killed when this object is destroyed (transform tweens are linked to their target already).
    Tween& SetLink(GameObject& object);
    // With auto-kill off a finished tween stays alive (complete, paused) until killed or restarted.
    Tween& SetAutoKill(bool autoKill);
    Tween& OnComplete(Action action);
    Tween& OnKill(Action action);
    Tween& OnUpdate(Action action);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // One loop, without the delay; a sequence's is its timeline's end.
    float Duration() const;
    // Played time over all loops, without the delay.
    float Elapsed() const;
    void Kill(bool complete = false);
    void Complete();
    // Back to the start and playing again, delay included.
    void Restart();
    void Pause();
    void Play();

    std::uint32_t Index() const { return _index; }
    std::uint32_t Generation() const { return _generation; }
    explicit operator bool() const { return IsActive(); }

private:
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

// A timeline of tweens, intervals and callbacks, itself a tween.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Tween t) : Tween(t) {}
    Sequence& Append(Tween t);
    Sequence& Join(Tween t);
    Sequence& Insert(float atPosition, Tween t);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Action action);
};

// Creating tweens. Tweens start on their first update after creation (after their delay) and read
// their start value then; by default they ease OutQuad, update on frames in scaled time, and free
// themselves when complete.
namespace Tweens {

Tween Move(Transform& t, glm::vec3 to, float duration);
Tween MoveX(Transform& t, float to, float duration);
Tween MoveY(Transform& t, float to, float duration);
Tween MoveZ(Transform& t, float to, float duration);
Tween LocalMove(Transform& t, glm::vec3 to, float duration);
Tween LocalMoveX(Transform& t, float to, float duration);
Tween LocalMoveY(Transform& t, float to, float duration);
Tween LocalMoveZ(Transform& t, float to, float duration);
// Arcs to `to` in local space with `jumps` hops of `height`; lands exactly on `to`.
Sequence LocalJump(Transform& t, glm::vec3 to, float height, int jumps, float duration);
Sequence Jump(Transform& t, glm::vec3 to, float height, int jumps, float duration);
Tween Rotate(Transform& t, glm::vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& t, glm::vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween LookAt(Transform& t, glm::vec3 worldTarget, float duration);
Tween Scale(Transform& t, glm::vec3 to, float duration);
Tween Scale(Transform& t, float to, float duration);
// Shakes the scale by `punch` and returns exactly to where it started.
Tween PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Transform& t, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Value tweens write through a setter; `from` is fixed at creation.
Tween Float(float from, float to, float duration, Function<void(float), 40> setter);
Tween Int(int from, int to, float duration, Function<void(int), 40> setter);
Tween Vector(glm::vec3 from, glm::vec3 to, float duration, Function<void(glm::vec3), 40> setter);
Tween Color(glm::vec4 from, glm::vec4 to, float duration, Function<void(glm::vec4), 40> setter);
// Fast path for plain floats owned by a linked object.
Tween FloatRef(float& target, float to, float duration);

Sequence MakeSequence();

// Kills every tween whose target or link is this object.
int Kill(GameObject& target, bool complete = false);
int ActiveCount();

} // namespace Tweens

} // namespace eng
