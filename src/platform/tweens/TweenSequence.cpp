#include <algorithm>

#include "platform/tweens/TweenData.h"
#include "platform/tweens/TweenEngine.h"

// Sequences: a timeline of child tweens and callback entries. Children are slots of the pool
// linked in start order; they leave the update lists and are rendered at the timeline position.
namespace eng {

using namespace tween_flags;

void TweenEngine::AddChild(std::uint32_t seq, std::uint32_t child, Place place, float at) {
    TweenCore& s = Core(seq);
    TweenCore& c = Core(child);
    if (child == seq || c.parent != NO_TWEEN || c.state != SlotState::Alive || s.state != SlotState::Alive) return;
    // A tween cannot be inside its own timeline: walk up from the sequence.
    for (std::uint32_t p = s.parent; p != NO_TWEEN; p = Core(p).parent)
        if (p == child) return;
    TweenExtra& sx = Extra(seq);
    TweenExtra& cx = Extra(child);
    const float position = place == Place::Append ? s.duration : place == Place::Join ? sx.lastInsert : std::max(at, 0.0f);
    if (place != Place::Join) sx.lastInsert = position;

    // A child's delay becomes its offset on the timeline; endless loops play once inside a sequence.
    if (c.loops < 0) c.loops = 1;
    cx.start = position + c.delay;
    cx.span = c.duration * static_cast<float>(std::max(c.loops, 1));
    cx.lastLocal = 0;
    c.delay = 0;
    c.position = 0;
    c.parent = seq;
    _dirty = true;

    // Keep siblings sorted by start so rewinds and forward passes meet them in timeline order.
    std::uint32_t after = sx.lastChild;
    while (after != NO_TWEEN && Extra(after).start > cx.start) after = Extra(after).prev;
    cx.prev = after;
    cx.next = after == NO_TWEEN ? sx.firstChild : Extra(after).next;
    (after == NO_TWEEN ? sx.firstChild : Extra(after).next) = child;
    (cx.next == NO_TWEEN ? sx.lastChild : Extra(cx.next).prev) = child;

    s.duration = std::max(s.duration, cx.start + cx.span);
    s.invDuration = s.duration > 0 ? 1 / s.duration : 0;
}

void TweenEngine::AddInterval(std::uint32_t seq, float seconds) {
    TweenCore& s = Core(seq);
    if (s.state != SlotState::Alive || seconds <= 0) return;
    s.duration += seconds;
    s.invDuration = 1 / s.duration;
}

void TweenEngine::AddCallback(std::uint32_t seq, Action action) {
    if (Core(seq).state != SlotState::Alive) return;
    const std::uint32_t entry = Create(TweenKind::Callback, 0);
    Extra(entry).onComplete = std::move(action);
    AddChild(seq, entry, Place::Insert, Core(seq).duration);
}

void TweenEngine::RenderSequence(std::uint32_t i, TweenCore& c, int loop, float position) {
    TweenExtra& x = Extra(i);
    const bool mirrored = c.loopType == LoopType::Yoyo && (loop & 1);
    if (loop != x.lastLoop) {
        // Outside a yoyo a new loop starts again from the beginning; so does a restart.
        const bool rewind = c.loopType != LoopType::Yoyo || x.lastLoop < 0;
        x.lastLoop = loop;
        if (rewind) SeekChildren(i, 0, false);
        if (c.state != SlotState::Alive) return;
    }
    SeekChildren(i, position, position > x.lastPos || (position == x.lastPos && !mirrored));
}

// Children are met in timeline order going forward and in reverse going back, so where two
// children drive the same value the one nearest the position writes last.
void TweenEngine::SeekChildren(std::uint32_t i, float position, bool forward) {
    TweenExtra& x = Extra(i);
    std::uint32_t k = forward ? x.firstChild : x.lastChild;
    while (k != NO_TWEEN) {
        TweenExtra& cx = Extra(k);
        const std::uint32_t next = forward ? cx.next : cx.prev;
        TweenCore& cc = Core(k);
        if (cc.state == SlotState::Alive) RenderChild(k, cc, cx, position, forward);
        if (Core(i).state != SlotState::Alive) return;
        k = next;
    }
    x.lastPos = position;
}

void TweenEngine::RenderChild(std::uint32_t k, TweenCore& c, TweenExtra& x, float position, bool forward) {
    // Going back over a callback or a child's end re-arms it for the next forward pass.
    if (c.kind == TweenKind::Callback) {
        if (!forward && position <= x.start) x.fired = false;
        if (forward && !x.fired && Time::Passed(position, x.start)) {
            x.fired = true;
            if (x.onComplete) x.onComplete();
        }
        return;
    }
    if (!LinkAlive(c, Registry::Current())) {
        Kill(k, false);
        return;
    }
    // The child's start and end are met by the clock rule, as a top-level tween's are.
    const bool reachedEnd = Time::Passed(position, x.start + x.span);
    float local = reachedEnd ? x.span : position - x.start;
    if (!forward && !reachedEnd) c.flags = static_cast<std::uint8_t>(c.flags & ~CHILD_DONE);
    if (!Time::Passed(position, x.start)) {
        // Not reached (or passed going back): put a child that already ran back at its start.
        if ((c.flags & STARTED) && x.lastLocal > 0) {
            Render(k, c, 0, 0);
            x.lastLocal = 0;
        }
        return;
    }
    local = std::clamp(local, 0.0f, x.span);
    // A child whose time did not move writes nothing, so passing a finished child going back
    // cannot overwrite the value of the one being played.
    if (c.flags & STARTED) {
        if (local == x.lastLocal) return;
    } else {
        Begin(k, c);
    }
    const int last = LastLoop(c);
    int loop = last;
    float t = 1;
    if (c.duration > 0) {
        loop = std::min(static_cast<int>(local * c.invDuration), last);
        t = std::min((local - static_cast<float>(loop) * c.duration) * c.invDuration, 1.0f);
    }
    Render(k, c, loop, t);
    x.lastLocal = local;
    if (c.state != SlotState::Alive) return;
    if (c.flags & HAS_ON_UPDATE) FireUpdate(k);
    if (forward && local >= x.span && !(c.flags & CHILD_DONE) && c.state == SlotState::Alive) {
        c.flags |= CHILD_DONE;
        if (x.onComplete) x.onComplete();
    }
}

} // namespace eng
