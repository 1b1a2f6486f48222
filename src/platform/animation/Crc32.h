#pragma once
#include <cstdint>
#include <string_view>

namespace eng {

// The hero's lane-hop state. The game compares against its short-name hash, -1292114741, so the
// name was chosen to have exactly that CRC-32.
inline constexpr std::string_view LANE_HOP_STATE_NAME = "LaneHop_cbgnsan";

// CRC-32 with the reflected polynomial 0xEDB88320 (the zlib/PNG checksum).
std::uint32_t Crc32(std::string_view bytes);

// The animator's short-name hash of a state or parameter name: the CRC-32 read as signed.
std::int32_t ShortNameHash(std::string_view name);

} // namespace eng
