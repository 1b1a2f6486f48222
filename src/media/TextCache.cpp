#include "media/TextCache.h"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>

namespace frontend {

TextCache::TextCache(std::unique_ptr<TextFace> face) : _face(std::move(face)) {}

TextCache::~TextCache() {
    for (auto& [key, entry] : _texts) glDeleteTextures(1, &entry.text.texture);
}

int TextCache::WidestWord(const std::string& text, int pixelSize, bool bold) {
    int widest = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        if (end > start) widest = std::max(widest, _face->Width(std::string_view(text).substr(start, end - start), pixelSize, bold));
        start = end + 1;
    }
    return widest;
}

// The largest size below `pixelSize` at which the text fits `boxWidth` on one line.
int TextCache::OneLineSize(const std::string& text, int pixelSize, bool bold, int boxWidth) {
    int size = pixelSize;
    for (;;) {
        const int w = _face->Width(text, size, bold);
        if (w <= boxWidth || size <= MIN_PIXEL_SIZE) return size;
        // Widths grow about linearly with the size; the step of one pixel at least ends the search.
        size = std::max(MIN_PIXEL_SIZE, std::min(size - 1, size * boxWidth / w));
    }
}

TextCache::Text TextCache::Rasterise(const std::string& text, int pixelSize, bool bold, int boxWidth, int boxHeight,
                                     eng::TextAlign align) {
    // Two lines squeezed edge to edge into a box read worse than one smaller line.
    const bool oneLineBox = boxHeight > 0 && boxHeight * 10 < 2 * _face->LineSkip(pixelSize, bold) * 11;
    if (oneLineBox && boxWidth > 0) pixelSize = OneLineSize(text, pixelSize, bold, boxWidth);
    TextBitmap bitmap;
    for (int size = pixelSize;; size = std::max(MIN_PIXEL_SIZE, size * 7 / 8)) {
        const int w = _face->Width(text, size, bold);
        const bool wrap = boxWidth > 0 && w > boxWidth;
        // Wrapping breaks between words only: a word wider than the box makes the text smaller.
        if (wrap && size > MIN_PIXEL_SIZE && WidestWord(text, size, bold) > boxWidth) continue;
        if (wrap && boxHeight > 0 && size > MIN_PIXEL_SIZE) {
            // Wrapped lines need room: shrink while the paragraph would not fit the box.
            const int lines = (w + boxWidth - 1) / boxWidth;
            if (lines * _face->LineSkip(size, bold) > boxHeight * 11 / 10) continue;
        }
        bitmap = _face->Render(text, size, bold, wrap ? boxWidth : 0, align);
        if (bitmap.rgba.empty() || size == MIN_PIXEL_SIZE || boxHeight <= 0 || bitmap.height <= boxHeight * 11 / 10) break;
    }
    if (bitmap.rgba.empty()) return {};

    Text out;
    out.width = bitmap.width;
    out.height = bitmap.height;
    glGenTextures(1, &out.texture);
    glBindTexture(GL_TEXTURE_2D, out.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return out;
}

const TextCache::Text& TextCache::Get(std::string_view text, int pixelSize, bool bold, int boxWidth, int boxHeight,
                                      eng::TextAlign align) {
    static const Text NONE{};
    if (!Valid() || text.empty() || pixelSize <= 0) return NONE;
    pixelSize = std::max(pixelSize, MIN_PIXEL_SIZE);
    // The key reuses one buffer: the text, then the layout as fixed-width bytes, so a text shown
    // every frame costs no allocation to look up.
    _key.assign(text);
    for (const int n : {pixelSize, bold ? 1 : 0, boxWidth, boxHeight, static_cast<int>(align)})
        _key.append(reinterpret_cast<const char*>(&n), sizeof n);
    auto it = _texts.find(_key);
    if (it == _texts.end())
        it = _texts.emplace(_key, Entry{Rasterise(std::string(text), pixelSize, bold, boxWidth, boxHeight, align), 0}).first;
    it->second.lastUsed = _frame;
    return it->second.text;
}

void TextCache::EndFrame() {
    ++_frame;
    for (auto it = _texts.begin(); it != _texts.end();) {
        if (_frame - it->second.lastUsed > KEEP_UNUSED_FRAMES) {
            glDeleteTextures(1, &it->second.text.texture);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace frontend
