/*
 * Sets the camera noise gains, waits _timeShake seconds and puts both back to 0. A second instance
 * never replaces a living first one.
 */
#include "common/CameraShake.h"

#include "platform/core/GameObject.h"

void CameraShake::Awake() {
    if (Instance && Instance != this) return;
    Instance = this;
}

void CameraShake::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CameraShake::StartShake() { StartRoutine(Shake()); }

eng::Routine CameraShake::Shake() {
    if (eng::VirtualCamera* cam = _camera.Get()) {
        cam->noise.amplitudeGain = _amplitude;
        cam->noise.frequencyGain = _frequency;
    }
    co_await eng::WaitForSeconds{_timeShake};
    // Fetched again because the camera may have gone during the wait.
    if (eng::VirtualCamera* cam = _camera.Get()) {
        cam->noise.amplitudeGain = 0;
        cam->noise.frequencyGain = 0;
    }
}
