#pragma once
#include <string>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

namespace frontend {

// The SDL window with its OpenGL ES 3.0 context. Offscreen, SDL's offscreen video driver renders
// through EGL without a display (Mesa's software driver where there is no GPU).
class GlWindow {
public:
    struct Settings {
        int width = 540, height = 960;
        bool offscreen = false;
        bool fullscreen = false;
    };

    GlWindow() = default;
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // False with the reason in Error() when no window or context could be made.
    bool Open(const Settings& settings);
    const std::string& Error() const { return _error; }

    glm::ivec2 WindowPoints() const;
    glm::ivec2 DrawablePixels() const;
    void Swap() { SDL_GL_SwapWindow(_window); }
    bool HasVsync() const { return _vsync; }
    SDL_Window* Handle() const { return _window; }
    std::string RendererName() const;

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    bool _videoStarted = false;
    bool _vsync = false;
    bool _offscreen = false;
    std::string _error;
};

} // namespace frontend
