/*
 * Buffers pointer and key events, then turns them into per-frame state. The Queue calls only
 * append; BeginFrame replays the queue in arrival order, offering each pointer press to the UI
 * before the game sees it.
 */
#include "platform/input/Input.h"

#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"

namespace eng {

void Input::QueuePointerDown(glm::vec2 p) { _queue.push_back({EventKind::PointerDown, p, Key::None}); }
void Input::QueuePointerMove(glm::vec2 p) { _queue.push_back({EventKind::PointerMove, p, Key::None}); }
void Input::QueuePointerUp(glm::vec2 p) { _queue.push_back({EventKind::PointerUp, p, Key::None}); }
void Input::QueueKeyDown(Key k) { _queue.push_back({EventKind::KeyDown, {}, k}); }
void Input::QueueKeyUp(Key k) { _queue.push_back({EventKind::KeyUp, {}, k}); }

void Input::BeginFrame(UiSystem& ui) {
    // Edge flags last one frame, while held flags carry over. A key not yet held that goes down
    // and up within one batch ends with both edges set and held false.
    _downThisFrame = false;
    _upThisFrame = false;
    _keyDown.fill(false);
    _keyUp.fill(false);
    for (const Event& e : _queue) {
        const auto k = static_cast<std::size_t>(e.key);
        switch (e.kind) {
        case EventKind::PointerDown:
            _position = e.position;
            // A press the UI takes sets no game flags; the moves and release that follow go to the
            // UI instead.
            if (ui.PointerDown(e.position)) {
                _capturedByUi = true;
            } else {
                _capturedByUi = false;
                _downThisFrame = true;
                _held = true;
            }
            break;
        case EventKind::PointerMove:
            _position = e.position;
            if (_capturedByUi) ui.PointerMove(e.position);
            break;
        case EventKind::PointerUp:
            _position = e.position;
            if (_capturedByUi) {
                ui.PointerUp(e.position);
                _capturedByUi = false;
            } else if (_held) {
                _held = false;
                _upThisFrame = true;
            }
            break;
        case EventKind::KeyDown:
            // Repeated downs of a held key raise no new edge.
            if (!_keyHeld[k]) _keyDown[k] = true;
            _keyHeld[k] = true;
            break;
        case EventKind::KeyUp:
            if (_keyHeld[k]) _keyUp[k] = true;
            _keyHeld[k] = false;
            break;
        }
    }
    _queue.clear();
}

Input& Input::Current() { return World::Current().GetInput(); }

} // namespace eng
