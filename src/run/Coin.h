#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
}

// A coin on the road, or in the air for a jetpack flight.
class Coin : public eng::Component {
public:
    float _timeDelayToSpin = 0;
    bool IsJetpack = false;
    bool isMoving = false;
    eng::Ref<eng::GameObject> target;
    float speed = 50;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void GoToPlayer(eng::GameObject* pullTarget);
    void OnJetpack(bool active);

private:
    eng::Routine Spin();
    eng::Routine Flight();
    bool _subscribed = false;
};
