#pragma once
#include "platform/core/Component.h"
#include "platform/core/Function.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
}

// The pop-up that offers a rewarded video: whoever spawns it hands over the reward with Init;
// watching asks the ads front for the video and closes the window whether or not one could show.
class ShowAdWindow : public eng::Component {
public:
    eng::Ref<eng::GameObject> _window;
    eng::Action _action;

    void Init(eng::Action action);
    void ShowAD();
    void Close();

private:
    bool _closing = false;
};
