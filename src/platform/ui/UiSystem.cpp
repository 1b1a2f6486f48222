/*
 * Arranges, hit-tests and draws the UI through one walk over the sorted root canvases, which hands
 * each active object to a visitor with its frame and clip. Later visits lie on top, so the last
 * hit wins and the draw list comes out back to front. A press is recorded on pointer down, may
 * turn into a scroll on move, and becomes a click or toggle on up. The press and the focus are
 * plain pointers to widgets, which is why widgets call Forget when they go away.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/services/Device.h"
#include "platform/ui/UiFrame.h"

namespace eng {

namespace {

// A press on a button or toggle inside a scrolling group becomes a scroll once it has travelled
// this far (canvas units), so lists of buttons can still be dragged.
constexpr float DRAG_THRESHOLD = 24;

// Without a device the window counts as reference size, giving scale 1 and no offset.
glm::vec2 WindowSize() {
    if (const Device* d = Device::Current())
        return {static_cast<float>(d->ScreenWidth()), static_cast<float>(d->ScreenHeight())};
    return {Canvas::REFERENCE_WIDTH, Canvas::REFERENCE_HEIGHT};
}

bool Eligible(const Component* c) { return c && c->IsActiveAndEnabled(); }

// The widget that would take a press on this object, if any, and whether it is interactable.
Component* WidgetOn(const GameObject& o, bool& interactable) {
    // The comma sets the out flag, then returns the widget. A disabled component lets the next
    // kind be tried, but an enabled one that is not interactable is still returned, so callers can
    // tell it from no widget.
    if (auto* b = o.GetComponent<Button>(); b && b->Enabled()) return interactable = b->interactable, b;
    if (auto* s = o.GetComponent<Slider>(); s && s->Enabled()) return interactable = s->interactable, s;
    if (auto* t = o.GetComponent<Toggle>(); t && t->Enabled()) return interactable = t->interactable, t;
    if (auto* f = o.GetComponent<InputField>(); f && f->Enabled()) return interactable = f->interactable, f;
    if (auto* g = o.GetComponent<LayoutGroup>(); g && g->Enabled() && g->scrollable) return interactable = true, g;
    return nullptr;
}

bool IsRaycastTarget(const GameObject& o) {
    // An image can take the hit without handling it, which shields whatever lies behind.
    if (const Image* img = o.GetComponent<Image>(); img && img->Enabled() && img->raycastTarget) return true;
    bool interactable = false;
    return WidgetOn(o, interactable) != nullptr;
}

} // namespace

UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

float UiSystem::CanvasScale() const {
    const glm::vec2 w = WindowSize();
    // The smaller ratio makes the whole reference area fit. A window of half the reference width
    // and full height gets scale 0.5, with a quarter of its height left free above and below.
    const float s = std::min(w.x / Canvas::REFERENCE_WIDTH, w.y / Canvas::REFERENCE_HEIGHT);
    // An empty window would give 0, and ScreenToCanvas divides by this.
    return s > 0 ? s : 1;
}

glm::vec2 UiSystem::ScreenToCanvas(glm::vec2 screen) const {
    const float s = CanvasScale();
    const glm::vec2 offset = (WindowSize() - glm::vec2(Canvas::REFERENCE_WIDTH, Canvas::REFERENCE_HEIGHT) * s) * 0.5f;
    return (screen - offset) / s;
}

glm::vec2 UiSystem::CanvasToScreen(glm::vec2 canvas) const {
    const float s = CanvasScale();
    const glm::vec2 offset = (WindowSize() - glm::vec2(Canvas::REFERENCE_WIDTH, Canvas::REFERENCE_HEIGHT) * s) * 0.5f;
    return canvas * s + offset;
}

void UiSystem::AddCanvas(Canvas& canvas) { _canvases.push_back(&canvas); }

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(_canvases, &canvas);
    // The sorted list still holds pointers from the last walk, so the canvas must leave it too.
    std::erase(_sorted, &canvas);
}

void UiSystem::Forget(const Component& widget) {
    // Losing either the target or its scroll group drops the whole press, so the release will not
    // click.
    if (_press.target == &widget || _press.scroll == &widget) _press = {};
    if (_focused == &widget) _focused = nullptr;
}

void UiSystem::SetFocus(InputField* field) {
    if (_focused == field) return;
    InputField* previous = _focused;
    // Moved before EndEdit runs, because EndEdit calls Forget on the old field, which would
    // otherwise clear the new focus.
    _focused = field;
    if (previous) previous->EndEdit();
}

// Canvases with a parent are left out, because the walk meets them as ordinary children of their
// root. Equal sort orders keep the order in which the canvases were added.
void UiSystem::SortCanvases() {
    _sorted.clear();
    for (Canvas* c : _canvases)
        if (Eligible(c) && !c->GetTransform().Parent()) _sorted.push_back(c);
    // A stable insertion sort: there are a handful of canvases, and stable_sort would allocate.
    for (std::size_t i = 1; i < _sorted.size(); ++i)
        for (std::size_t j = i; j > 0 && _sorted[j - 1]->sortOrder > _sorted[j]->sortOrder; --j)
            std::swap(_sorted[j - 1], _sorted[j]);
}

template <class Visit> void UiSystem::Walk(Visit&& visit) {
    SortCanvases();
    const UiFrame root = UiFrame::Root();
    // Indexing: a visitor may add canvases, which must not invalidate this walk.
    for (std::size_t i = 0; i < _sorted.size(); ++i) {
        GameObject& o = _sorted[i]->GetGameObject();
        visit(o, root, static_cast<const Rect*>(nullptr));
        for (Transform* t : o.GetTransform().Children()) WalkObject(t->GetGameObject(), root, nullptr, visit);
    }
}

template <class Visit>
void UiSystem::WalkObject(GameObject& o, const UiFrame& parent, const Rect* clip, Visit& visit) {
    // Returning here skips the whole subtree.
    if (!o.ActiveInHierarchy() || o.IsDestroyPending()) return;
    const UiFrame frame = UiFrame::Child(parent, o);
    visit(o, frame, clip);
    if (o.GetTransform().Children().empty()) return;
    // The clip handed to the children lives in this stack frame, so a visitor that keeps it must
    // copy the rect, not the pointer.
    Rect childClip;
    const Rect* inner = clip;
    if (LayoutGroup* g = o.GetComponent<LayoutGroup>(); g && g->Enabled()) {
        // Must run before the loop below: it writes the child rects from which the children's
        // frames are computed. The group's own frame does not depend on it.
        g->ArrangeIn(frame.local.Size());
        if (g->scrollable) {
            // Nested scrolling groups can only narrow the clip. A group that does not scroll
            // passes on the one it received.
            childClip = clip ? Intersect(*clip, frame.CanvasRect()) : frame.CanvasRect();
            inner = &childClip;
        }
    }
    for (Transform* t : o.GetTransform().Children()) WalkObject(t->GetGameObject(), frame, inner, visit);
}

// The walk arranges each enabled group as it descends, so an empty visitor is enough.
void UiSystem::ArrangeLayouts() {
    Walk([](GameObject&, const UiFrame&, const Rect*) {});
}

GameObject* UiSystem::HitTest(glm::vec2 p) {
    GameObject* hit = nullptr;
    Walk([&](GameObject& o, const UiFrame& frame, const Rect* clip) {
        // The part of a child scrolled out of its group cannot be hit, even though its rect
        // contains the point.
        if (clip && !clip->Contains(p)) return;
        if (frame.CanvasRect().Contains(p) && IsRaycastTarget(o)) hit = &o;
    });
    return hit;
}

Component* UiSystem::HandlerFor(GameObject* hit) const {
    // Climbs from the hit object, so a press on an image inside a button reaches the button. The
    // first widget found decides: one that is not interactable swallows the press instead of
    // passing it to a scrolling group further up.
    for (const Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent()) {
        bool interactable = false;
        if (Component* w = WidgetOn(t->GetGameObject(), interactable)) return interactable ? w : nullptr;
    }
    return nullptr;
}

LayoutGroup* UiSystem::ScrollAround(const GameObject& o) {
    for (const Transform* t = o.GetTransform().Parent(); t; t = t->Parent())
        if (auto* g = t->GetGameObject().GetComponent<LayoutGroup>(); g && g->Enabled() && g->scrollable) return g;
    return nullptr;
}

bool UiSystem::PointerDown(glm::vec2 screen) {
    // A new press can arrive before the last was released; the button still held goes up without a
    // click.
    EndPress();
    const glm::vec2 p = ScreenToCanvas(screen);
    Component* target = HandlerFor(HitTest(p));
    // A press anywhere but on the focused field ends its edit.
    if (_focused && target != _focused) SetFocus(nullptr);
    if (!target) return false;

    _press.target = target;
    _press.start = _press.last = p;
    if (auto* b = dynamic_cast<Button*>(target)) {
        b->SetPressed(true);
        // The group is only remembered here. The press stays a button press until PointerMove sees
        // it travel past the threshold.
        _press.scroll = ScrollAround(b->GetGameObject());
    } else if (auto* s = dynamic_cast<Slider*>(target)) {
        // A slider jumps to the pointer at once and gets no scroll group, so dragging it does not
        // scroll a list around it.
        DragSlider(*s, p);
    } else if (auto* t = dynamic_cast<Toggle*>(target)) {
        _press.scroll = ScrollAround(t->GetGameObject());
    } else if (auto* f = dynamic_cast<InputField*>(target)) {
        f->Focus();
    } else if (auto* g = dynamic_cast<LayoutGroup*>(target)) {
        _press.scroll = g;
        // A press on the group itself has no click to protect, so it scrolls from the first move.
        _press.dragging = true;
    }
    return true;
}

void UiSystem::PointerMove(glm::vec2 screen) {
    if (!_press.target) return;
    const glm::vec2 p = ScreenToCanvas(screen);
    const glm::vec2 delta = p - _press.last;
    _press.last = p;
    if (_press.dragging) {
        // The group may have been disabled since the press; the drag then continues without
        // effect.
        if (Eligible(_press.scroll)) Scroll(*_press.scroll, delta);
        return;
    }
    if (auto* s = dynamic_cast<Slider*>(_press.target)) {
        DragSlider(*s, p);
        return;
    }
    if (_press.scroll && glm::length(p - _press.start) > DRAG_THRESHOLD) {
        // The content catches up with the finger from where the press began.
        if (auto* b = dynamic_cast<Button*>(_press.target)) b->SetPressed(false);
        _press.dragging = true;
        // Uses the distance from the start, not the last step. With three moves of 10 along a
        // line, nothing scrolls at 10 or 20, and at 30 the full 30 is applied.
        if (Eligible(_press.scroll)) Scroll(*_press.scroll, p - _press.start);
        return;
    }
    // The button goes up when the pointer leaves it and down again when it returns, matching what
    // a release there would do.
    if (auto* b = dynamic_cast<Button*>(_press.target))
        b->SetPressed(UiFrame::Of(b->GetGameObject()).CanvasRect().Contains(p));
}

void UiSystem::PointerUp(glm::vec2 screen) {
    if (!_press.target) return;
    const glm::vec2 p = ScreenToCanvas(screen);
    const Press press = _press;
    // Cleared before Click or SetIsOn, so whatever they set off finds no press in progress. The
    // rest works on the copy.
    _press = {};
    if (press.dragging) return;
    // Measured now, not at the press, since the widget may have moved or been scaled. Sliders need
    // nothing here, as they followed the pointer on down and move.
    const bool inside = UiFrame::Of(press.target->GetGameObject()).CanvasRect().Contains(p);
    if (auto* b = dynamic_cast<Button*>(press.target)) {
        b->SetPressed(false);
        if (inside) b->Click();
    } else if (auto* t = dynamic_cast<Toggle*>(press.target)) {
        // Checked again because the toggle may have been disabled while it was held.
        if (inside && t->interactable && t->IsActiveAndEnabled()) t->SetIsOn(!t->IsOn());
    }
}

void UiSystem::EndPress() {
    if (auto* b = dynamic_cast<Button*>(_press.target)) b->SetPressed(false);
    _press = {};
}

void UiSystem::DragSlider(Slider& slider, glm::vec2 p) {
    if (!slider.interactable || !slider.IsActiveAndEnabled()) return;
    const Rect r = UiFrame::Of(slider.GetGameObject()).CanvasRect();
    const float width = r.Size().x;
    // With the slider's rect from 100 to 300 and the pointer at 150, the fraction is 0.25. A
    // slider scaled to zero width gives 0 instead of dividing by zero.
    slider.SetNormalizedValue(width > 0 ? (p.x - r.min.x) / width : 0);
}

void UiSystem::Scroll(LayoutGroup& group, glm::vec2 delta) {
    // Content follows the finger: dragging up reveals what is below, dragging left what is right.
    const glm::vec2 scale = UiFrame::Of(group.GetGameObject()).scale;
    if (group.ScrollsVertically()) {
        // The offset is in the group's own units: at scale 0.5, a drag of 10 canvas units scrolls
        // by 20. A group scaled to zero ignores the drag.
        if (scale.y != 0) group.ScrollBy(delta.y / scale.y);
    } else if (scale.x != 0) {
        // Negated because the offset grows as content moves left, while a drag to the left has a
        // negative x.
        group.ScrollBy(-delta.x / scale.x);
    }
}

void UiSystem::CollectDrawList(std::vector<UiDrawItem>& out) {
    out.clear();
    Walk([&](GameObject& o, const UiFrame& frame, const Rect* clip) {
        const Rect rect = frame.CanvasRect();
        // Partly visible objects stay in the list and carry the clip rect for cutting.
        if (clip && !Overlaps(rect, *clip)) return;
        UiDrawItem base;
        base.object = &o;
        base.rect = rect;
        if (clip) {
            base.clipped = true;
            base.clip = *clip;
        }
        bool interactable = true;
        if (Component* w = WidgetOn(o, interactable)) {
            base.interactable = interactable;
            // A button keeps its own flag, which drops when the pointer slides off. Other widgets
            // count as pressed while they hold the press, except scrolling groups and presses that
            // became a drag.
            if (auto* b = dynamic_cast<Button*>(w)) base.pressed = b->IsPressed();
            else base.pressed = _press.target == w && !_press.dragging && dynamic_cast<LayoutGroup*>(w) == nullptr;
        }
        auto add = [&](UiDrawKind kind) -> UiDrawItem& {
            // The reference holds only until the next add, which may move the items, so each block
            // below fills its item before another is added.
            UiDrawItem& item = out.emplace_back(base);
            item.kind = kind;
            return item;
        };
        // One object can add several items, and this fixed order puts its image beneath and its
        // label on top.
        if (const Image* img = o.GetComponent<Image>(); img && img->Enabled()) {
            UiDrawItem& item = add(UiDrawKind::Image);
            item.color = img->color;
            item.sprite = img->sprite;
            item.fill = img->fillAmount;
            item.fillMethod = img->fillMethod;
            item.shape = img->shape;
        }
        if (const Slider* s = o.GetComponent<Slider>(); s && s->Enabled()) {
            UiDrawItem& item = add(UiDrawKind::Slider);
            item.fill = s->NormalizedValue();
        }
        if (const Toggle* t = o.GetComponent<Toggle>(); t && t->Enabled()) {
            UiDrawItem& item = add(UiDrawKind::Toggle);
            item.fill = t->IsOn() ? 1.0f : 0.0f;
        }
        if (const InputField* f = o.GetComponent<InputField>(); f && f->Enabled()) {
            UiDrawItem& item = add(UiDrawKind::InputField);
            item.placeholder = f->Text().empty();
            item.text = item.placeholder ? std::string_view(f->placeholder) : std::string_view(f->Text());
            item.fontSize = f->fontSize;
            item.color = f->textColor;
            item.focused = f->IsFocused();
            item.align = TextAlign::Left;
        }
        if (const Label* l = o.GetComponent<Label>(); l && l->Enabled()) {
            UiDrawItem& item = add(UiDrawKind::Label);
            item.color = l->color;
            item.text = l->text;
            item.fontSize = l->fontSize;
            item.align = l->align;
            item.bold = l->bold;
        }
    });
}

} // namespace eng
