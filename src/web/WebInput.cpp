/*
 * Turns browser touch, mouse and key events into queued calls on the engine's input. Attach hands
 * `this` to the browser as user data, and the static handlers cast it back to reach the world's
 * input. Touch and mouse share one pointer: PointerHeld is true while either holds it, so the
 * other cannot start a second press. Positions depend on the scale and height that SetSizes stored
 * last. Keys go to a focused text field first, otherwise to the input and the key gestures.
 */
#include "web/WebInput.h"

#include <cstring>

#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"

namespace web {
namespace {

// A key that types one character (its name is that character: "a", "ж", " "), not "Shift" or "F5".
bool IsCharacter(const char* key) {
    // The first byte tells how long one UTF-8 character is. "ж" starts with 0xD0, so 2 bytes are
    // expected and 2 are found; "Shift" expects 1 and has 5. An empty name fails because its first
    // byte is 0.
    const auto lead = static_cast<unsigned char>(key[0]);
    const std::size_t length = std::strlen(key);
    const std::size_t expected = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
    return lead >= 0x20 && length == expected;
}

} // namespace

// The browser keeps the raw `this`, so the object must stay at its address while events can
// arrive.
void WebInput::Attach(eng::World& world, const char* canvas) {
    _world = &world;
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(canvas, this, EM_TRUE, OnMouse);
    // On the window, so a button let go outside the canvas still ends the press.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
}

void WebInput::SetSizes(glm::vec2 cssPixels, glm::ivec2 drawablePixels) {
    // An element without a size keeps the previous scale instead of dividing by zero.
    if (cssPixels.x <= 0 || cssPixels.y <= 0) return;
    _scale = glm::vec2(drawablePixels) / cssPixels;
    _height = static_cast<float>(drawablePixels.y);
    _gestures.SetDrawable(drawablePixels);
}

glm::vec2 WebInput::ToDrawable(long cssX, long cssY) const {
    // With a scale of 2 and a height of 1600, CSS (100, 50) becomes (200, 1500).
    return {static_cast<float>(cssX) * _scale.x, _height - static_cast<float>(cssY) * _scale.y};
}

eng::Key WebInput::MapKey(const char* key) {
    struct Name {
        const char* key;
        eng::Key value;
    };
    static constexpr Name NAMES[] = {
        {"ArrowLeft", eng::Key::Left}, {"ArrowRight", eng::Key::Right}, {"ArrowUp", eng::Key::Up},
        {"ArrowDown", eng::Key::Down}, {"a", eng::Key::A},              {"A", eng::Key::A},
        {"d", eng::Key::D},            {"D", eng::Key::D},              {"s", eng::Key::S},
        {"S", eng::Key::S},            {"w", eng::Key::W},              {"W", eng::Key::W},
        {" ", eng::Key::Space},        {"Escape", eng::Key::Escape},    {"Enter", eng::Key::Enter},
        {"Backspace", eng::Key::Backspace}};
    for (const Name& name : NAMES)
        if (std::strcmp(key, name.key) == 0) return name.value;
    return eng::Key::None;
}

EM_BOOL WebInput::OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    auto& in = *static_cast<WebInput*>(self);
    eng::Input& input = in._world->GetInput();
    in._interacted = true;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The event also lists fingers that did not change; only the changed ones matter.
        if (!t.isChanged) continue;
        const glm::vec2 at = in.ToDrawable(t.targetX, t.targetY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            // Only the first finger down is the pointer.
            if (in.PointerHeld()) continue;
            in._touch = t.identifier;
            input.QueuePointerDown(at);
        } else if (t.identifier == in._touch) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                input.QueuePointerMove(at);
            } else {
                // An end and a cancel both release the pointer, so a touch the system interrupts
                // does not leave it held.
                in._touch = NO_TOUCH;
                input.QueuePointerUp(at);
            }
        }
    }
    // Handled here: no page scrolling or zooming, and no mouse events made up from the touch.
    return EM_TRUE;
}

EM_BOOL WebInput::OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    auto& in = *static_cast<WebInput*>(self);
    eng::Input& input = in._world->GetInput();
    const glm::vec2 at = in.ToDrawable(e->targetX, e->targetY);
    switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
        if (e->button != 0 || in.PointerHeld()) break;
        in._interacted = true;
        in._mouseHeld = true;
        input.QueuePointerDown(at);
        break;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
        // While a finger is the pointer, the mouse must not drag it elsewhere.
        if (in._touch == NO_TOUCH) input.QueuePointerMove(at);
        break;
    case EMSCRIPTEN_EVENT_MOUSEUP:
        // The window reports releases of presses that began off the canvas too; without an
        // accepted press there is nothing to release.
        if (e->button != 0 || !in._mouseHeld) break;
        in._mouseHeld = false;
        input.QueuePointerUp(at);
        break;
    default: break;
    }
    return EM_FALSE;
}

EM_BOOL WebInput::OnKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
    auto& in = *static_cast<WebInput*>(self);
    eng::Input& input = in._world->GetInput();
    in._interacted = true;
    const eng::Key key = MapKey(e->key);
    eng::InputField* field = in._world->Ui().FocusedField();
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && field) {
        // Typing into a field: a printable key is text, not a gesture.
        if (key == eng::Key::Backspace) field->Backspace();
        else if (key == eng::Key::Enter) field->EndEdit();
        else if (IsCharacter(e->key) && !e->ctrlKey && !e->metaKey) field->AppendText(e->key);
        // The field swallows each key press, even one it has no use for. Releases still go on
        // below, so a key pressed before the field took focus does not stay down.
        return EM_TRUE;
    }
    // Unmapped keys stay with the browser.
    if (key == eng::Key::None) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
        input.QueueKeyDown(key);
        // Auto-repeat queues the key again, but a held key makes one gesture.
        if (!e->repeat) in._gestures.Queue(key);
    } else {
        input.QueueKeyUp(key);
    }
    return EM_TRUE;
}

} // namespace web
