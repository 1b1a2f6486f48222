#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace frontend {

// An 8-bit RGBA picture, rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

bool WritePng(const std::string& path, const Picture& picture);
// Reads 8-bit RGB or RGBA, non-interlaced PNG files (what WritePng and most tools write); an
// empty picture on anything else.
Picture ReadPng(const std::string& path);

} // namespace frontend
