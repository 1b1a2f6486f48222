/*
 * Creates tweens and sequences in the current world's TweenEngine and gives callers light handles
 * to them. The factories in Tweens fill in a TweenCore: kind, goal, target and, for some kinds,
 * extra numbers packed into spare vector components. A handle holds an index and a generation, and
 * its methods resolve them before touching the engine, so a call through a handle that no longer
 * resolves does nothing or returns false or zero. Callbacks and setters live apart from the core,
 * in the engine's extra data.
 */
#include "platform/tweens/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tweens/TweenData.h"

namespace eng {

using namespace tween_flags;

namespace {
// For code that knows a world exists: the factories, and handle methods after Resolve has
// succeeded.
TweenEngine& Engine() { return World::Current().Tweens(); }

// The generation tells a tween from a later one in the same slot. Having no current world gives
// null as well, so handles may be used after the world has gone.
TweenCore* Resolve(std::uint32_t index, std::uint32_t generation) {
    World* w = World::CurrentOrNull();
    return w ? w->Tweens().Resolve(index, generation) : nullptr;
}

Tween Make(TweenKind kind, float duration, glm::vec4 to, Transform* target) {
    TweenEngine& engine = Engine();
    const std::uint32_t i = engine.Create(kind, duration);
    TweenCore& c = engine.Core(i);
    c.to = to;
    if (target) {
        c.target = target;
        // A tween with a target is linked to the target's object from the start; SetLink can
        // replace the link. Value tweens, float references and sequences start without this link.
        c.link = target->GetGameObject().GetId();
    }
    return Tween(i, c.generation);
}

Tween MakeAxis(TweenKind kind, Transform& t, int axis, float to, float duration) {
    // A single-axis goal sits in x, whichever axis it moves; the axis field says which one (0 is
    // x, 1 is y, 2 is z).
    Tween tween = Make(kind, duration, glm::vec4(to, 0, 0, 0), &t);
    Engine().Core(tween.Index()).axis = static_cast<std::uint8_t>(axis);
    return tween;
}

Tween MakeValue(glm::vec4 from, glm::vec4 to, float duration, Function<void(glm::vec4), 64> setter) {
    Tween tween = Make(TweenKind::Value, duration, to, nullptr);
    // Value tweens get their start here, as there is no target to read it from.
    Engine().Core(tween.Index()).from = from;
    Engine().Extra(tween.Index()).setter = std::move(setter);
    return tween;
}

Sequence MakeJump(TweenKind kind, Transform& t, glm::vec3 to, float height, int jumps, float duration) {
    Sequence s = Tweens::MakeSequence();
    // Replaces the linear ease that MakeSequence sets.
    s.SetEase(Ease::OutQuad).SetLink(t.GetGameObject());
    // The height of the hops travels in to.w and their number in from.w below, beside the xyz
    // goal. A negative number of jumps is stored as 0.
    Tween hop = Make(kind, duration, glm::vec4(to, height), &t);
    TweenCore& c = Engine().Core(hop.Index());
    c.from.w = static_cast<float>(jumps > 0 ? jumps : 0);
    c.ease = Ease::Linear; // the sequence's ease drives the whole jump
    s.Append(hop);
    return s;
}

Tween MakePunch(TweenKind kind, Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    // About `vibrato` swings per second, at least one.
    const float swings = std::max(1.0f, static_cast<float>(vibrato) * duration);
    // to.w carries the swings and from.w the elasticity, held to 0 to 1. A vibrato of 10 over 0.3
    // s gives 3 swings; 2 over 0.2 s would give 0.4 and is raised to 1.
    Tween tween = Make(kind, duration, glm::vec4(punch, swings), &t);
    Engine().Core(tween.Index()).from.w = std::clamp(elasticity, 0.0f, 1.0f);
    return tween;
}
} // namespace

Tween& Tween::SetEase(Ease ease) {
    if (TweenCore* c = Resolve(_index, _generation)) c->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Ignored for a tween that already sits in a sequence.
    if (TweenCore* c = Resolve(_index, _generation); c && c->parent == NO_TWEEN) Engine().SetDelay(_index, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenCore* c = Resolve(_index, _generation)) {
        // Negative counts all become -1 and 0 becomes 1, so the engine sees either -1 or a count
        // of at least 1: -5 is stored as -1, 3 stays 3.
        c->loops = loops < 0 ? -1 : loops == 0 ? 1 : loops;
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(TweenUpdate mode) {
    if (Resolve(_index, _generation)) Engine().SetMode(_index, mode);
    return *this;
}

Tween& Tween::SetLink(GameObject& object) {
    if (TweenCore* c = Resolve(_index, _generation)) c->link = object.GetId();
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenCore* c = Resolve(_index, _generation))
        c->flags = static_cast<std::uint8_t>(autoKill ? c->flags | AUTO_KILL : c->flags & ~AUTO_KILL);
    return *this;
}

Tween& Tween::OnComplete(Action action) {
    // An empty action clears the callback, but only where extra data already exists; a tween
    // without any is left alone. OnKill and OnUpdate follow the same rule.
    if (Resolve(_index, _generation) && (action || Engine().FindExtra(_index))) Engine().Extra(_index).onComplete = std::move(action);
    return *this;
}

Tween& Tween::OnKill(Action action) {
    if (Resolve(_index, _generation) && (action || Engine().FindExtra(_index))) Engine().Extra(_index).onKill = std::move(action);
    return *this;
}

Tween& Tween::OnUpdate(Action action) {
    if (TweenCore* c = Resolve(_index, _generation)) {
        // The flag must be set before the move below, which takes the action's content away. It
        // lets the core alone tell whether there is an update callback.
        c->flags = static_cast<std::uint8_t>(action ? c->flags | HAS_ON_UPDATE : c->flags & ~HAS_ON_UPDATE);
        if (action || Engine().FindExtra(_index)) Engine().Extra(_index).onUpdate = std::move(action);
    }
    return *this;
}

bool Tween::IsActive() const { return Resolve(_index, _generation) != nullptr; }

bool Tween::IsPlaying() const {
    const TweenCore* c = Resolve(_index, _generation);
    // The PLAYING flag alone is not enough: a completed tween does not count as playing even if
    // the flag is still set.
    return c && (c->flags & PLAYING) && !(c->flags & COMPLETE);
}

// True only while the tween still exists; once the handle no longer resolves the answer is false,
// however the tween ended.
bool Tween::IsComplete() const {
    const TweenCore* c = Resolve(_index, _generation);
    return c && (c->flags & COMPLETE);
}

float Tween::Duration() const {
    const TweenCore* c = Resolve(_index, _generation);
    return c ? c->duration : 0;
}

float Tween::Elapsed() const {
    const TweenCore* c = Resolve(_index, _generation);
    if (!c) return 0;
    // Finished loops plus the place in the current one: two loops of 0.5 s and a position of 0.2
    // give 1.2. The clamp counts a position below 0 as 0 and one past the end as a full loop.
    return static_cast<float>(c->completedLoops) * c->duration + std::clamp(static_cast<float>(c->position), 0.0f, c->duration);
}

void Tween::Kill(bool complete) {
    if (Resolve(_index, _generation)) Engine().Kill(_index, complete);
}

void Tween::Complete() {
    if (Resolve(_index, _generation)) Engine().Complete(_index);
}

void Tween::Restart() {
    if (Resolve(_index, _generation)) Engine().Restart(_index);
}

void Tween::Pause() {
    // Only the flag changes; the position stays, so Play goes on from the same place.
    if (TweenCore* c = Resolve(_index, _generation)) c->flags = static_cast<std::uint8_t>(c->flags & ~PLAYING);
}

void Tween::Play() {
    // A completed tween is not set playing again this way; Restart is the call for that.
    if (TweenCore* c = Resolve(_index, _generation); c && !(c->flags & COMPLETE)) c->flags |= PLAYING;
}

Sequence& Sequence::Append(Tween t) {
    // Both handles must resolve, otherwise the sequence is left as it was. Join and Insert check
    // the same and differ only in the place they pass on.
    if (Resolve(Index(), Generation()) && Resolve(t.Index(), t.Generation()))
        Engine().AddChild(Index(), t.Index(), TweenEngine::Place::Append);
    return *this;
}

Sequence& Sequence::Join(Tween t) {
    if (Resolve(Index(), Generation()) && Resolve(t.Index(), t.Generation()))
        Engine().AddChild(Index(), t.Index(), TweenEngine::Place::Join);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, Tween t) {
    if (Resolve(Index(), Generation()) && Resolve(t.Index(), t.Generation()))
        Engine().AddChild(Index(), t.Index(), TweenEngine::Place::Insert, atPosition);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (Resolve(Index(), Generation())) Engine().AddInterval(Index(), seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Action action) {
    // The action is moved only when the sequence resolves; otherwise it is dropped without being
    // called.
    if (Resolve(Index(), Generation())) Engine().AddCallback(Index(), std::move(action));
    return *this;
}

namespace Tweens {

// The fourth component is 0 here; only kinds such as jumps and punches carry a number in it.
Tween Move(Transform& t, glm::vec3 to, float duration) { return Make(TweenKind::Move, duration, glm::vec4(to, 0), &t); }
Tween MoveX(Transform& t, float to, float duration) { return MakeAxis(TweenKind::MoveAxis, t, 0, to, duration); }
Tween MoveY(Transform& t, float to, float duration) { return MakeAxis(TweenKind::MoveAxis, t, 1, to, duration); }
Tween MoveZ(Transform& t, float to, float duration) { return MakeAxis(TweenKind::MoveAxis, t, 2, to, duration); }
Tween LocalMove(Transform& t, glm::vec3 to, float duration) {
    return Make(TweenKind::LocalMove, duration, glm::vec4(to, 0), &t);
}
Tween LocalMoveX(Transform& t, float to, float duration) { return MakeAxis(TweenKind::LocalMoveAxis, t, 0, to, duration); }
Tween LocalMoveY(Transform& t, float to, float duration) { return MakeAxis(TweenKind::LocalMoveAxis, t, 1, to, duration); }
Tween LocalMoveZ(Transform& t, float to, float duration) { return MakeAxis(TweenKind::LocalMoveAxis, t, 2, to, duration); }

Sequence LocalJump(Transform& t, glm::vec3 to, float height, int jumps, float duration) {
    return MakeJump(TweenKind::LocalJump, t, to, height, jumps, duration);
}
Sequence Jump(Transform& t, glm::vec3 to, float height, int jumps, float duration) {
    return MakeJump(TweenKind::Jump, t, to, height, jumps, duration);
}

Tween Rotate(Transform& t, glm::vec3 eulerDegrees, float duration, RotateMode mode) {
    // The mode is settled once, as the tween's kind: Fast gives Rotate, and every other mode gives
    // RotateEuler. LocalRotate chooses the same way.
    const TweenKind kind = mode == RotateMode::Fast ? TweenKind::Rotate : TweenKind::RotateEuler;
    return Make(kind, duration, glm::vec4(eulerDegrees, 0), &t);
}
Tween LocalRotate(Transform& t, glm::vec3 eulerDegrees, float duration, RotateMode mode) {
    const TweenKind kind = mode == RotateMode::Fast ? TweenKind::LocalRotate : TweenKind::LocalRotateEuler;
    return Make(kind, duration, glm::vec4(eulerDegrees, 0), &t);
}
Tween LookAt(Transform& t, glm::vec3 worldTarget, float duration) {
    return Make(TweenKind::LookAt, duration, glm::vec4(worldTarget, 0), &t);
}
Tween Scale(Transform& t, glm::vec3 to, float duration) { return Make(TweenKind::Scale, duration, glm::vec4(to, 0), &t); }
Tween Scale(Transform& t, float to, float duration) { return Scale(t, glm::vec3(to), duration); }

Tween PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return MakePunch(TweenKind::PunchScale, t, punch, duration, vibrato, elasticity);
}
Tween PunchPosition(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return MakePunch(TweenKind::PunchPosition, t, punch, duration, vibrato, elasticity);
}

Tween Float(float from, float to, float duration, Function<void(float), 40> setter) {
    // Typed setters are wrapped to take a vec4, so a single kind serves floats, ints, vectors and
    // colours. An empty setter is skipped when the wrapper is called.
    return MakeValue(glm::vec4(from, 0, 0, 0), glm::vec4(to, 0, 0, 0), duration,
                     [f = std::move(setter)](glm::vec4 v) { if (f) f(v.x); });
}
Tween Int(int from, int to, float duration, Function<void(int), 40> setter) {
    // Interpolation runs in floats and rounds to the nearest whole number, halves away from zero:
    // 2.5 gives 3 and -2.5 gives -3.
    return MakeValue(glm::vec4(static_cast<float>(from), 0, 0, 0), glm::vec4(static_cast<float>(to), 0, 0, 0), duration,
                     [f = std::move(setter)](glm::vec4 v) { if (f) f(static_cast<int>(std::lround(v.x))); });
}
Tween Vector(glm::vec3 from, glm::vec3 to, float duration, Function<void(glm::vec3), 40> setter) {
    return MakeValue(glm::vec4(from, 0), glm::vec4(to, 0), duration,
                     [f = std::move(setter)](glm::vec4 v) { if (f) f(glm::vec3(v)); });
}
Tween Color(glm::vec4 from, glm::vec4 to, float duration, Function<void(glm::vec4), 40> setter) {
    return MakeValue(from, to, duration, [f = std::move(setter)](glm::vec4 v) { if (f) f(v); });
}
Tween FloatRef(float& target, float to, float duration) {
    Tween tween = Make(TweenKind::FloatRef, duration, glm::vec4(to, 0, 0, 0), nullptr);
    // Keeps the bare address and sets no link, so the float must stay alive as long as the tween
    // can write to it. Use SetLink to tie the tween to an object.
    Engine().Core(tween.Index()).target = &target;
    return tween;
}

Sequence MakeSequence() {
    // Starts with a duration of 0 and no target; Append, Join, Insert, AppendInterval and
    // AppendCallback fill it afterwards.
    Tween t = Make(TweenKind::Sequence, 0, glm::vec4(0), nullptr);
    Engine().Core(t.Index()).ease = Ease::Linear; // a timeline plays as laid out unless eased on purpose
    return Sequence(t);
}

// This and ActiveCount ask the engine directly with no handle to resolve, so they need a current
// world.
int Kill(GameObject& target, bool complete) { return Engine().KillLinked(target, complete); }
int ActiveCount() { return Engine().ActiveCount(); }

} // namespace Tweens

} // namespace eng
