#include "shell/AutoGraphicsQuality.h"

#include <algorithm>

#include "common/SavedSetting.h"
#include "platform/core/Time.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Tally.h"

bool AutoGraphicsQuality::BadGraphicsActive() const { return SavedInt(_badGraphicsKey, 0) == 1; }

void AutoGraphicsQuality::Awake() {
    ReportOddSwitch(PREF_KEY_AUTO_DOWNGRADED);
    if (SavedInt(PREF_KEY_AUTO_DOWNGRADED, 0) == 1) SetEnabled(false);
}

// Counts real frames in windows of checkInterval seconds; a slow window adds its length to the
// bad time and a good one pays it back.
void AutoGraphicsQuality::Update() {
    if (BadGraphicsActive()) return;
    _checkTimer += eng::Time::UnscaledDeltaTime();
    ++_framesCount;
    if (_checkTimer < checkInterval) return;
    const float fps = static_cast<float>(_framesCount) / _checkTimer;
    if (fps < minFps)
        _badFpsTime += _checkTimer;
    else
        _badFpsTime = std::max(0.0f, _badFpsTime - _checkTimer);
    if (_badFpsTime >= lowFpsDurationToTrigger) SwitchToLowGraphicsOnce();
    _checkTimer = 0;
    _framesCount = 0;
}

// The settings' own low-graphics switch is left alone: the panel still shows it off.
void AutoGraphicsQuality::SwitchToLowGraphicsOnce() {
    if (eng::Device* device = eng::Device::Current()) device->SetQualityLevel(DROPPED_QUALITY);
    eng::Prefs::SetInt(PREF_KEY_AUTO_DOWNGRADED, 1);
    eng::Prefs::Flush();
    eng::Debug::Log("AutoGraphicsQuality: the frame rate stayed low; graphics quality dropped to 0");
    eng::Tally::Count("shell.autographics.drop");
    SetEnabled(false);
}
