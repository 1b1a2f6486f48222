/*
 * Keeps a table of animator pointers and steps the animators in it on each Evaluate call. Every
 * registered animator stores its own slot index, which lets Unregister empty its entry without a
 * search. Evaluate closes the holes left earlier and then walks the table, so a registered
 * animator changes slot only in Compact.
 */
#include "platform/animation/AnimatorSystem.h"

#include "platform/animation/Animator.h"
#include "platform/core/World.h"

namespace eng {

AnimatorSystem::AnimatorSystem() = default;

AnimatorSystem::~AnimatorSystem() {
    for (Animator* a : _slots)
        if (a) a->_system = nullptr;
}

void AnimatorSystem::Register(Animator* animator) {
    animator->_system = this;
    animator->_systemSlot = _slots.size();
    _slots.push_back(animator);
    ++_live;
}

void AnimatorSystem::Unregister(Animator* animator) {
    const std::size_t slot = animator->_systemSlot;
    // After a first removal the slot no longer holds this animator, so unregistering twice leaves
    // _live alone.
    if (slot >= _slots.size() || _slots[slot] != animator) return;
    _slots[slot] = nullptr;
    animator->_system = nullptr;
    --_live;
    _hasHoles = true;
}

void AnimatorSystem::Evaluate(float dt, float unscaledDt) {
    World* world = World::CurrentOrNull();
    const std::uint64_t frame = world ? world->FrameCount() : 0;
    if (_hasHoles) Compact();
    // Animators registered during this evaluation land past the snapshot and wait a frame, as
    // do those created earlier in this frame (by their creation frame).
    const std::size_t count = _slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* a = _slots[i];
        if (!a || (world && a->_createdFrame == frame)) continue;
        a->Evaluate(dt, unscaledDt);
    }
}

void AnimatorSystem::Compact() {
    std::size_t out = 0;
    // Order is preserved: [A, null, C] becomes [A, C], and C's stored slot goes from 2 to 1.
    for (Animator* a : _slots) {
        if (!a) continue;
        a->_systemSlot = out;
        _slots[out++] = a;
    }
    _slots.resize(out);
    _hasHoles = false;
}

} // namespace eng
