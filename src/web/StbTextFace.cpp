/*
 * Turns UTF-8 text into RGBA bitmaps with stb_truetype. Render breaks the text with Lines, sizes
 * the bitmap from Width and LineSkip, then rasterizes glyph by glyph into a coverage buffer.
 * Advance and Render walk the code points with the same kerning and advances, and must change
 * together or the measured widths will not fit what is drawn. The define places the library's
 * function bodies in this source file, and no other source file of the program may do the same.
 */
#define STB_TRUETYPE_IMPLEMENTATION
#include "web/StbTextFace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "platform/services/Log.h"

namespace frontend {
namespace {

// The next code point of UTF-8 text; a broken sequence gives U+FFFD and moves one byte on.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    // The lead byte's high bits tell how many bytes follow: 110 means one, 1110 two and 11110
    // three. A stray continuation byte matches none and gives -1. The caller must pass i below the
    // text's size.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits, 0x1F for one extra byte down to 0x07 for three.
    // For C3 A9 the lead gives 3, and 3 << 6 | 0x29 makes U+00E9.
    std::uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const std::uint8_t next = byte(i + static_cast<std::size_t>(k));
        // Steps past the lead byte alone, so a letter that follows a cut-off sequence is still
        // read as itself.
        if ((next & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

bool LoadFace(const std::string& path, std::vector<unsigned char>& data, stbtt_fontinfo& info) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // stb_truetype keeps a pointer into data instead of copying it, so the vector must live,
    // unchanged, as long as info is used. The empty test comes first because the font calls read
    // the header straight away.
    return !data.empty() && stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)) != 0;
}

} // namespace

StbTextFace::StbTextFace(const std::string& folder) {
    _faces[0].loaded = LoadFace(folder + "/DejaVuSans.ttf", _faces[0].data, _faces[0].info);
    _faces[1].loaded = LoadFace(folder + "/DejaVuSans-Bold.ttf", _faces[1].data, _faces[1].info);
    // Afterwards face 0 is loaded whenever either file was. Swapping vectors exchanges their
    // buffers without moving the bytes, so the pointers inside each info remain valid.
    if (!_faces[0].loaded && _faces[1].loaded) std::swap(_faces[0], _faces[1]);
    if (!_faces[0].loaded) eng::Debug::LogError("text: DejaVu Sans not found in " + folder + "; labels will not be drawn");
}

float StbTextFace::Advance(Face& face, float scale, std::string_view text) {
    float x = 0;
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::uint32_t cp = NextCodePoint(text, i);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&face.info, static_cast<int>(cp), &advance, &bearing);
        // Kerning belongs to the gap before this character, so it is added ahead of the
        // character's advance. The first character has no predecessor and gets none.
        if (previous) x += scale * static_cast<float>(stbtt_GetCodepointKernAdvance(&face.info, static_cast<int>(previous), static_cast<int>(cp)));
        x += scale * static_cast<float>(advance);
        previous = cp;
    }
    return x;
}

int StbTextFace::Width(std::string_view text, int pixelSize, bool bold) {
    if (!Valid()) return 0;
    Face& face = FaceFor(bold);
    // Rounds up so that a fractional end still has a pixel: 12.1 gives 13.
    return static_cast<int>(std::ceil(Advance(face, stbtt_ScaleForMappingEmToPixels(&face.info, static_cast<float>(pixelSize)), text)));
}

int StbTextFace::LineSkip(int pixelSize, bool bold) {
    if (!Valid()) return pixelSize;
    Face& face = FaceFor(bold);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face.info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForMappingEmToPixels(&face.info, static_cast<float>(pixelSize));
    // The descent is negative in stb_truetype, so subtracting it adds to the height. An ascent of
    // 1900, a descent of -480 and no gap at scale 0.01 give 23.8, rounded to 24.
    return static_cast<int>(std::lround(scale * static_cast<float>(ascent - descent + gap)));
}

// The returned views point into text, so the caller must keep that text alive while using them.
std::vector<std::string_view> StbTextFace::Lines(std::string_view text, int pixelSize, bool bold, int wrapWidth) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // The <= lets a trailing newline yield its empty last line: "a\n" gives "a" and "". Empty text
    // gives one empty line, so the result is never empty.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view paragraph = text.substr(start, end - start);
        // Greedy: as many words as fit, a word wider than the line on a line of its own.
        while (wrapWidth > 0 && Width(paragraph, pixelSize, bold) > wrapWidth) {
            std::size_t cut = std::string_view::npos;
            for (std::size_t space = paragraph.find(' '); space != std::string_view::npos; space = paragraph.find(' ', space + 1)) {
                // Measures from the start of the paragraph up to each space and keeps the last one
                // that fits. If "one two" fits and "one two three" does not, cut ends at 7 and
                // "three" remains.
                if (Width(paragraph.substr(0, space), pixelSize, bold) > wrapWidth) break;
                cut = space;
            }
            // Not even the first word fits, so it is cut at its own space and overhangs alone.
            if (cut == std::string_view::npos) cut = paragraph.find(' ');
            // A single word is left with nowhere to break, so it goes out whole below, wider than
            // wrapWidth.
            if (cut == std::string_view::npos) break;
            lines.push_back(paragraph.substr(0, cut));
            // Drops the space along with the line. At least one character goes on each pass, so
            // the loop ends.
            paragraph.remove_prefix(cut + 1);
        }
        lines.push_back(paragraph);
        start = end + 1;
    }
    return lines;
}

