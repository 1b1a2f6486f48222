#pragma once
#include <deque>
#include <vector>

#include "platform/core/Prefab.h"

namespace content {

// The app shell's templates: the transition overlays, the one-time notice, the no-internet
// message, the cross-promotion window and the rewarded-video offer. Built once and kept for the
// whole program, like the other templates, so the fields that point at them stay valid; reached
// through Library::Get().Shell().
class ShellTemplates {
public:
    ShellTemplates();
    ShellTemplates(const ShellTemplates&) = delete;

    const std::vector<const eng::Prefab*>& Transitions() const { return _transitions; }
    const eng::Prefab& Notification() const { return *_notification; }
    const eng::Prefab& NoInternet() const { return *_noInternet; }
    // Shown in the menu when the save store keeps nothing (NotSavedNotice).
    const eng::Prefab& NotSaved() const { return *_notSaved; }
    const eng::Prefab& CrossPromotion() const { return *_crossPromotion; }
    // The rewarded-video offer (ShowAdWindow), spawned under the caller's canvas.
    const eng::Prefab& AdWindow() const { return *_adWindow; }

private:
    const eng::Prefab* Add(eng::Prefab prefab);

    std::deque<eng::Prefab> _prefabs;
    std::vector<const eng::Prefab*> _transitions;
    const eng::Prefab* _notification = nullptr;
    const eng::Prefab* _noInternet = nullptr;
    const eng::Prefab* _notSaved = nullptr;
    const eng::Prefab* _crossPromotion = nullptr;
    const eng::Prefab* _adWindow = nullptr;
};

} // namespace content
