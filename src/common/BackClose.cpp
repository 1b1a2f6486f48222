#include "common/BackClose.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"

void BackClose::OnEnable() {
    _shownAt = ++_shownCount;
    _closing = false;
}

bool BackClose::CanClose() const {
    if (_closing || !IsActiveAndEnabled()) return false;
    if (const eng::Button* b = button.Get()) return b->interactable && b->IsActiveAndEnabled();
    return static_cast<bool>(onBack);
}

namespace {

// The sort order of the canvas an object is drawn on: a higher one is drawn over a lower one.
int CanvasOrder(const eng::GameObject& object) {
    const eng::Transform* t = &object.GetTransform();
    while (t->Parent()) t = t->Parent();
    const eng::Canvas* canvas = t->GetGameObject().GetComponent<eng::Canvas>();
    return canvas ? canvas->sortOrder : 0;
}

} // namespace

// On top is what is drawn over the rest: the higher canvas first, then the one shown last.
BackClose* BackClose::Top(const eng::World& world) {
    std::vector<BackClose*> shown;
    world.FindObjectsOfType(shown);
    BackClose* top = nullptr;
    int topOrder = 0;
    for (BackClose* b : shown) {
        if (!b->CanClose()) continue;
        const int order = CanvasOrder(b->GetGameObject());
        if (!top || order > topOrder || (order == topOrder && b->_shownAt > top->_shownAt)) {
            top = b;
            topOrder = order;
        }
    }
    return top;
}

bool BackClose::CloseTop(const eng::World& world) {
    BackClose* top = Top(world);
    if (!top) return false;
    top->_closing = !top->steps;
    if (eng::Button* b = top->button.Get()) return b->Click();
    const eng::Action action = top->onBack;
    action();
    return true;
}
