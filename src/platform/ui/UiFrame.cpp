/*
 * Turns anchors, pivots and transforms into a rect plus a map to canvas units. Each frame is built
 * from its parent's, so a single object's frame is found by recursing up to the root, while a tree
 * walk can pass frames down.
 */
#include "platform/ui/UiFrame.h"

#include "platform/core/GameObject.h"

namespace eng {

UiFrame UiFrame::Child(const UiFrame& parent, const GameObject& child) {
    const Transform& t = child.GetTransform();
    const glm::vec2 offset(t.LocalPosition());
    const glm::vec2 scale(t.LocalScale());
    UiFrame f;
    glm::vec2 pivotPos;
    if (const UiRect* r = child.GetComponent<UiRect>()) {
        const Rect& p = parent.local;
        const glm::vec2 anchorMin = p.min + r->anchorMin * p.Size();
        const glm::vec2 anchorMax = p.min + r->anchorMax * p.Size();
        // Stretched anchors add the span between them: 0 to 1 across 1000 units with a sizeDelta
        // of -100 gives 900.
        const glm::vec2 size = anchorMax - anchorMin + r->sizeDelta;
        // The anchored position is measured from the anchors' point under the pivot.
        pivotPos = anchorMin + (anchorMax - anchorMin) * r->pivot + r->anchoredPosition + offset;
        f.local.min = pivotPos - size * r->pivot;
        f.local.max = f.local.min + size;
    } else {
        // Without a UiRect the object takes its parent's rect, moved by its local position and
        // scaled about the centre.
        f.local = {parent.local.min + offset, parent.local.max + offset};
        pivotPos = f.local.Center();
    }
    // Scaling about the pivot: canvas = parent(pivot + scale * (x - pivot)).
    f.origin = parent.origin + parent.scale * pivotPos * (glm::vec2(1) - scale);
    // With an unscaled parent, a pivot at 100 and scale 0.5, the origin is 50, so the pivot still
    // maps to 50 + 0.5 * 100 = 100.
    f.scale = parent.scale * scale;
    return f;
}

UiFrame UiFrame::Of(const GameObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    if (!parent) return object.GetComponent<Canvas>() ? Root() : Child(Root(), object);
    return Child(Of(parent->GetGameObject()), object);
}

Rect Intersect(const Rect& a, const Rect& b) {
    Rect r{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    // Rects that do not meet give an empty rect instead of an inverted one: 0..10 and 20..30
    // become 20..20.
    r.max = glm::max(r.max, r.min);
    return r;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

} // namespace eng
