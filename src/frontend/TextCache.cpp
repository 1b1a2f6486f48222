/*
 * Turns strings into OpenGL textures and keeps them in a map keyed by the text plus its layout.
 * Get looks the key up and on a miss has Rasterise choose a font size, render with SDL_ttf and
 * upload the result. Each hit stamps the entry with the current frame number, and EndFrame, called
 * once per frame, advances that number and deletes entries left unstamped too long. Construction,
 * Get, EndFrame and destruction all make GL calls or lead to them, so they need the GL context to
 * be current.
 */
#include "frontend/TextCache.h"

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "platform/services/Log.h"

namespace frontend {

// RUNNER_FONT_DIR is only tried first: when the file is not there, the system folders are still
// searched. The result is empty when no folder has it.
std::string TextCache::FindFont(bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::vector<std::string> folders;
    if (const char* env = std::getenv("RUNNER_FONT_DIR")) folders.emplace_back(env);
    folders.insert(folders.end(), {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                   "/usr/share/fonts/TTF", "/usr/local/share/fonts", "/Library/Fonts"});
    for (const std::string& folder : folders) {
        const std::filesystem::path path = std::filesystem::path(folder) / file;
        // The error_code overload makes an unreadable folder count as a miss instead of throwing.
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) return path.string();
    }
    return {};
}

TextCache::TextCache() {
    if (TTF_Init() != 0) {
        eng::Debug::LogError(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
        return;
    }
    _ttfStarted = true;
    _regularPath = FindFont(false);
    _boldPath = FindFont(true);
    // Either weight stands in for a missing other one. After these two lines both paths are set or
    // both are empty, which is why Valid can test the regular path alone.
    if (_boldPath.empty()) _boldPath = _regularPath;
    if (_regularPath.empty()) _regularPath = _boldPath;
    if (_regularPath.empty()) eng::Debug::LogError("text: DejaVu Sans not found; labels will not be drawn");
}

TextCache::~TextCache() {
    for (auto& [key, entry] : _texts) glDeleteTextures(1, &entry.text.texture);
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (TTF_Font* font : _fonts)
        if (font) TTF_CloseFont(font);
    if (_ttfStarted) TTF_Quit();
}

// The returned font is shared by all users of that weight: a later call with another size also
// resizes the font an earlier caller still holds. The size is recorded only when the resize
// succeeds, so a failed one is tried again on the next call. Null means the file could not be
// opened.
TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    // One face per weight, resized on demand: a face per size held megabytes of glyph caches.
    TTF_Font*& font = _fonts[bold ? 1 : 0];
    int& size = _fontSize[bold ? 1 : 0];
    if (!font) {
        font = TTF_OpenFont((bold ? _boldPath : _regularPath).c_str(), pixelSize);
        size = pixelSize;
    } else if (size != pixelSize && TTF_SetFontSize(font, pixelSize) == 0) {
        size = pixelSize;
    }
    return font;
}

namespace {

// Measures each run between spaces and line breaks by itself and returns the widest in pixels, or
// 0 when there are no words. Wrapping cannot make a paragraph narrower than this.
int WidestWord(TTF_Font* font, const std::string& text) {
    int widest = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        if (end > start) {
            int w = 0, h = 0;
            TTF_SizeUTF8(font, text.substr(start, end - start).c_str(), &w, &h);
            widest = std::max(widest, w);
        }
        start = end + 1;
    }
    return widest;
}

} // namespace

// The largest size below `pixelSize` at which the text fits `boxWidth` on one line.
int TextCache::OneLineSize(const std::string& text, int pixelSize, bool bold, int boxWidth) {
    int size = pixelSize;
    for (;;) {
        TTF_Font* font = Font(size, bold);
        int w = 0, h = 0;
        if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0 || w <= boxWidth || size <= MIN_PIXEL_SIZE) return size;
        // Widths grow about linearly with the size; the step of one pixel at least ends the search.
        size = std::max(MIN_PIXEL_SIZE, std::min(size - 1, size * boxWidth / w));
    }
}

TextCache::Text TextCache::Rasterise(const std::string& text, int pixelSize, bool bold, int boxWidth, int boxHeight,
                                     eng::TextAlign align) {
    TTF_Font* first = Font(pixelSize, bold);
    if (!first) return {};
    // Two lines squeezed edge to edge into a box read worse than one smaller line.
    const bool oneLineBox = boxHeight > 0 && boxHeight * 10 < 2 * TTF_FontLineSkip(first) * 11;
    if (oneLineBox && boxWidth > 0) pixelSize = OneLineSize(text, pixelSize, bold, boxWidth);
    SDL_Surface* surface = nullptr;
    // Each retry drops an eighth, for example 40, 35, 30, 26. At MIN_PIXEL_SIZE no check below
    // asks for another round, so the loop ends there even if the text still does not fit.
    for (int size = pixelSize;; size = std::max(MIN_PIXEL_SIZE, size * 7 / 8)) {
        TTF_Font* font = Font(size, bold);
        if (!font) return {};
        int w = 0, h = 0;
        TTF_SizeUTF8(font, text.c_str(), &w, &h);
        const bool wrap = boxWidth > 0 && w > boxWidth;
        // Wrapping breaks between words only: a word wider than the box makes the text smaller.
        if (wrap && size > MIN_PIXEL_SIZE && WidestWord(font, text) > boxWidth) continue;
        if (wrap && boxHeight > 0 && size > MIN_PIXEL_SIZE) {
            // Wrapped lines need room: shrink while the paragraph would not fit the box.
            const int lines = (w + boxWidth - 1) / boxWidth;
            if (lines * TTF_FontLineSkip(font) > boxHeight * 11 / 10) continue;
        }
        const SDL_Color white{255, 255, 255, 255};
        if (wrap) {
            TTF_SetFontWrappedAlign(font, align == eng::TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                          : align == eng::TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                           : TTF_WRAPPED_ALIGN_LEFT);
            surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(boxWidth));
        } else {
            surface = TTF_RenderUTF8_Blended(font, text.c_str(), white);
        }
        // A tenth of overrun is accepted, so a box 100 high takes a surface up to 110. A failed
        // render also leaves the loop, with a null surface.
        if (!surface || size == MIN_PIXEL_SIZE || boxHeight <= 0 || surface->h <= boxHeight * 11 / 10) break;
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    if (!surface) return {};
    // On a little-endian machine this format lies in memory as R, G, B, A bytes, the order GL_RGBA
    // with GL_UNSIGNED_BYTE reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return {};

    Text out;
    out.width = rgba->w;
    out.height = rgba->h;
    glGenTextures(1, &out.texture);
    glBindTexture(GL_TEXTURE_2D, out.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // SDL may pad its rows, so GL is told the real row length in pixels. It goes back to 0 after
    // the upload because the setting would otherwise apply to later uploads too.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    return out;
}

// The reference stays good until EndFrame drops the entry, since growth of the map does not move
// its elements. A text that could not be rasterised is stored as well, with texture 0, so it is
// not attempted again every frame.
const TextCache::Text& TextCache::Get(std::string_view text, int pixelSize, bool bold, int boxWidth, int boxHeight,
                                      eng::TextAlign align) {
    static const Text NONE{};
    if (!Valid() || text.empty() || pixelSize <= 0) return NONE;
    // Raised before the key is built, so sizes 3 and 8 share one entry.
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
        // With 90 frames to keep, an entry last used at frame 10 survives frame 100 and goes at
        // 101.
        if (_frame - it->second.lastUsed > KEEP_UNUSED_FRAMES) {
            glDeleteTextures(1, &it->second.text.texture);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace frontend
