/*
 * Keeps every started routine in a slot and resumes it when its wait is over. Start and StartChild
 * run a routine at once up to its first wait; after that ResumeFrame and ResumeFixed poll the
 * slots, and a child that finishes resumes its parent directly. All resuming goes through
 * ResumeEntry and all destruction through Free, which keeps slots, handles and owner counts in
 * step. Routines may start or stop others while they run, so slots are addressed by index and a
 * running one is only marked for stopping.
 */
#include "platform/routines/RoutineScheduler.h"

#include "platform/core/World.h"

namespace eng {

namespace {
// A starting capacity, not a limit: beyond it the vector grows and its entries move.
constexpr std::size_t RESERVED_ROUTINES = 512;
}

RoutineScheduler::RoutineScheduler() {
    _entries.reserve(RESERVED_ROUTINES);
    _free.reserve(RESERVED_ROUTINES);
    ReserveRoutineFrames(512); // every coin on the road spins in a routine of its own
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineScheduler* RoutineScheduler::Running() {
    World* w = World::CurrentOrNull();
    return w ? &w->Routines() : nullptr;
}
double RoutineScheduler::GameTimeNow() { return World::Current().GameTime(); }
double RoutineScheduler::RealTimeNow() { return World::Current().RealTime(); }
std::uint64_t RoutineScheduler::FrameNow() { return World::Current().FrameCount(); }

// Takes over the frame and gives it a slot, the last one freed if there is any. The slot's
// generation is kept from Free, so handles to its former user stay invalid.
RoutineHandle RoutineScheduler::Register(Handle h, const Component* owner, std::uint32_t parent) {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_entries.size());
        _entries.push_back({});
    }
    // Taken after the push_back, which may have moved the entries.
    Entry& e = _entries[index];
    e.handle = h;
    e.owner = owner;
    e.parent = parent;
    e.live = true;
    e.running = false;
    e.stopRequested = false;
    e.counted = owner != nullptr;
    if (owner) ++owner->_routineCount;
    // StartChild reads this index from the promise to record who waits on the child.
    h.promise().selfIndex = index;
    h.promise().owner = owner;
    ++_liveCount;
    return {index, e.generation};
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Component* owner) {
    Handle h = routine.Release();
    if (!h) return {};
    const RoutineHandle rh = Register(h, owner, UINT32_MAX);
    ResumeEntry(rh.index);
    // The routine may have ended before its first wait; the handle is then already stale and
    // IsRunning says false.
    return rh;
}

RoutineHandle RoutineScheduler::StartChild(Routine routine, Routine::promise_type& parent) {
    Handle h = routine.Release();
    if (!h) return {};
    // The child takes its parent's owner, so StopAllOf on that component reaches both.
    const RoutineHandle rh = Register(h, parent.owner, parent.selfIndex);
    ResumeEntry(rh.index);
    return rh;
}

// A handle of slot 5, generation 2 fails once that routine is freed, because the slot moves on to
// generation 3 even before it is reused.
bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    return h.generation != 0 && h.index < _entries.size() && _entries[h.index].live &&
           _entries[h.index].generation == h.generation && !_entries[h.index].stopRequested;
}

// The flag lets this run twice harmlessly: StopAllOf uncounts a running routine early, and the
// later Free must not touch an owner that may be gone.
void RoutineScheduler::Uncount(Entry& e) {
    if (!e.counted) return;
    e.counted = false;
    --e.owner->_routineCount;
}

void RoutineScheduler::Free(std::uint32_t index) {
    Entry& e = _entries[index];
    if (!e.live) return;
    Uncount(e);
    Handle h = e.handle;
    e.live = false;
    e.handle = {};
    // Zero marks an empty handle, so a generation that wraps round goes to 1 instead.
    e.generation = e.generation + 1 == 0 ? 1 : e.generation + 1;
    _free.push_back(index);
    --_liveCount;
    // Comes last, because destroying the frame runs the destructors of its locals, which may call
    // back into the scheduler and must find the slot already released.
    h.destroy();
}

