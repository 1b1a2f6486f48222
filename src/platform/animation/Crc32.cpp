/*
 * Computes CRC-32 checksums a byte at a time from a 256-entry table built at compile time, and
 * turns them into signed name hashes.
 */
#include "platform/animation/Crc32.h"

#include <array>

namespace eng {

namespace {

constexpr std::uint32_t POLYNOMIAL = 0xEDB88320u;

constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) ? POLYNOMIAL ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> TABLE = MakeTable();

} // namespace

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (char ch : bytes)
        c = TABLE[(c ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (c >> 8);
    // Empty input leaves the start value untouched, so this inversion yields 0.
    return c ^ 0xFFFFFFFFu;
}

std::int32_t ShortNameHash(std::string_view name) {
    // Values from 2^31 up turn negative: 3002852555 becomes -1292114741.
    return static_cast<std::int32_t>(Crc32(name));
}

} // namespace eng
