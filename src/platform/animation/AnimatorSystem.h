#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Animator;

// Runs every live animator once per frame, after LateUpdate. Animators add and remove
// themselves; both may happen from inside an animation event, so evaluation walks slots by
// index, leaving holes behind that the next evaluation closes before it starts.
class AnimatorSystem {
public:
    AnimatorSystem();
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void Register(Animator* animator);
    void Unregister(Animator* animator);
    // dt is the frame's game time, unscaledDt its real time (for unscaled animators).
    void Evaluate(float dt, float unscaledDt);

    std::size_t Count() const { return _live; }

private:
    void Compact();

    std::vector<Animator*> _slots; // null where an animator left during an evaluation
    std::size_t _live = 0;
    bool _hasHoles = false;
};

} // namespace eng
