/*
 * Pins the generator to a known sequence and checks the ranges built on it. Integer ranges leave
 * out their upper end, while float ranges include it. Draws from seeded generators cover ordinary
 * behaviour, and the static RangeFromBits and UnitFromBits take raw 32-bit values, so the extremes
 * can be tested without waiting for a draw to hit them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "platform/services/Random.h"

namespace eng {
namespace {

TEST(Random, MatchesThePcg32ReferenceSequence) {
    Random r(42, 54);
    const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (std::uint32_t e : expected) EXPECT_EQ(r.NextU32(), e);
}

TEST(Random, SameSeedSameDrawsAndReseedingRestarts) {
    // Mixing the three kinds of draw means that a change in how much state one of them uses shifts
    // all the later values.
    auto draws = [](Random& r) {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(r.Range(0, 1000)));
            out.push_back(r.Range(-3.0f, 3.0f));
            out.push_back(r.Value());
        }
        return out;
    };
    Random a(7), b(7), c(8);
    const auto first = draws(a);
    EXPECT_EQ(first, draws(b));
    EXPECT_NE(first, draws(c));
    a.Seed(7);
    EXPECT_EQ(first, draws(a));
}

TEST(Random, IntegerRangesExcludeTheUpperEnd) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 3}, {-2, 2}, {5, 6}, {INT_MIN, INT_MIN + 3}, {INT_MAX - 3, INT_MAX}};
    Random r(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        std::set<int> seen;
        // No case holds more than four values, so 2000 draws practically surely hit each one, and
        // the set's size must equal max - min.
        for (int i = 0; i < 2000; ++i) {
            const int v = r.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(c.max) - c.min);
    }
    for (int i = 0; i < 2000; ++i) {
        // This span is 4294967295, which does not fit in an int, so the width has to be computed
        // in unsigned or wider arithmetic.
        const int v = r.Range(INT_MIN, INT_MAX);
        ASSERT_NE(v, INT_MAX);
    }
}

TEST(Random, EmptyIntegerRangeGivesItsLowerEnd) {
    Random r(1);
    EXPECT_EQ(r.Range(4, 4), 4);
    // A reversed range counts as empty and gives its first argument, not the smaller one.
    EXPECT_EQ(r.Range(9, 2), 9);
    EXPECT_EQ(r.Range(INT_MAX, INT_MAX), INT_MAX);
}

TEST(Random, RealRangesReachBothEnds) {
    struct Case {
        float min, max;
    };
    const Case cases[] = {{0.0f, 1.0f}, {0.1f, 0.7f}, {-5.5f, 2.25f}, {3.0f, 3.0f}, {2.0f, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        EXPECT_EQ(Random::RangeFromBits(c.min, c.max, 0u), c.min);
        // In float arithmetic min + (max - min) need not round back to max, so exact equality is a
        // real demand on the upper end.
        EXPECT_EQ(Random::RangeFromBits(c.min, c.max, 0xffffffffu), c.max);
        // A reversed float range is allowed and runs from 2 down to -1, so the bounds are sorted
        // before comparing.
        const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        for (std::uint32_t bits : {0x00000100u, 0x7fffffffu, 0x80000000u, 0xfffffe00u, 0x12345678u}) {
            const float v = Random::RangeFromBits(c.min, c.max, bits);
            EXPECT_GE(v, lo);
            EXPECT_LE(v, hi);
        }
    }
    EXPECT_EQ(Random::UnitFromBits(0u), 0.0f);
    EXPECT_EQ(Random::UnitFromBits(0xffffffffu), 1.0f);
    // Bits 512 short of 2^32 must still give less than 1, so the end is not reached early.
    EXPECT_LT(Random::UnitFromBits(0xfffffe00u), 1.0f);
}

TEST(Random, ValuesStayInTheUnitInterval) {
    Random r(11);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}

} // namespace
} // namespace eng
