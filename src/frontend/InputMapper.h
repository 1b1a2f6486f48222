#pragma once
#include <cstdint>

#include <SDL2/SDL_events.h>
#include <glm/glm.hpp>

#include "media/KeyGestures.h"
#include "platform/input/Input.h"

namespace frontend {

// Turns SDL events into the engine's input: touch and mouse become one primary pointer in
// drawable pixels with y up (the mouse events SDL makes up from touches are dropped, so a tap
// counts once), and keys become both key presses and the gestures a player would make: arrows
// and A/D/S/W swipe, Space taps.
class InputMapper {
public:
    static constexpr float KEY_SWIPE_SHARE = KeyGestures::KEY_SWIPE_SHARE;

    enum class Action : std::uint8_t { None, Screenshot, Quit };

    // Window size in points and the drawable size in pixels (they differ on high-DPI screens).
    void SetSizes(glm::ivec2 windowPoints, glm::ivec2 drawablePixels);
    // Feeds one event; returns what the frontend itself should do with it.
    Action Handle(const SDL_Event& event, eng::Input& input);
    // Feeds the next step of queued key gestures; call once per frame before the world steps.
    void BeginFrame(eng::Input& input);
    bool PointerHeld() const { return _mouseHeld || _finger != NO_FINGER; }
    // While a text field takes typing, letters and Space are text, not gestures.
    void SetTextEditing(bool editing) { _textEditing = editing; }

    static eng::Key MapKey(SDL_Keycode key);

private:
    static constexpr SDL_FingerID NO_FINGER = -1;
    glm::vec2 FromPoints(int x, int y) const;
    glm::vec2 FromTouch(float x, float y) const;

    glm::vec2 _pointScale{1};
    glm::vec2 _drawable{540, 960};
    bool _mouseHeld = false;
    SDL_FingerID _finger = NO_FINGER;
    bool _textEditing = false;
    KeyGestures _gestures;
};

} // namespace frontend
