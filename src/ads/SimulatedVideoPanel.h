#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
class Image;
class Label;
} // namespace eng

// The development SDK's rewarded video on screen: that SDK has no screen of its own, so while it
// reports a video playing (RewardedAdsSdk::OnScreen) this shows a full-screen panel with the
// seconds left, a progress bar and a skip button. A real SDK reports nothing and the panel stays
// hidden. Kept for the whole application, on a canvas above every scene's.
class SimulatedVideoPanel : public eng::Component {
public:
    static inline SimulatedVideoPanel* Instance = nullptr;

    eng::Ref<eng::GameObject> _panel;  // full screen; takes every press while up
    eng::Ref<eng::Label> _countdown;   // whole seconds left
    eng::Ref<eng::Image> _progress;    // fill: share of the video played

    // Bound to the panel's skip button: the video closes early and pays nothing.
    void Skip();
    // Bound to the video's picture: the SDK reports a click; the video plays on.
    void Click();
    bool Showing() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    int _shownSeconds = -1;
};
