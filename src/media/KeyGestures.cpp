/*
 * Turns keys into pointer steps, queued whole and handed to the input one per BeginFrame: three
 * frames for a swipe, two for a tap. Gestures of several keys play one after another.
 */
#include "media/KeyGestures.h"

namespace frontend {

bool KeyGestures::Queue(eng::Key key) {
    switch (key) {
    case eng::Key::Left:
    case eng::Key::A: Swipe({-1, 0}); return true;
    case eng::Key::Right:
    case eng::Key::D: Swipe({1, 0}); return true;
    case eng::Key::Up:
    case eng::Key::W: Swipe({0, 1}); return true;
    case eng::Key::Down:
    case eng::Key::S: Swipe({0, -1}); return true;
    case eng::Key::Space: Tap(); return true;
    default: return false;
    }
}

void KeyGestures::Swipe(glm::vec2 direction) {
    const glm::vec2 centre = _drawable * 0.5f;
    // The height sets the length for sideways swipes too: at 540 x 960, Right goes from (270, 480)
    // to (385.2, 480).
    const glm::vec2 end = centre + direction * (_drawable.y * KEY_SWIPE_SHARE);
    // One step per frame: the game reads a press in one frame and the travel in the next.
    _steps.push_back({Step::Down, centre});
    _steps.push_back({Step::Move, end});
    _steps.push_back({Step::Up, end});
}

void KeyGestures::Tap() {
    const glm::vec2 centre = _drawable * 0.5f;
    _steps.push_back({Step::Down, centre});
    _steps.push_back({Step::Up, centre});
}

void KeyGestures::BeginFrame(eng::Input& input, bool pointerHeld) {
    // Only a press waits for the real pointer; a gesture already begun runs on to its release.
    if (_steps.empty() || (pointerHeld && _steps.front().kind == Step::Down)) return;
    const Step step = _steps.front();
    _steps.pop_front();
    switch (step.kind) {
    case Step::Down: input.QueuePointerDown(step.position); break;
    case Step::Move: input.QueuePointerMove(step.position); break;
    case Step::Up: input.QueuePointerUp(step.position); break;
    }
}

} // namespace frontend
