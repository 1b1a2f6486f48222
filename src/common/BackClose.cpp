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

BackClose* BackClose::Top(const eng::World& world) {
    std::vector<BackClose*> shown;
    world.FindObjectsOfType(shown);
    BackClose* top = nullptr;
    for (BackClose* b : shown)
        if (b->CanClose() && (!top || b->_shownAt > top->_shownAt)) top = b;
    return top;
}

bool BackClose::CloseTop(const eng::World& world) {
    BackClose* top = Top(world);
    if (!top) return false;
    top->_closing = true;
    if (eng::Button* b = top->button.Get()) return b->Click();
    const eng::Action action = top->onBack;
    action();
    return true;
}
