/*
 * Checks eng::Evaluate in two ways: against sample points of known curves, and against rules that
 * hold across curves, such as fixed ends, clamping and the size of the Back overshoot. The samples
 * are table rows fed to one parameterised test, so a new curve needs just another row.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/case_names.h"
#include "platform/tweens/Ease.h"

namespace {

using eng::Ease;

struct EaseCase {
    Ease ease;
    float t;
    // For InBack at 0.5 this is 2.70158 * 0.125 - 1.70158 * 0.25 = -0.0876975; Back and Elastic
    // may leave the range 0 to 1 on the way.
    float expected;
};
void PrintTo(const EaseCase& c, std::ostream* os) { *os << "ease " << static_cast<int>(c.ease) << " at " << c.t; }

class EaseSamples : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseSamples, MatchTheStandardCurves) {
    EXPECT_NEAR(eng::Evaluate(GetParam().ease, GetParam().t), GetParam().expected, 1e-4f);
}

// Reference values worked out by hand from the usual closed forms (Back overshoot 1.70158).
INSTANTIATE_TEST_SUITE_P(
    Tweens, EaseSamples,
    ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InSine, 0.5f, 0.2928932f},
                      EaseCase{Ease::OutSine, 0.5f, 0.7071068f}, EaseCase{Ease::InOutSine, 0.25f, 0.1464466f},
                      EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                      EaseCase{Ease::OutQuad, 0.25f, 0.4375f}, EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                      EaseCase{Ease::InOutQuad, 0.75f, 0.875f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
                      EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
                      EaseCase{Ease::InOutCubic, 0.75f, 0.9375f}, EaseCase{Ease::InBack, 0.5f, -0.0876975f},
                      EaseCase{Ease::OutBack, 0.5f, 1.0876975f}, EaseCase{Ease::InOutBack, 0.25f, -0.0996818f},
                      EaseCase{Ease::InOutBack, 0.75f, 1.0996818f}, EaseCase{Ease::InElastic, 0.5f, -0.0156250f},
                      EaseCase{Ease::OutElastic, 0.5f, 1.0156250f}, EaseCase{Ease::OutElastic, 0.1f, 1.25f},
                      EaseCase{Ease::OutBounce, 0.5f, 0.765625f}, EaseCase{Ease::OutBounce, 0.2f, 0.3025f},
                      EaseCase{Ease::OutBounce, 0.9f, 0.988125f}), casenames::ByPrint());

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOneAndClampsOutside) {
    // Walks the enum by number up to Flash, so an ease placed after Flash would not be tested.
    for (int e = 0; e <= static_cast<int>(Ease::Flash); ++e) {
        const auto ease = static_cast<Ease>(e);
        SCOPED_TRACE(e);
        // Exact comparison on purpose: a tween has to end precisely on its target, not merely
        // close to it.
        EXPECT_EQ(eng::Evaluate(ease, 0), 0);
        EXPECT_EQ(eng::Evaluate(ease, 1), 1);
        EXPECT_EQ(eng::Evaluate(ease, -0.5f), 0);
        EXPECT_EQ(eng::Evaluate(ease, 1.5f), 1);
    }
}

TEST(Ease, BackOvershootsOnlyOnItsSide) {
    // Both start on the far side of what is sought, so the first samples replace them.
    float lowest = 1;
    float highest = 0;
    for (int i = 1; i < 100; ++i) {
        lowest = std::min(lowest, eng::Evaluate(Ease::InBack, static_cast<float>(i) / 100));
        highest = std::max(highest, eng::Evaluate(Ease::OutBack, static_cast<float>(i) / 100));
    }
    // The classic 10% overshoot of s = 1.70158.
    EXPECT_NEAR(lowest, -0.1f, 2e-3f);
    // InBack is lowest near t = 0.42 and OutBack, its mirror image, highest near 0.58. Steps of
    // 0.01 come close enough to both for this tolerance.
    EXPECT_NEAR(highest, 1.1f, 2e-3f);
}

} // namespace
