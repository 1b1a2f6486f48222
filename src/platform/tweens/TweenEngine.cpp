/*
 * Steps tweens held in a block pool: an update adds the time passed to a tween's position, turns
 * that into eased progress and writes the result through a pointer, a setter, a transform or a
 * sequence's timeline. Creating a tween puts it in a pending list and killing one only marks it
 * dead; Maintain, run before an outermost Update walks its list, files the first and recycles the
 * second. Until then a dead slot keeps its contents, which lets code that has just run a callback
 * still check the slot's state. Tweens with a parent are skipped by the walk, since their sequence
 * drives them.
 */
#include "platform/tweens/TweenEngine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/tweens/TweenData.h"

namespace eng {

namespace {
using namespace tween_flags;

// Two eases are handled inline ahead of the general Evaluate call. Both clamp, so progress outside
// 0..1 gives exactly 0 or 1; OutQuad at 0.5 gives 0.5 * 1.5 = 0.75.
inline float Eased(Ease ease, float t) {
    if (ease == Ease::OutQuad) return t <= 0 ? 0 : t >= 1 ? 1 : t * (2 - t);
    if (ease == Ease::Linear) return t <= 0 ? 0 : t >= 1 ? 1 : t;
    return Evaluate(ease, t);
}
} // namespace

// Defaulted here, where TweenCore and TweenExtra are complete types, which destroying the pool's
// unique_ptr arrays requires.
TweenEngine::TweenEngine() = default;
TweenEngine::~TweenEngine() = default;

// Turns a handle into its slot, or null when the slot is dead, free or reused under a newer
// generation. Create never hands out generation 0, so a default-constructed handle cannot match.
TweenCore* TweenEngine::Resolve(std::uint32_t index, std::uint32_t generation) {
    if (index >= _slotCount || generation == 0) return nullptr;
    TweenCore& c = Core(index);
    return c.generation == generation && c.state == SlotState::Alive ? &c : nullptr;
}

std::uint32_t TweenEngine::Create(TweenKind kind, float duration) {
    std::uint32_t i;
    if (_freeHead != NO_TWEEN) {
        i = _freeHead;
        // A free slot's parent field holds the next free index, so it has to be read before the
        // slot is reset below.
        _freeHead = Core(i).parent;
    } else {
        if (_slotCount == _cores.size() * BLOCK_SIZE) {
            // Growing adds a block and leaves existing slots where they are, so a TweenCore& held
            // across a callback survives tweens being created in it.
            _cores.push_back(std::make_unique<TweenCore[]>(BLOCK_SIZE));
            // Each slot sits at most once in each of these, so sizing them with the pool means
            // steady play never grows them.
            const std::size_t capacity = _cores.size() * BLOCK_SIZE;
            for (auto& list : _lists) list.reserve(capacity);
            _pending.reserve(capacity);
            _dead.reserve(capacity);
        }
        i = _slotCount++;
    }
    TweenCore& c = Core(i);
    std::uint32_t generation = c.generation + 1;
    // The counter skips 0 when it wraps, because Resolve treats 0 as no tween.
    if (generation == 0) generation = 1;
    c = TweenCore{};
    c.generation = generation;
    c.kind = kind;
    // A zero or negative duration becomes 0 with an inverse of 0, avoiding a division by zero;
    // LoopDone then holds at position 0 and the tween finishes on its first update after any
    // delay.
    c.duration = duration > 0 ? duration : 0;
    c.invDuration = duration > 0 ? 1 / duration : 0;
    c.state = SlotState::Alive;
    c.flags = PLAYING | AUTO_KILL | PENDING;
    _pending.push_back(i);
    ++_activeCount;
    return i;
}

// Returns the slot's extra record, making one if needed, whereas FindExtra returns null. A reused
// record needs just its plain fields reset here, since Release has already emptied its callbacks.
TweenExtra& TweenEngine::Extra(std::uint32_t i) {
    TweenCore& c = Core(i);
    if (c.extra != NO_EXTRA) return ExtraAt(c.extra);
    std::uint32_t e;
    if (_freeExtra != NO_EXTRA) {
        e = _freeExtra;
        _freeExtra = ExtraAt(e).next;
    } else {
        if (_extraCount == _extras.size() * BLOCK_SIZE) _extras.push_back(std::make_unique<TweenExtra[]>(BLOCK_SIZE));
        e = _extraCount++;
    }
    TweenExtra& x = ExtraAt(e);
    x.firstChild = x.lastChild = x.next = x.prev = NO_TWEEN;
    x.start = x.span = x.lastLocal = x.lastPos = x.lastInsert = 0;
    x.lastLoop = 0;
    x.fired = false;
    c.extra = e;
    return x;
}

// Counts reserved capacity, not live tweens.
std::size_t TweenEngine::SlotBytes() const {
    std::size_t lists = _pending.capacity() + _dead.capacity();
    for (const auto& list : _lists) lists += list.capacity();
    return _cores.size() * BLOCK_SIZE * sizeof(TweenCore) + _extras.size() * BLOCK_SIZE * sizeof(TweenExtra) +
           lists * sizeof(std::uint32_t);
}

void TweenEngine::Update(TweenUpdate mode, double dt) {
    // A callback may call Update again; pruning lists and recycling slots then would pull them
    // from under the outer walk.
    if (_depth == 0) Maintain();
    ++_depth;
    const auto m = static_cast<std::uint8_t>(mode);
    const Registry* registry = Registry::Current();
    // Tweens made by callbacks wait in _pending, so the list stays put while it is walked.
    const std::uint32_t* ids = _lists[m].data();
    const std::size_t n = _lists[m].size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint32_t i = ids[k];
        TweenCore& c = Core(i);
        // The list may still hold tweens that were killed, put in a sequence or switched to
        // another mode since the last Maintain.
        if (c.state != SlotState::Alive || c.parent != NO_TWEEN || c.mode != m || !(c.flags & PLAYING)) continue;
        if (!LinkAlive(c, registry)) {
            Kill(i, false);
            continue;
        }
        c.position += dt;
        if (c.position < 0) {
            // Position starts at -delay, so adding the delay gives the time waited. A tiny
            // rounding shortfall counts as over, while any overshoot past 0 carries into the first
            // loop.
            if (!Time::Passed(c.position + c.delay, c.delay)) continue;
            c.position = 0; // the delay is over by the clock rule
        }
        // The common case, a plain float mid-loop, is written here without a call.
        if (c.kind == TweenKind::FloatRef && !LoopDone(c) && (c.flags & (STARTED | HAS_ON_UPDATE)) == STARTED) {
            // Must stay in step with Render's FloatRef case, which computes the same value.
            const float t = static_cast<float>(c.position) * c.invDuration;
            const bool backwards = c.loopType == LoopType::Yoyo && (c.completedLoops & 1);
            const float e = Eased(c.ease, backwards ? 1 - t : t);
            const float inc = c.loopType == LoopType::Incremental ? static_cast<float>(c.completedLoops) : 0;
            *static_cast<float*>(c.target) = c.from.x * (1 - e) + c.to.x * e + (c.to.x - c.from.x) * inc;
            continue;
        }
        // The start value is read here, after the delay, so changes made to the target while
        // waiting are respected.
        if (!(c.flags & STARTED)) Begin(i, c);
        if (!LoopDone(c)) {
            Render(i, c, c.completedLoops, static_cast<float>(c.position) * c.invDuration);
        } else if (!Wrap(i, c)) {
            // Either the tween was killed or Finish has already fired its update callback, so
            // firing it below would be wrong.
            continue;
        }
        if ((c.flags & HAS_ON_UPDATE) && c.state == SlotState::Alive) FireUpdate(i);
    }
    --_depth;
}

