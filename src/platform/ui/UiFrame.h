#pragma once
#include <glm/glm.hpp>

#include "platform/ui/Widgets.h"

namespace eng {

class GameObject;

// Where a UI object lives: its rect in its own (unscaled) units and the map of those units to
// canvas units. The transform's scale and local position apply on top of the UiRect, so a panel
// tweened to scale 0 shrinks to its pivot and a slid panel moves, in drawing and hit tests alike.
struct UiFrame {
    Rect local{{0, 0}, {Canvas::REFERENCE_WIDTH, Canvas::REFERENCE_HEIGHT}};
    glm::vec2 origin{0};
    glm::vec2 scale{1};

    glm::vec2 ToCanvas(glm::vec2 p) const { return origin + p * scale; }
    Rect CanvasRect() const {
        const glm::vec2 a = ToCanvas(local.min), b = ToCanvas(local.max);
        return {glm::min(a, b), glm::max(a, b)};
    }

    // The full reference rect of a root canvas.
    static UiFrame Root() { return {}; }
    // The frame of `child` inside `parent`'s frame.
    static UiFrame Child(const UiFrame& parent, const GameObject& child);
    // The frame of any object, walking up to its root; objects outside a canvas are placed in
    // the reference rect as if they were under one.
    static UiFrame Of(const GameObject& object);
};

Rect Intersect(const Rect& a, const Rect& b);
bool Overlaps(const Rect& a, const Rect& b);

} // namespace eng
