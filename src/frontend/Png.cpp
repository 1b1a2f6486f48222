/*
 * Saves and loads pictures as PNG files through SDL surfaces, with four bytes per pixel and no
 * gaps between rows in memory. Writing wraps the caller's pixels in a temporary surface; reading
 * converts what it loads to the same layout and copies it out. Failures show as false from
 * WritePng and as an untouched default Picture from ReadPng.
 */
#include "frontend/Png.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

namespace frontend {

bool WritePng(const std::string& path, const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() < static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4)
        return false;
    // ABGR8888 is R, G, B, A in memory order: the picture's own layout, so nothing is copied.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                                              picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

Picture ReadPng(const std::string& path) {
    Picture picture;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return picture;
    // Only a PNG is a picture here, whatever else the library could read.
    if (!IMG_isPNG(file)) {
        SDL_RWclose(file);
        return picture;
    }
    // IMG_isPNG returns the stream to where it started, so loading begins at the signature.
    SDL_Surface* loaded = IMG_LoadPNG_RW(file);
    SDL_RWclose(file);
    if (!loaded) return picture;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    // SDL may pad its rows, making pitch larger than rowBytes, so rows are copied singly to drop
    // the padding.
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    picture.rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(picture.rgba.data() + rowBytes * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                    rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return picture;
}

} // namespace frontend
