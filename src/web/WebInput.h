#pragma once
#include <emscripten/html5.h>
#include <glm/glm.hpp>

#include "media/KeyGestures.h"
#include "platform/input/Input.h"

namespace eng {
class World;
}

namespace web {

// The page's touches, mouse and keys as the engine's input: the first finger down (or the left
// mouse button) is the primary pointer, in drawable pixels with y up, as the desktop gives it;
// keys press and make the desktop's key gestures (arrows and A/D/S/W swipe, Space taps).
class WebInput {
public:
    // Listens on the canvas (pointer) and the window (keys) from now on.
    void Attach(eng::World& world, const char* canvas);
    // The canvas in CSS pixels and the drawable in device pixels.
    void SetSizes(glm::vec2 cssPixels, glm::ivec2 drawablePixels);
    void BeginFrame(eng::Input& input) { _gestures.BeginFrame(input, PointerHeld()); }
    bool PointerHeld() const { return _mouseHeld || _touch != NO_TOUCH; }
    // Whether the page saw a first touch, click or key (browsers start sound only after one).
    bool Interacted() const { return _interacted; }

    static eng::Key MapKey(const char* key);

private:
    static constexpr long NO_TOUCH = -1;
    glm::vec2 ToDrawable(long cssX, long cssY) const;
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self);

    eng::World* _world = nullptr;
    frontend::KeyGestures _gestures;
    glm::vec2 _scale{1};
    float _height = 960;
    long _touch = NO_TOUCH;
    bool _mouseHeld = false;
    bool _interacted = false;
};

} // namespace web
