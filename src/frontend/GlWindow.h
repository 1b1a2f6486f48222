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

    // False with the reason in Error() when no window or context could be made. A window that
    // came up on a driver with no display (a silent fall back to offscreen) is refused with
    // NoDisplay() set.
    bool Open(const Settings& settings);
    bool NoDisplay() const { return _noDisplay; }
    const std::string& Error() const { return _error; }

    glm::ivec2 WindowPoints() const;
    glm::ivec2 DrawablePixels() const;
    void Swap() { SDL_GL_SwapWindow(_window); }
    bool HasVsync() const { return _vsync; }
    SDL_Window* Handle() const { return _window; }
    std::string RendererName() const;

    // The size a window is made at: the desktop's for full screen, so its surface is the screen's
    // size whether or not a window manager resizes it; otherwise the asked size.
    static glm::ivec2 CreationSize(const Settings& settings, glm::ivec2 desktop);
    // True for a video driver that shows windows on a display (not "offscreen" or "dummy").
    static bool IsDisplayDriver(const char* driver);

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    bool _videoStarted = false;
    bool _vsync = false;
    bool _offscreen = false;
    bool _noDisplay = false;
    std::string _error;
};

} // namespace frontend
