/*
 * Maps linear tween progress to eased progress with one closed formula per curve. Evaluate pins
 * both ends first and then picks the formula; OutBounce is split off because it consists of
 * several pieces. No state is kept, so the same input gives the same result.
 */
#include "platform/tweens/Ease.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {
constexpr float BACK = 1.70158f;
constexpr float BACK_IN_OUT = BACK * 1.525f;
constexpr float PI = std::numbers::pi_v<float>;
// One full swing takes 0.3 of the tween: 10 * 0.3 * 2π / 3 is 2π.
constexpr float ELASTIC_PERIOD = 2 * PI / 3;

// Four parabolas of equal steepness, each shifted to its own low point. The first reaches 1 at t =
// 1 / 2.75; the second dips to 0.75 at t = 1.5 / 2.75, and the later dips are shallower.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
} // namespace

float Evaluate(Ease ease, float t) {
    // Pins the ends exactly. OutElastic would give about 1.0005 at t = 1, and Flash would already
    // be at its end at t = 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * PI / 2);
    case Ease::OutSine: return std::sin(t * PI / 2);
    case Ease::InOutSine: return -(std::cos(PI * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    // The halves meet at t = 0.5, where both give 0.5.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
        const float u = 1 - t;
        return 1 - u * u * u;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4 * t * t * t;
        const float u = 2 - 2 * t;
        return 1 - u * u * u / 2;
    }
    // Dips below 0 before it rises, to about -0.088 at t = 0.5, so callers must accept results
    // outside 0 to 1.
    case Ease::InBack: return (BACK + 1) * t * t * t - BACK * t * t;
    case Ease::OutBack: {
        const float u = t - 1;
        return 1 + (BACK + 1) * u * u * u + BACK * u * u;
    }
    case Ease::InOutBack: {
        const float u = 2 * t;
        if (t < 0.5f) return u * u * ((BACK_IN_OUT + 1) * u - BACK_IN_OUT) / 2;
        const float v = u - 2;
        return (v * v * ((BACK_IN_OUT + 1) * v + BACK_IN_OUT) + 2) / 2;
    }
    case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * ELASTIC_PERIOD);
    case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * ELASTIC_PERIOD) + 1;
    case Ease::OutBounce: return OutBounce(t);
    // A flash is a switch: the value jumps to its end as soon as the tween runs (blinks with Yoyo loops).
    case Ease::Flash: return 1;
    }
    // Reached only by a value outside the enum, which is treated as linear.
    return t;
}

} // namespace eng
