#pragma once
#include <atomic>
#include <cstdint>

namespace eng {

// The game's random generator: PCG32 (XSH RR), with its own integer and real mappings, so the
// same seed gives the same draws with every compiler and standard library.
class Random {
public:
    static constexpr std::uint64_t DEFAULT_STREAM = 0xda3e39cb94b95bdbULL;
    static constexpr std::uint32_t UNIT_STEPS = (1u << 24) - 1; // 24 bits fill a float's mantissa

    explicit Random(std::uint64_t seed = 1, std::uint64_t stream = DEFAULT_STREAM) { Seed(seed, stream); }

    void Seed(std::uint64_t seed, std::uint64_t stream = DEFAULT_STREAM);
    std::uint32_t NextU32();

    // [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive]: both ends can come out.
    float Range(float minInclusive, float maxInclusive);
    // [0, 1], both ends included.
    float Value();

    // The real mappings from one 32-bit draw, public so tests can reach the ends exactly.
    static float UnitFromBits(std::uint32_t bits);
    static float RangeFromBits(float minInclusive, float maxInclusive, std::uint32_t bits);

    static Random* Current();
    static void SetCurrent(Random* random);

private:
    std::uint64_t _state = 0;
    std::uint64_t _increment = 1;

    static std::atomic<Random*> _current;
};

} // namespace eng