TextBitmap StbTextFace::Render(const std::string& text, int pixelSize, bool bold, int wrapWidth, eng::TextAlign align) {
    if (!Valid() || text.empty()) return {};
    Face& face = FaceFor(bold);
    const float scale = stbtt_ScaleForMappingEmToPixels(&face.info, static_cast<float>(pixelSize));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face.info, &ascent, &descent, &gap);
    const std::vector<std::string_view> lines = Lines(text, pixelSize, bold, wrapWidth);
    const int lineHeight = static_cast<int>(std::ceil(scale * static_cast<float>(ascent - descent)));
    const int skip = LineSkip(pixelSize, bold);
    // Starts at 1 so that text made of empty lines still gives a bitmap with some width.
    int width = 1;
    for (std::string_view line : lines) width = std::max(width, Width(line, pixelSize, bold));
    // The last line needs its own height but no gap below it: three lines of height 24 with a skip
    // of 26 take 24 + 52 = 76 rows.
    const int height = lineHeight + skip * static_cast<int>(lines.size() - 1);
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    std::vector<std::uint8_t> glyph;

    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        const int lineWidth = Width(line, pixelSize, bold);
        // Aligns within the widest line, not within wrapWidth: in a bitmap 100 wide, a line of 60
        // starts at 20 when centred and at 40 when right-aligned.
        float x = align == eng::TextAlign::Center  ? static_cast<float>(width - lineWidth) / 2
                  : align == eng::TextAlign::Right ? static_cast<float>(width - lineWidth)
                                                   : 0;
        // Glyph boxes are measured from the baseline with y growing downwards, so a letter's y0 is
        // usually negative and top lands above this row.
        const int baseline = static_cast<int>(n) * skip + static_cast<int>(std::lround(scale * static_cast<float>(ascent)));
        std::uint32_t previous = 0;
        for (std::size_t i = 0; i < line.size();) {
            const int cp = static_cast<int>(NextCodePoint(line, i));
            if (previous) x += scale * static_cast<float>(stbtt_GetCodepointKernAdvance(&face.info, static_cast<int>(previous), cp));
            int advance = 0, bearing = 0;
            stbtt_GetCodepointHMetrics(&face.info, cp, &advance, &bearing);
            // The rasterizer gets the fraction of the pen position and the whole part places the
            // bitmap: at x = 10.4 the glyph is drawn shifted by 0.4 from column 10. Dropping the
            // fraction would make the letter spacing uneven.
            const float shift = x - std::floor(x);
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetCodepointBitmapBoxSubpixel(&face.info, cp, scale, scale, shift, 0, &x0, &y0, &x1, &y1);
            const int gw = x1 - x0, gh = y1 - y0;
            // A space has an empty box, so it draws nothing and still moves the pen below.
            if (gw > 0 && gh > 0) {
                glyph.assign(static_cast<std::size_t>(gw) * static_cast<std::size_t>(gh), 0);
                stbtt_MakeCodepointBitmapSubpixel(&face.info, glyph.data(), gw, gh, gw, scale, scale, shift, 0, cp);
                // Neighbouring glyphs may overlap: the stronger coverage wins.
                const int left = static_cast<int>(std::floor(x)) + x0, top = baseline + y0;
                for (int gy = 0; gy < gh; ++gy) {
                    const int py = top + gy;
                    // A glyph may reach past its advance or start left of the pen, so pixels
                    // beyond the bitmap are dropped instead of being written outside the buffer.
                    if (py < 0 || py >= height) continue;
                    for (int gx = 0; gx < gw; ++gx) {
                        const int px = left + gx;
                        if (px < 0 || px >= width) continue;
                        std::uint8_t& out = alpha[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px)];
                        out = std::max(out, glyph[static_cast<std::size_t>(gy) * static_cast<std::size_t>(gw) + static_cast<std::size_t>(gx)]);
                    }
                }
            }
            x += scale * static_cast<float>(advance);
            previous = static_cast<std::uint32_t>(cp);
        }
    }

    TextBitmap out;
    out.width = width;
    out.height = height;
    out.rgba.resize(alpha.size() * 4);
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        // The colour is white throughout and the shape is in alpha alone, not multiplied into the
        // colour, so multiplying by another colour tints the text.
        out.rgba[i * 4] = out.rgba[i * 4 + 1] = out.rgba[i * 4 + 2] = 255;
        out.rgba[i * 4 + 3] = alpha[i];
    }
    return out;
}

} // namespace frontend
