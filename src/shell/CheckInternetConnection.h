#pragma once
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"

// Shows the no-internet message once per creation when the device has no network.
class CheckInternetConnection : public eng::Component {
public:
    const eng::Prefab* _internetConnection = nullptr;
    void Start() override;
};
