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

// Tells the player in the menu when progress will not be kept: the save store runs from memory
// (another copy of the game owns the save file, it cannot be written, ...). Once per application
// run: the first menu keeps this object across scene loads, and later menus' copies remove
// themselves.
class NotSavedNotice : public eng::Component {
public:
    static inline NotSavedNotice* Instance = nullptr;
    const eng::Prefab* _window = nullptr;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

// The notice itself: scales in when it appears, scales out and removes itself on Close().
class NotificationWindow : public eng::Component {
public:
    eng::Ref<eng::GameObject> _window;
    void Start() override;
    void Close();
};