void TweenEngine::FireUpdate(std::uint32_t i) {
    if (TweenExtra* x = FindExtra(i); x && x->onUpdate) x->onUpdate();
}

// Restart leaves STARTED set, so a replay begins from the value first captured, not from where the
// target is then.
void TweenEngine::Begin(std::uint32_t, TweenCore& c) {
    c.flags |= STARTED;
    switch (c.kind) {
    case TweenKind::FloatRef: c.from.x = *static_cast<float*>(c.target); break;
    case TweenKind::Value:
    case TweenKind::Sequence:
    case TweenKind::Callback: break;
    default: CaptureStart(c); break;
    }
}

// Writes the value for time progress t of the given loop. Yoyo mirrors odd loops, so t = 0.25 is
// eased as 0.75; an incremental tween from 0 to 10 at e = 0.5 on loop 2 gives 5 + 10 * 2 = 25.
void TweenEngine::Render(std::uint32_t i, TweenCore& c, int loop, float t) {
    const bool backwards = c.loopType == LoopType::Yoyo && (loop & 1);
    const float e = Eased(c.ease, backwards ? 1 - t : t);
    const int increment = c.loopType == LoopType::Incremental ? loop : 0;
    switch (c.kind) {
    case TweenKind::FloatRef: {
        const float n = static_cast<float>(increment);
        *static_cast<float*>(c.target) = c.from.x * (1 - e) + c.to.x * e + (c.to.x - c.from.x) * n;
        break;
    }
    case TweenKind::Value: {
        const float n = static_cast<float>(increment);
        if (TweenExtra* x = FindExtra(i); x && x->setter) x->setter(c.from * (1 - e) + c.to * e + (c.to - c.from) * n);
        break;
    }
    // Eased progress becomes seconds again, so a sequence's ease warps its whole timeline: OutQuad
    // halfway through 2 seconds renders 1.5.
    case TweenKind::Sequence: RenderSequence(i, c, loop, e * c.duration); break;
    case TweenKind::Callback: break;
    default: ApplyTransform(c, e, increment); break;
    }
}

