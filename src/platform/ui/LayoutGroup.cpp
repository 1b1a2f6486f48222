/*
 * Places the direct children of a vertical, horizontal or grid group and keeps its scroll offset
 * inside the content. Measuring and placing visit the same children, so the scroll limit matches
 * what is laid out. The result is written into the children's rects, so arranging must come before
 * their frames are computed. It does not build on earlier positions and can be repeated.
 */
#include "platform/ui/Widgets.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/UiSystem.h"

namespace eng {

namespace {

UiSystem* CurrentUi() {
    World* w = World::CurrentOrNull();
    return w ? &w->Ui() : nullptr;
}

// The children a group lays out: direct, active, with a rect to place.
template <class F> void ForEachLaidOut(const GameObject& group, F&& f) {
    for (Transform* t : group.GetTransform().Children()) {
        GameObject& child = t->GetGameObject();
        if (!child.ActiveSelf() || child.IsDestroyPending()) continue;
        if (UiRect* r = child.GetComponent<UiRect>()) f(*r);
    }
}

} // namespace

LayoutGroup::~LayoutGroup() {
    if (UiSystem* ui = CurrentUi()) ui->Forget(*this);
}

void LayoutGroup::OnDisable() {
    // A disabled group must not stay the target or scroll group of a press in progress.
    if (UiSystem* ui = CurrentUi()) ui->Forget(*this);
}

float LayoutGroup::ContentLength() const {
    const float left = padding.x, right = padding.y, top = padding.z, bottom = padding.w;
    int count = 0;
    float sum = 0;
    const bool vertical = kind == LayoutKind::Vertical;
    ForEachLaidOut(GetGameObject(), [&](UiRect& r) {
        ++count;
        sum += vertical ? r.sizeDelta.y : r.sizeDelta.x;
    });
    switch (kind) {
    case LayoutKind::Vertical:
        // There is one gap fewer than children, and the max keeps an empty group from counting a
        // negative gap. Three children of 100 with spacing 10 and padding 5 at both ends give 330.
        return top + bottom + sum + spacing * static_cast<float>(std::max(0, count - 1));
    case LayoutKind::Horizontal:
        return left + right + sum + spacing * static_cast<float>(std::max(0, count - 1));
    case LayoutKind::Grid: {
        // A constraint of zero or less counts as one column, which also avoids dividing by zero.
        const int columns = std::max(1, constraintCount);
        // Rounds up, so a partly filled row counts: 7 children in 3 columns give 9 / 3 = 3 rows.
        const int rows = (count + columns - 1) / columns;
        return top + bottom + static_cast<float>(rows) * cellSize.y + spacing * static_cast<float>(std::max(0, rows - 1));
    }
    }
    return 0;
}

float LayoutGroup::ViewLength() const {
    const glm::vec2 size = UiFrame::Of(GetGameObject()).local.Size();
    return ScrollsVertically() ? size.y : size.x;
}

float LayoutGroup::MaxScroll() const { return std::max(0.0f, ContentLength() - ViewLength()); }

void LayoutGroup::ScrollBy(float delta) {
    scrollOffset = std::clamp(scrollOffset + delta, 0.0f, MaxScroll());
}

void LayoutGroup::Arrange() { ArrangeIn(UiFrame::Of(GetGameObject()).local.Size()); }

// Takes the size from the caller, so a tree walk that already has the frame need not climb to the
// root again.
void LayoutGroup::ArrangeIn(glm::vec2 viewSize) {
    const float left = padding.x, top = padding.z;
    const float maxScroll = std::max(0.0f, ContentLength() - (ScrollsVertically() ? viewSize.y : viewSize.x));
    // Children may have been hidden or resized since the last scroll, so the offset is clamped
    // again before it is used.
    scrollOffset = std::clamp(scrollOffset, 0.0f, maxScroll);
    const int columns = std::max(1, constraintCount);
    float cursor = 0;
    int index = 0;
    ForEachLaidOut(GetGameObject(), [&](UiRect& r) {
        // Offsets of the child's top-left corner from the group's top-left corner, y down.
        glm::vec2 at{0};
        switch (kind) {
        case LayoutKind::Vertical:
            at = {left, top + cursor - scrollOffset};
            cursor += r.sizeDelta.y + spacing;
            break;
        case LayoutKind::Horizontal:
            at = {left + cursor - scrollOffset, top};
            cursor += r.sizeDelta.x + spacing;
            break;
        case LayoutKind::Grid:
            // Set before the position below, which depends on the child's size.
            r.sizeDelta = cellSize;
            at = {left + static_cast<float>(index % columns) * (cellSize.x + spacing),
                  top + static_cast<float>(index / columns) * (cellSize.y + spacing) - scrollOffset};
            break;
        }
        // With both anchors on the group's top-left corner, the child's size is exactly its
        // sizeDelta.
        r.anchorMin = r.anchorMax = glm::vec2(0, 1);
        // Converts a y-down corner into a y-up pivot position. A 200 by 100 child with a centred
        // pivot at (10, 20) gets (110, -70).
        r.anchoredPosition = {at.x + r.pivot.x * r.sizeDelta.x, -(at.y + (1 - r.pivot.y) * r.sizeDelta.y)};
        ++index;
    });
}

} // namespace eng
