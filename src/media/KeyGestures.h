#pragma once
#include <cstdint>
#include <deque>

#include <glm/glm.hpp>

#include "platform/input/Input.h"

namespace frontend {

// The gestures a player would make for a key: arrows and A/D/S/W swipe from the screen's centre,
// Space taps it. Each gesture is fed to the engine's input a step per frame, as a finger would.
class KeyGestures {
public:
    static constexpr float KEY_SWIPE_SHARE = 0.12f; // a key swipe's length as a share of the height

    void SetDrawable(glm::vec2 drawablePixels) { _drawable = drawablePixels; }
    // Queues the key's gesture; false for a key that makes none.
    bool Queue(eng::Key key);
    // Feeds the next step; call once per frame before the world steps. A real pointer in use
    // (`pointerHeld`) takes precedence: the gesture waits for it to let go.
    void BeginFrame(eng::Input& input, bool pointerHeld);

private:
    struct Step {
        enum Kind : std::uint8_t { Down, Move, Up } kind;
        glm::vec2 position;
    };
    void Swipe(glm::vec2 direction);
    void Tap();

    glm::vec2 _drawable{540, 960};
    std::deque<Step> _steps;
};

} // namespace frontend
