#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace eng {

class UiSystem;

enum class Key : std::uint8_t { None, Left, Right, Up, Down, A, D, S, W, Space, Escape, Enter, Backspace, F12, COUNT };

// The primary pointer and keys as the game reads them. Back-ends (the SDL frontend, the test
// world) queue raw events; the frame latches them once, routing presses that land on an
// interactable widget to the UI instead of the game. Positions are pixels with y pointing up.
class Input {
public:
    // Feeding side
    void QueuePointerDown(glm::vec2 position);
    void QueuePointerMove(glm::vec2 position);
    void QueuePointerUp(glm::vec2 position);
    void QueueKeyDown(Key key);
    void QueueKeyUp(Key key);

    // Called by the world once per frame, before Update.
    void BeginFrame(UiSystem& ui);

    // Game side
    bool GetMouseButtonDown(int button) const { return button == 0 && _downThisFrame; }
    bool GetMouseButton(int button) const { return button == 0 && _held; }
    bool GetMouseButtonUp(int button) const { return button == 0 && _upThisFrame; }
    glm::vec2 MousePosition() const { return _position; }
    bool GetKeyDown(Key key) const { return _keyDown[static_cast<std::size_t>(key)]; }
    bool GetKey(Key key) const { return _keyHeld[static_cast<std::size_t>(key)]; }
    bool GetKeyUp(Key key) const { return _keyUp[static_cast<std::size_t>(key)]; }
    // The pointer is pressing a widget, not the game.
    bool PointerCapturedByUi() const { return _capturedByUi; }

    static Input& Current();

private:
    enum class EventKind : std::uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    struct Event {
        EventKind kind;
        glm::vec2 position;
        Key key;
    };
    std::vector<Event> _queue;
    glm::vec2 _position{0};
    bool _downThisFrame = false;
    bool _upThisFrame = false;
    bool _held = false;
    bool _capturedByUi = false;
    std::array<bool, static_cast<std::size_t>(Key::COUNT)> _keyDown{};
    std::array<bool, static_cast<std::size_t>(Key::COUNT)> _keyHeld{};
    std::array<bool, static_cast<std::size_t>(Key::COUNT)> _keyUp{};
};

} // namespace eng
