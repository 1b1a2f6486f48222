/*
 * Turns SDL's mouse, touch and key events into the game's input queue, with positions in drawable
 * pixels counted from the bottom left. Mouse and finger share one pointer: whichever goes down
 * first owns it until it is released. Keys are queued for the world and, unless repeated or typed
 * into a field, also passed to the gestures. SetSizes must have run before positions mean
 * anything.
 */
#include "frontend/InputMapper.h"

#include <SDL2/SDL_touch.h>

namespace frontend {

void InputMapper::SetSizes(glm::ivec2 windowPoints, glm::ivec2 drawablePixels) {
    // A window without an area keeps the last scale, which also avoids a division by zero.
    if (windowPoints.x <= 0 || windowPoints.y <= 0) return;
    _drawable = drawablePixels;
    _gestures.SetDrawable(drawablePixels);
    _pointScale = glm::vec2(drawablePixels) / glm::vec2(windowPoints);
}

// With 540x960 points drawn as 1080x1920 pixels the scale is 2, so a click at (100, 200) becomes
// (200, 1920 - 400) = (200, 1520).
glm::vec2 InputMapper::FromPoints(int x, int y) const {
    return {static_cast<float>(x) * _pointScale.x, _drawable.y - static_cast<float>(y) * _pointScale.y};
}

// SDL gives touches as fractions of the window from its top left: (0.25, 0.1) on 1080x1920 becomes
// (270, 1728).
glm::vec2 InputMapper::FromTouch(float x, float y) const { return {x * _drawable.x, (1 - y) * _drawable.y}; }

eng::Key InputMapper::MapKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_LEFT: return eng::Key::Left;
    case SDLK_RIGHT: return eng::Key::Right;
    case SDLK_UP: return eng::Key::Up;
    case SDLK_DOWN: return eng::Key::Down;
    case SDLK_a: return eng::Key::A;
    case SDLK_d: return eng::Key::D;
    case SDLK_s: return eng::Key::S;
    case SDLK_w: return eng::Key::W;
    case SDLK_SPACE: return eng::Key::Space;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return eng::Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return eng::Key::Enter;
    case SDLK_BACKSPACE: return eng::Key::Backspace;
    case SDLK_F12: return eng::Key::F12;
    default: return eng::Key::None;
    }
}

void InputMapper::BeginFrame(eng::Input& input) { _gestures.BeginFrame(input, PointerHeld()); }

InputMapper::Action InputMapper::Handle(const SDL_Event& e, eng::Input& input) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        // SDL also sends mouse events made from touches; taking them would count each touch twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || PointerHeld()) break;
        _mouseHeld = true;
        input.QueuePointerDown(FromPoints(e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION:
        // Moves pass without a button held, but not while a finger owns the pointer.
        if (e.motion.which == SDL_TOUCH_MOUSEID || _finger != NO_FINGER) break;
        input.QueuePointerMove(FromPoints(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        // Only a press that was accepted is released, so a click ignored during a touch does not
        // end that touch.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !_mouseHeld) break;
        _mouseHeld = false;
        input.QueuePointerUp(FromPoints(e.button.x, e.button.y));
        break;
    case SDL_FINGERDOWN:
        // Only the first finger down is the pointer; SDL's touches made from the mouse are the mouse.
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || PointerHeld()) break;
        _finger = e.tfinger.fingerId;
        input.QueuePointerDown(FromTouch(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        if (e.tfinger.fingerId != _finger || e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        input.QueuePointerMove(FromTouch(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERUP:
        if (e.tfinger.fingerId != _finger || e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        _finger = NO_FINGER;
        input.QueuePointerUp(FromTouch(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_KEYDOWN: {
        const eng::Key key = MapKey(e.key.keysym.sym);
        if (key == eng::Key::None) break;
        input.QueueKeyDown(key);
        if (key == eng::Key::F12) return Action::Screenshot;
        // Repeats and typing still reach the queue above, but a held key or a letter in a name
        // must not act as a gesture.
        if (e.key.repeat || _textEditing) break;
        _gestures.Queue(key);
        break;
    }
    case SDL_KEYUP: {
        const eng::Key key = MapKey(e.key.keysym.sym);
        if (key != eng::Key::None) input.QueueKeyUp(key);
        break;
    }
    case SDL_QUIT: return Action::Quit;
    default: break;
    }
    return Action::None;
}

} // namespace frontend
