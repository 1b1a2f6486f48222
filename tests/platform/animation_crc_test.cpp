/*
 * Checks eng::Crc32 against known checksums, and eng::ShortNameHash against the same 32 bits read
 * as a signed integer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "platform/animation/Crc32.h"

namespace {

struct CrcCase {
    std::string_view text;
    std::uint32_t crc;
};

TEST(AnimationCrc, MatchesTheStandardChecksum) {
    const CrcCase cases[] = {
        {"", 0x00000000u},
        {"123456789", 0xCBF43926u},
        {"Run", 1748754976u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
    };
    for (const CrcCase& c : cases)
        EXPECT_EQ(eng::Crc32(c.text), c.crc) << c.text;
}

TEST(AnimationCrc, ShortNameHashIsTheChecksumReadAsSigned) {
    EXPECT_EQ(eng::ShortNameHash("Run"), 1748754976);
    // High bit set: the signed reading is negative.
    EXPECT_EQ(eng::ShortNameHash("123456789"), static_cast<std::int32_t>(0xCBF43926u));
    EXPECT_LT(eng::ShortNameHash("123456789"), 0);
}

TEST(AnimationCrc, LaneHopStateHasTheHashTheHeroChecks) {
    // Both lines pin the same 32 bits: 0xB2FBE4CB is 3002852555 unsigned, and subtracting 2^32
    // gives -1292114741. A change to the state's name breaks both.
    EXPECT_EQ(eng::ShortNameHash(eng::LANE_HOP_STATE_NAME), -1292114741);
    EXPECT_EQ(eng::Crc32(eng::LANE_HOP_STATE_NAME), 0xB2FBE4CBu);
}

} // namespace