// The position has reached the end of a loop: start the next loops or finish.
bool TweenEngine::Wrap(std::uint32_t i, TweenCore& c) {
    // A zero-length tween finishes at once even when set to loop for ever, as the loop count below
    // divides by the duration.
    if (c.duration > 0 && c.loops != 1) {
        // One long step can cross several loops: at position 1.2 with duration 0.5, two loops have
        // passed and 0.2 remains. The minimum of 1 agrees with LoopDone, which has already judged
        // this loop over.
        const double passed = std::max(1.0, std::floor((c.position + Time::Slack(c.duration)) / c.duration));
        const int next = c.completedLoops + static_cast<int>(passed);
        if (c.loops < 0 || next < c.loops) {
            // Close the loop being left, so a timeline's last callbacks and children run.
            Render(i, c, c.completedLoops, 1);
            if (c.state != SlotState::Alive) return false;
            c.completedLoops = next;
            // Rounding must not leave a negative position, which would read as a running delay,
            // nor a remainder that already counts as a full loop.
            c.position = std::clamp(c.position - passed * c.duration, 0.0, static_cast<double>(c.duration));
            if (LoopDone(c)) c.position = 0;
            Render(i, c, c.completedLoops, static_cast<float>(c.position) * c.invDuration);
            return c.state == SlotState::Alive;
        }
    }
    Finish(i, c);
    return false;
}

// Rests on the end of the last loop: a two-loop yoyo ends at its start value, and an endless tween
// ends as if on loop 0. If the linked object is gone nothing is written, but the callbacks still
// run.
void TweenEngine::Finish(std::uint32_t i, TweenCore& c) {
    c.completedLoops = LastLoop(c);
    c.position = c.duration;
    if (LinkAlive(c, Registry::Current())) {
        if (!(c.flags & STARTED)) Begin(i, c);
        Render(i, c, c.completedLoops, 1);
        if (c.state != SlotState::Alive) return;
    }
    // Set before the callbacks run, so a Restart made inside one clears COMPLETE and the check at
    // the end spares the tween.
    c.flags = static_cast<std::uint8_t>((c.flags | COMPLETE) & ~PLAYING);
    if (c.flags & HAS_ON_UPDATE) FireUpdate(i);
    if (c.state == SlotState::Alive) {
        if (TweenExtra* x = FindExtra(i); x && x->onComplete) x->onComplete();
    }
    // The completion callback may have killed or restarted the tween.
    if (c.state == SlotState::Alive && (c.flags & COMPLETE) && (c.flags & AUTO_KILL)) Kill(i, false);
}

void TweenEngine::Complete(std::uint32_t i) {
    TweenCore& c = Core(i);
    if (c.state != SlotState::Alive || c.parent != NO_TWEEN || (c.flags & COMPLETE)) return;
    Finish(i, c);
}

// A child ignores `complete`, since its sequence decides what it renders.
void TweenEngine::Kill(std::uint32_t i, bool complete) {
    TweenCore& c = Core(i);
    if (c.state != SlotState::Alive) return;
    if (complete && !(c.flags & COMPLETE) && c.parent == NO_TWEEN) {
        // Finish then leaves the kill to the code below, which goes ahead even if the completion
        // callback restarted the tween.
        c.flags = static_cast<std::uint8_t>(c.flags & ~AUTO_KILL);
        Finish(i, c);
        if (c.state != SlotState::Alive) return;
    }
    // Marked dead before any callback, so a nested Kill of the same tween returns at once.
    c.state = SlotState::Dead;
    c.flags = static_cast<std::uint8_t>(c.flags & ~PLAYING);
    --_activeCount;
    _dirty = true;
    _dead.push_back(i);
    if (c.kind == TweenKind::Sequence && c.extra != NO_EXTRA) {
        // Children die first, so their kill callbacks run before the sequence's own. The sibling
        // links stay intact until Release.
        for (std::uint32_t k = Extra(i).firstChild; k != NO_TWEEN; k = Extra(k).next) Kill(k, false);
    }
    if (TweenExtra* x = FindExtra(i); x && x->onKill) {
        // Moved to a local so the action being run does not live in the record.
        Action onKill = std::move(x->onKill);
        onKill();
    }
}

