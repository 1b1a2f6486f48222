/*
 * Measures and draws UTF-8 text with SDL_ttf. The constructor starts the library and settles a
 * font path for each weight; Font then opens a weight's face on first use and resizes it for
 * Width, LineSkip and Render. These share the face, so a pointer from Font has the asked size only
 * until the next call for that weight. Without a face, they return 0, the pixel size and an empty
 * bitmap.
 */
#include "frontend/SdlTextFace.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "platform/services/Log.h"

namespace frontend {

std::string SdlTextFace::FindFont(bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::vector<std::string> folders;
    // This folder is only tried first; if the file is not in it, the search goes on through the
    // others.
    if (const char* env = std::getenv("RUNNER_FONT_DIR")) folders.emplace_back(env);
    folders.insert(folders.end(), {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                   "/usr/share/fonts/TTF", "/usr/local/share/fonts", "/Library/Fonts"});
    for (const std::string& folder : folders) {
        const std::filesystem::path path = std::filesystem::path(folder) / file;
        std::error_code ec;
        // With the error code, a folder that cannot be examined counts as a miss instead of
        // throwing.
        if (std::filesystem::exists(path, ec)) return path.string();
    }
    return {};
}

SdlTextFace::SdlTextFace() {
    if (TTF_Init() != 0) {
        eng::Debug::LogError(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
        return;
    }
    _ttfStarted = true;
    _regularPath = FindFont(false);
    _boldPath = FindFont(true);
    // A missing weight borrows the other's file. After these two lines the paths are both set or
    // both empty, which is why Valid needs to look at only one.
    if (_boldPath.empty()) _boldPath = _regularPath;
    if (_regularPath.empty()) _regularPath = _boldPath;
    if (_regularPath.empty()) eng::Debug::LogError("text: DejaVu Sans not found; labels will not be drawn");
}

SdlTextFace::~SdlTextFace() {
    // Faces must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (TTF_Font* font : _fonts)
        if (font) TTF_CloseFont(font);
    if (_ttfStarted) TTF_Quit();
}

TTF_Font* SdlTextFace::Font(int pixelSize, bool bold) {
    // A reference to the weight's slot, so an opened face stays for later calls. A failed open
    // leaves null there and is tried again next time.
    TTF_Font*& font = _fonts[bold ? 1 : 0];
    int& size = _fontSize[bold ? 1 : 0];
    if (!font) {
        font = TTF_OpenFont((bold ? _boldPath : _regularPath).c_str(), pixelSize);
        size = pixelSize;
    } else if (size != pixelSize && TTF_SetFontSize(font, pixelSize) == 0) {
        // Noted only after a successful resize, so a failed one is tried again at the next call.
        size = pixelSize;
    }
    return font;
}

int SdlTextFace::Width(std::string_view text, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    _scratch.assign(text);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, _scratch.c_str(), &w, &h) != 0) return 0;
    return w;
}

int SdlTextFace::LineSkip(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

TextBitmap SdlTextFace::Render(const std::string& text, int pixelSize, bool bold, int wrapWidth, eng::TextAlign align) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return {};
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    if (wrapWidth > 0) {
        // The alignment is a setting of the shared face and outlasts the call, so it is set before
        // each wrapped drawing.
        TTF_SetFontWrappedAlign(font, align == eng::TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : align == eng::TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                       : TTF_WRAPPED_ALIGN_LEFT);
        surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth));
    } else {
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), white);
    }
    if (!surface) return {};
    // On a little-endian machine this format lies in memory as the bytes R, G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return {};
    TextBitmap out;
    out.width = rgba->w;
    out.height = rgba->h;
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    out.rgba.resize(row * static_cast<std::size_t>(rgba->h));
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    // SDL may pad its rows, so pitch can exceed width * 4; copying row by row leaves the padding
    // out.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&out.rgba[row * static_cast<std::size_t>(y)], pixels + static_cast<std::ptrdiff_t>(y) * rgba->pitch, row);
    SDL_FreeSurface(rgba);
    return out;
}

} // namespace frontend
