#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/render/Renderers.h"

// Shakes the camera rig by switching its noise on for a moment.
class CameraShake : public eng::Component {
public:
    static inline CameraShake* Instance = nullptr;

    eng::Ref<eng::VirtualCamera> _camera; // set by the scene: the rig whose noise is driven
    float _amplitude = 1.5f;
    float _frequency = 2.0f;
    float _timeShake = 0.3f;

    void Awake() override;
    void OnDestroy() override;
    void StartShake();

private:
    eng::Routine Shake();
};