void TweenEngine::Restart(std::uint32_t i) {
    TweenCore& c = Core(i);
    if (c.state != SlotState::Alive || c.parent != NO_TWEEN) return;
    c.position = -c.delay;
    c.completedLoops = 0;
    c.flags = static_cast<std::uint8_t>((c.flags | PLAYING) & ~COMPLETE);
    // A tween that never started has written nothing, so there is nothing to rewind.
    if (!(c.flags & STARTED) || !LinkAlive(c, Registry::Current())) return;
    if (c.kind == TweenKind::Sequence) {
        // Rewind only: callbacks at the very start wait for the delay like everything else.
        SeekChildren(i, 0, false);
        Extra(i).lastLoop = 0;
    } else {
        // Puts the start value back right away, even if a delay now has to run again.
        Render(i, c, 0, 0);
    }
}

// The tween changes lists at the next Maintain; until then its old list skips it. The PENDING
// check keeps a slot from being queued twice.
void TweenEngine::SetMode(std::uint32_t i, TweenUpdate mode) {
    TweenCore& c = Core(i);
    const auto m = static_cast<std::uint8_t>(mode);
    if (c.mode == m) return;
    c.mode = m;
    _dirty = true;
    if (!(c.flags & PENDING)) {
        c.flags |= PENDING;
        _pending.push_back(i);
    }
}

void TweenEngine::SetDelay(std::uint32_t i, float seconds) {
    TweenCore& c = Core(i);
    c.delay = seconds > 0 ? seconds : 0;
    // Once the tween is under way the new delay is just stored, and takes effect at the next
    // Restart.
    if (!(c.flags & STARTED) && c.completedLoops == 0 && c.position <= 0) c.position = -c.delay;
}

int TweenEngine::KillLinked(const GameObject& object, bool complete) {
    const Registry::Id id = object.GetId();
    // Unlinked tweens carry generation 0, so without this check they would all match.
    if (id.generation == 0) return 0;
    int killed = 0;
    // Scans the whole pool because pending tweens and sequence children may be in no update list.
    for (std::uint32_t i = 0; i < _slotCount; ++i) {
        const TweenCore& c = Core(i);
        if (c.state == SlotState::Alive && c.link.index == id.index && c.link.generation == id.generation) {
            Kill(i, complete);
            ++killed;
        }
    }
    return killed;
}

// Out of the update loop: drop dead and moved entries from the lists, recycle the dead slots,
// then list the tweens created since.
void TweenEngine::Maintain() {
    if (_dirty) {
        for (std::uint8_t m = 0; m < 3; ++m) {
            std::erase_if(_lists[m], [&](std::uint32_t i) {
                TweenCore& c = Core(i);
                const bool keep = c.state == SlotState::Alive && c.parent == NO_TWEEN && c.mode == m;
                if (!keep && c.listed == m) c.listed = NOT_LISTED;
                return !keep;
            });
        }
        for (std::uint32_t i : _dead) Release(i);
        _dead.clear();
        _dirty = false;
    }
    for (std::uint32_t i : _pending) {
        TweenCore& c = Core(i);
        c.flags = static_cast<std::uint8_t>(c.flags & ~PENDING);
        // A tween whose mode was switched away and back is still listed, and this check keeps it
        // from being added, and so stepped, twice.
        if (c.state == SlotState::Alive && c.parent == NO_TWEEN && c.listed == NOT_LISTED) {
            _lists[c.mode].push_back(i);
            c.listed = c.mode;
        }
    }
    _pending.clear();
}

void TweenEngine::Release(std::uint32_t i) {
    TweenCore& c = Core(i);
    if (TweenExtra* x = FindExtra(i)) {
        // Closes the gap in a living sequence: freeing B from A, B, C links A to C. This must
        // precede the reuse of `next` and `parent` as free-list links; under a dead parent the
        // chain no longer matters.
        if (c.parent != NO_TWEEN && Core(c.parent).state == SlotState::Alive) {
            TweenExtra& p = Extra(c.parent);
            (x->prev != NO_TWEEN ? Extra(x->prev).next : p.firstChild) = x->next;
            (x->next != NO_TWEEN ? Extra(x->next).prev : p.lastChild) = x->prev;
        }
        // Clearing the callbacks now releases what they captured, rather than holding it until the
        // record is reused.
        x->setter = nullptr;
        x->onComplete = nullptr;
        x->onKill = nullptr;
        x->onUpdate = nullptr;
        x->next = _freeExtra;
        _freeExtra = c.extra;
        c.extra = NO_EXTRA;
    }
    // The generation is kept so that Create can raise it, which makes old handles to this slot
    // fail.
    c.state = SlotState::Free;
    c.listed = NOT_LISTED;
    c.target = nullptr;
    c.parent = _freeHead;
    _freeHead = i;
}

} // namespace eng
