#pragma once
#include <string>

#include "platform/core/Component.h"

// Drops the graphics quality once, for good, when the frame rate stays low for several seconds.
class AutoGraphicsQuality : public eng::Component {
public:
    static constexpr const char* PREF_KEY_AUTO_DOWNGRADED = "AutoGraphicsQuality_Done";
    static constexpr int DROPPED_QUALITY = 0;

    float minFps = 40;
    float lowFpsDurationToTrigger = 5;
    float checkInterval = 1;
    std::string _badGraphicsKey = "BadGraphics";

    bool BadGraphicsActive() const;
    float BadFpsTime() const { return _badFpsTime; }

    void Awake() override;
    void Update() override;

private:
    void SwitchToLowGraphicsOnce();

    float _checkTimer = 0;
    int _framesCount = 0;
    float _badFpsTime = 0;
};
