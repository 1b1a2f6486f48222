#pragma once
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/Widgets.h"

namespace eng {

class GameObject;
struct UiFrame;

enum class UiDrawKind : unsigned char { Image, Label, Slider, Toggle, InputField };

// One thing for the frontend to draw, in canvas units. Strings view the widgets' own text and
// stay valid until the scene changes them.
struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Image;
    const GameObject* object = nullptr;
    Rect rect;
    bool clipped = false; // inside a scrolling group: draw only within `clip`
    Rect clip;
    glm::vec4 color{1};
    std::string_view sprite;
    float fill = 1; // image fill amount; slider normalised value; toggle 1 when on
    FillMethod fillMethod = FillMethod::None;
    ImageShape shape = ImageShape::Rect;
    std::string_view text; // label text; input field text, or its placeholder when empty
    float fontSize = 0;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool placeholder = false;
    bool focused = false;
    // Look of the button, slider, toggle or input field on the same object, if any.
    bool pressed = false;
    bool interactable = true;
};

// Routes the pointer to widgets and lists what to draw. Widgets report when they are disabled or
// destroyed, so no press or focus outlives them.
//
// Screen to canvas: the canvas keeps its 1080 x 1920 aspect and is fitted into the window,
// scale = min(width / 1080, height / 1920), centred, the leftover band split evenly between both
// sides (letterboxing). For every portrait window at least as tall as 9:16 that is exactly
// scale = width / 1080; a phone taller than that gets empty bands above and below the canvas.
// Window pixels and canvas units both have y up from the bottom-left.
//
// A press goes to the topmost raycast target under it (drawn last: canvases by sort order, then
// hierarchy pre-order; images with raycastTarget and the widgets themselves are targets, and
// content of a scrolling group counts only inside the group). From there it bubbles up to the
// first object with an enabled widget: an interactable one takes the press; a non-interactable
// one, or none at all, lets the press fall through to the game.
class UiSystem {
public:
    UiSystem();
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Returns true when an interactable widget took the press.
    bool PointerDown(glm::vec2 screen);
    void PointerMove(glm::vec2 screen);
    void PointerUp(glm::vec2 screen);

    glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvas) const;
    float CanvasScale() const;

    // Arranges every active layout group, parents before children; drawing does this itself.
    void ArrangeLayouts();
    // Clears `out` and fills it in draw order; keeps its capacity, so steady frames reuse it.
    void CollectDrawList(std::vector<UiDrawItem>& out);

    // The widget holding the current press, if any (a button, slider, toggle, input field or
    // scrolling layout group).
    const Component* PressTarget() const { return _press.target; }
    InputField* FocusedField() const { return _focused; }

    // Registration, called by the widgets themselves.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // The widget was disabled, deactivated or destroyed: drop its press and focus.
    void Forget(const Component& widget);
    // Moves the focus; the previously focused field ends its edit.
    void SetFocus(InputField* field);

private:
    struct Press {
        Component* target = nullptr;
        LayoutGroup* scroll = nullptr; // scrolling group around the target, for drags
        glm::vec2 start{0};
        glm::vec2 last{0};
        bool dragging = false; // the press turned into a scroll of `scroll`
    };
    template <class Visit> void Walk(Visit&& visit);
    template <class Visit> void WalkObject(GameObject& object, const UiFrame& parent, const Rect* clip, Visit& visit);
    void SortCanvases();
    GameObject* HitTest(glm::vec2 canvas);
    Component* HandlerFor(GameObject* hit) const;
    static LayoutGroup* ScrollAround(const GameObject& object);
    void DragSlider(Slider& slider, glm::vec2 canvas);
    void Scroll(LayoutGroup& group, glm::vec2 canvasDelta);
    void EndPress();

    std::vector<Canvas*> _canvases;
    std::vector<Canvas*> _sorted;
    Press _press;
    InputField* _focused = nullptr;
};

} // namespace eng
