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

    // The one clock rule of every timer (fixed steps, tweens, delayed actions, timed calls,
    // routines): a wait of d seconds is over on the step or frame at which d seconds have passed,
    // within a nanosecond and a few single-precision roundings of d (0.1f is 0.100000001).
    static constexpr double Slack(double seconds) { return 1e-9 + 2.5e-7 * (seconds < 0 ? -seconds : seconds); }
    static constexpr bool Passed(double elapsed, double seconds) { return elapsed + Slack(seconds) >= seconds; }
    // The clock reading from which a wait of `seconds` begun at `now` is over.
    static constexpr double DueAt(double now, double seconds) { return now + seconds - Slack(seconds); }
};

} // namespace eng
