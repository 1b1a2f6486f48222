#pragma once
#include <string>
#include <string_view>
#include <vector>

#define STBTT_STATIC
#include <stb_truetype.h>

#include "media/TextFace.h"

namespace frontend {

// DejaVu Sans through stb_truetype, for the browser: the font files are read once from the page's
// packed files, glyphs are rasterised into each text's bitmap as it is first shown.
class StbTextFace final : public TextFace {
public:
    // `folder` holds DejaVuSans.ttf and DejaVuSans-Bold.ttf (the bold face falls back to the
    // regular one when missing).
    explicit StbTextFace(const std::string& folder);

    bool Valid() const override { return _faces[0].loaded; }
    int Width(std::string_view text, int pixelSize, bool bold) override;
    int LineSkip(int pixelSize, bool bold) override;
    TextBitmap Render(const std::string& text, int pixelSize, bool bold, int wrapWidth, eng::TextAlign align) override;

    // The text's lines once wrapped between words to `wrapWidth` (0: only at line breaks).
    std::vector<std::string_view> Lines(std::string_view text, int pixelSize, bool bold, int wrapWidth);

private:
    struct Face {
        std::vector<unsigned char> data;
        stbtt_fontinfo info{};
        bool loaded = false;
    };
    Face& FaceFor(bool bold) { return bold && _faces[1].loaded ? _faces[1] : _faces[0]; }
    float Advance(Face& face, float scale, std::string_view text);

    Face _faces[2]; // regular, bold
};

} // namespace frontend