void RoutineScheduler::ResumeEntry(std::uint32_t index) {
    {
        Entry& e = _entries[index];
        e.running = true;
        e.handle.promise().wait = WaitKind::None;
    }
    // Copied out of the entry, which may move while the routine runs.
    Handle h = _entries[index].handle;
    h.resume();
    // The vector may have grown while the routine ran.
    Entry& e = _entries[index];
    e.running = false;
    if (!h.done() && !e.stopRequested) return;
    // Read before Free, which raises the generation and lets the slot be reused.
    const std::uint32_t parent = e.parent;
    const std::uint32_t generation = e.generation;
    const bool finished = h.done() && !e.stopRequested;
    Free(index);
    if (!finished || parent == UINT32_MAX || parent >= _entries.size()) return;
    Entry& p = _entries[parent];
    // A parent still running is the one that just started this child; its own await sees that the
    // child has ended and carries on.
    if (!p.live || p.running || p.stopRequested) return;
    auto& promise = p.handle.promise();
    // The parent must still be waiting on this very child: if it stored slot 7, generation 3, that
    // matches the generation saved above, though the slot itself is now at 4.
    if (promise.wait == WaitKind::Child && promise.child.index == index && promise.child.generation == generation)
        ResumeEntry(parent);
}

// Stops the whole tree below the routine too. A stale handle, or one already asked to stop, does
// nothing.
void RoutineScheduler::Stop(RoutineHandle h) {
    if (!IsRunning(h)) return;
    // Children first, so none is left waking a freed parent.
    for (std::uint32_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].live && _entries[i].parent == h.index) Stop({i, _entries[i].generation});
    Entry& e = _entries[h.index];
    if (e.running) {
        e.stopRequested = true; // freed when it next suspends
        return;
    }
    Free(h.index);
}

// A running routine stopped here is freed when it next suspends, which may be after its owner
// is gone: it leaves the owner's count now, so nothing reads the owner then.
void RoutineScheduler::StopAllOf(const Component* owner) {
    if (!owner || _liveCount == 0 || owner->_routineCount == 0) return;
    // The scan ends as soon as the owner's count reaches zero, so the remaining slots are not
    // visited.
    for (std::uint32_t i = 0; i < _entries.size() && owner->_routineCount > 0; ++i) {
        Entry& e = _entries[i];
        if (!e.live || e.owner != owner || !e.counted) continue;
        if (e.running) {
            e.stopRequested = true;
            Uncount(e);
        } else {
            Free(i);
        }
    }
}

void RoutineScheduler::Clear() {
    for (std::uint32_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].live && !_entries[i].running) Free(i);
}

bool RoutineScheduler::IsReady(Entry& e, double gameTime, double realTime, std::uint64_t frame) const {
    auto& p = e.handle.promise();
    switch (p.wait) {
    case WaitKind::None: return true;
    case WaitKind::Frame: return frame > p.frame;
    // Both tests must hold: a wait begun in frame 10 and due at 3.5 ends in the first frame from
    // 11 on whose time is at least 3.5.
    case WaitKind::GameTime: return frame > p.frame && gameTime >= p.until;
    case WaitKind::RealTime: return frame > p.frame && realTime >= p.until;
    case WaitKind::Until: return frame > p.frame && (!p.predicate || p.predicate());
    // There is no frame test here, so a completion set earlier in a pass can resume its waiter in
    // that same pass.
    case WaitKind::Completion: return p.completion.IsDone();
    case WaitKind::Child:
    // Neither is polled: ResumeEntry wakes the parent of a finished child, and ResumeFixed handles
    // the other.
    case WaitKind::Fixed: return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrame(double gameTime, double realTime, std::uint64_t frame) {
    // Slots appended while the pass runs lie beyond n and are first looked at in the next one.
    const std::size_t n = _entries.size();
    for (std::uint32_t i = 0; i < n; ++i) {
        Entry& e = _entries[i];
        if (!e.live || e.running || e.stopRequested) continue;
        if (IsReady(e, gameTime, realTime, frame)) ResumeEntry(i);
    }
}

void RoutineScheduler::ResumeFixed() {
    const std::size_t n = _entries.size();
    for (std::uint32_t i = 0; i < n; ++i) {
        Entry& e = _entries[i];
        // A routine that waits for a fixed update again as it is resumed here stays suspended
        // until the next call, as the loop has already reached its slot.
        if (e.live && !e.running && !e.stopRequested && e.handle.promise().wait == WaitKind::Fixed) ResumeEntry(i);
    }
}

} // namespace eng
