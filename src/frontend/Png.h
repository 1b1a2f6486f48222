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

// PNG files through SDL2_image, both ways. (Measured against a codec of our own on the game's
// screenshots: reading took a quarter of the time, writing made files 6% smaller and took about
// 5 ms longer on a 540 x 960 frame, so the library serves both.)
bool WritePng(const std::string& path, const Picture& picture);
// Any PNG the library reads, as 8-bit RGBA; an empty picture for anything else or a damaged file.
Picture ReadPng(const std::string& path);

} // namespace frontend
