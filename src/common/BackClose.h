#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Function.h"
#include "platform/core/Registry.h"

namespace eng {
class Button;
class World;
}

// Marks something the phone's back button closes while it is shown: a panel, a notice, a
// question, the run's pause window. Back presses `button` (its own close, stay or back button),
// or runs `onBack` where there is none. The one on top goes first: on the highest canvas, and of
// those the one shown last.
class BackClose : public eng::Component {
public:
    eng::Ref<eng::Button> button;
    eng::Action onBack;
    // Back takes one step of a window that stays up until its last step closes it: the next
    // Back goes to it again rather than below.
    bool steps = false;

    // Closes the top one of the world; false when nothing that Back closes is shown.
    static bool CloseTop(const eng::World& world);
    static BackClose* Top(const eng::World& world);

    void OnEnable() override;

private:
    bool CanClose() const;

    static inline std::uint64_t _shownCount = 0;
    std::uint64_t _shownAt = 0;
    // Closed by Back and still on screen while it scales or slides out: the next Back goes below.
    bool _closing = false;
};
