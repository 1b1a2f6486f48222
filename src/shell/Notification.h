#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
}

// Shows a one-time notice: the first menu start spawns the window and remembers it under _key.
class NotificationCreator : public eng::Component {
public:
    const eng::Prefab* _notificationWindow = nullptr;
    std::string _key = "Notification";
    void Start() override;
};

// The notice itself: scales in when it appears, scales out and removes itself on Close().
class NotificationWindow : public eng::Component {
public:
    eng::Ref<eng::GameObject> _window;
    void Start() override;
    void Close();
};
