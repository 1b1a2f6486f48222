#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/Function.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/TweenEngine.h"

// The engine's slot layout, shared by the engine, the handles and the value writers; game code
// never needs it.
namespace eng {

enum class TweenKind : unsigned char {
    FloatRef,
    Value,
    Move,
    LocalMove,
    MoveAxis,
    LocalMoveAxis,
    Scale,
    Rotate,
    LocalRotate,
    RotateEuler,
    LocalRotateEuler,
    LookAt,
    PunchScale,
    PunchPosition,
    Jump,
    LocalJump,
    Sequence,
    Callback,
};

enum class SlotState : std::uint8_t { Free, Alive, Dead };

namespace tween_flags {
constexpr std::uint8_t PLAYING = 1;
constexpr std::uint8_t STARTED = 2; // start value captured
constexpr std::uint8_t COMPLETE = 4;
constexpr std::uint8_t AUTO_KILL = 8;
constexpr std::uint8_t HAS_ON_UPDATE = 16;
constexpr std::uint8_t CHILD_DONE = 32; // completion reported to the owning sequence's timeline
constexpr std::uint8_t PENDING = 64;    // waiting in the engine's list of tweens to file
} // namespace tween_flags

constexpr std::uint32_t NO_TWEEN = UINT32_MAX;
constexpr std::uint32_t NO_EXTRA = UINT32_MAX;
constexpr std::uint32_t BLOCK_SHIFT = 8; // slots per pool block: 256
constexpr std::uint32_t BLOCK_SIZE = 1u << BLOCK_SHIFT;
constexpr std::uint32_t BLOCK_MASK = BLOCK_SIZE - 1;
constexpr std::uint8_t NOT_LISTED = 0xFF;

// How an Euler rotation tween writes its angles (TweenCore::axis): when a single angle changes
// (YawAlone: the yaw, with no pitch or roll at all, as a spinning coin),
// the fixed part of the rotation is worked out once at the start, so each update costs one sine
// and cosine and at most one quaternion product. The fixed parts ride in the lanes of from/to
// that the changing angle does not use (TweenApply.cpp).
enum class EulerPath : std::uint8_t { General, Yaw, YawAlone, Pitch, Roll };

// What the update loop touches for every tween: kept to 96 bytes, apart from the callbacks and
// the sequence tree, which live in an extra record only the tweens that need one get.
// Kind parameters ride in the spare lanes of from/to (see TweenApply.cpp).
struct TweenCore {
    double position = 0; // seconds into the current loop; negative while the delay runs
    float duration = 0;
    float invDuration = 0;
    float delay = 0;
    int loops = 1; // -1 for ever
    int completedLoops = 0;
    std::uint32_t generation = 0;
    glm::vec4 from{0};
    glm::vec4 to{0};
    void* target = nullptr; // Transform* or float*, by kind
    Registry::Id link;      // killed once this object is gone; generation 0 means unlinked
    std::uint32_t parent = NO_TWEEN; // the owning sequence; the next free slot while free
    std::uint32_t extra = NO_EXTRA;  // the extra record, if it has one
    TweenKind kind = TweenKind::Value;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    std::uint8_t mode = 0; // TweenUpdate
    SlotState state = SlotState::Free;
    std::uint8_t flags = 0;
    std::uint8_t axis = 0; // the axis of a one-axis move; the EulerPath of an Euler rotation
    std::uint8_t listed = NOT_LISTED; // the update list holding this slot
};
static_assert(sizeof(TweenCore) <= 96, "the hot slot of a tween stays small");

// Callbacks and the sequence tree: touched only when something happens, and only made for the
// tweens that have a callback, a setter, or a place in a sequence.
struct TweenExtra {
    Function<void(glm::vec4), 64> setter;
    Action onComplete; // also the action of a sequence's callback entry
    Action onKill;
    Action onUpdate;
    std::uint32_t firstChild = NO_TWEEN;
    std::uint32_t lastChild = NO_TWEEN;
    std::uint32_t next = NO_TWEEN; // sibling in the parent's timeline, or the next free record
    std::uint32_t prev = NO_TWEEN;
    float start = 0;      // as a child: place on the parent's timeline
    float span = 0;       // as a child: length on the parent's timeline
    float lastLocal = 0;  // as a child: the local time last rendered
    float lastPos = 0;    // as a sequence: the timeline position last rendered
    float lastInsert = 0; // as a sequence: where Join places the next child
    int lastLoop = 0;     // as a sequence: the loop last rendered
    bool fired = false;   // as a callback entry: ran in this loop
};

// False once the linked object is gone; unlinked tweens are always alive.
inline bool LinkAlive(const TweenCore& c, const Registry* registry) {
    return c.link.generation == 0 || (registry && registry->Lookup(c.link));
}

// Whether the current loop's time is up, by the world's clock rule (Time::Passed, written out
// for a duration that is never negative).
inline bool LoopDone(const TweenCore& c) {
    return c.position >= static_cast<double>(c.duration) * (1 - 2.5e-7) - 1e-9;
}
static_assert(Time::Slack(1) == 1e-9 + 2.5e-7, "LoopDone follows Time::Slack");

// The loop a finished tween rests on.
inline int LastLoop(const TweenCore& c) { return c.loops > 1 ? c.loops - 1 : 0; }

inline TweenCore& TweenEngine::Core(std::uint32_t i) { return _cores[i >> BLOCK_SHIFT][i & BLOCK_MASK]; }
inline TweenExtra& TweenEngine::ExtraAt(std::uint32_t e) { return _extras[e >> BLOCK_SHIFT][e & BLOCK_MASK]; }
inline TweenExtra* TweenEngine::FindExtra(std::uint32_t i) {
    const std::uint32_t e = Core(i).extra;
    return e == NO_EXTRA ? nullptr : &ExtraAt(e);
}

// Capture the start value of a transform kind, and write the value for eased progress `e` on loop
// `increment` of an incremental tween (0 otherwise). Defined in TweenApply.cpp.
void CaptureStart(TweenCore& c);
void ApplyTransform(TweenCore& c, float e, int increment);

} // namespace eng
