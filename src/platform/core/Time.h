#pragma once
#include <cstdint>

namespace eng {

// Clocks of the running world: scaled game time, real time, the fixed step and the frame count.
class Time {
public:
    static constexpr float FIXED_DELTA = 0.02f;
    static constexpr float MAX_DELTA = 1.0f / 3.0f;

    static float DeltaTime();         // scaled; the fixed step inside FixedUpdate
    static float UnscaledDeltaTime(); // real
    static float FixedDeltaTime() { return FIXED_DELTA; }
    static double GameTime();         // scaled seconds since the world started
    static double RealTime();         // real seconds since the world started
    static float TimeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
};

} // namespace eng
