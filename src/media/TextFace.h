#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Widgets.h"

namespace frontend {

// White text on a clear ground, 8-bit RGBA, rows from the top.
struct TextBitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// The font library under the text cache (SDL_ttf on the desktop, stb_truetype in the browser),
// both over DejaVu Sans, which covers Latin and Cyrillic. Sizes and widths are pixels.
class TextFace {
public:
    virtual ~TextFace() = default;
    // False when no font could be loaded; nothing is drawn then.
    virtual bool Valid() const = 0;
    // The width of `text` set on one line.
    virtual int Width(std::string_view text, int pixelSize, bool bold) = 0;
    // The distance from one line's baseline to the next.
    virtual int LineSkip(int pixelSize, bool bold) = 0;
    // The text on one line, or wrapped between words to `wrapWidth` when it is above 0, wrapped
    // lines aligned as `align` says; an empty bitmap when it cannot be drawn.
    virtual TextBitmap Render(const std::string& text, int pixelSize, bool bold, int wrapWidth, eng::TextAlign align) = 0;
};

} // namespace frontend
