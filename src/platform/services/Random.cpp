/*
 * Produces 32-bit draws from a 64-bit state and maps them to integers and floats. Every draw goes
 * through NextU32(), so results depend on the seed, the stream and the order of calls. The
 * generator itself takes no lock; only the current pointer is atomic.
 */
#include "platform/services/Random.h"

#include <algorithm>

namespace eng {

std::atomic<Random*> Random::_current{nullptr};

void Random::Seed(std::uint64_t seed, std::uint64_t stream) {
    _state = 0;
    // The increment must be odd for the state to run through its full period; the shift drops the
    // stream's top bit.
    _increment = (stream << 1u) | 1u;
    NextU32();
    _state += seed;
    NextU32();
}

std::uint32_t Random::NextU32() {
    const std::uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
    return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range uses up no draw, so the sequence does not move.
    if (minInclusive >= maxExclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift with rejection of the biased low part (Lemire), so every value is equally likely.
    std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span: for a span of 6 it is 4, so low parts 0 to 3 are drawn again. It
        // is below span, so the outer test skips the division for larger low parts.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextU32()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(m >> 32u));
}

float Random::UnitFromBits(std::uint32_t bits) {
    return static_cast<float>(bits >> 8u) / static_cast<float>(UNIT_STEPS);
}

float Random::RangeFromBits(float minInclusive, float maxInclusive, std::uint32_t bits) {
    const std::uint32_t step = bits >> 8u;
    if (step == UNIT_STEPS) return maxInclusive; // the interpolation below may miss it by an ulp
    const float v = minInclusive + (maxInclusive - minInclusive) * UnitFromBits(bits);
    // Ordering the ends first lets a reversed range work, as clamp needs low <= high.
    return std::clamp(v, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return RangeFromBits(minInclusive, maxInclusive, NextU32());
}

float Random::Value() {
    return UnitFromBits(NextU32());
}

Random* Random::Current() {
    return _current.load(std::memory_order_acquire);
}

void Random::SetCurrent(Random* random) {
    _current.store(random, std::memory_order_release);
}

} // namespace eng
