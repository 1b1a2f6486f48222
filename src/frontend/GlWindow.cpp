/*
 * Opens an SDL window with an OpenGL ES context and reports its sizes, vsync and renderer. Open
 * must succeed before the size, swap and renderer calls are used, and it leaves the context
 * current on the calling thread. When it fails partway, it keeps what it has made so far and the
 * destructor releases it.
 */
#include "frontend/GlWindow.h"

#include <cstdlib>
#include <cstring>

#include <GLES3/gl3.h>

namespace frontend {

// Undoes Open in reverse, and each check covers an Open that stopped before that stage.
GlWindow::~GlWindow() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GlWindow::Open(const Settings& settings) {
    _offscreen = settings.offscreen;
    // Must precede the video start, which reads the variable; the 1 replaces a value already set
    // in the environment.
    if (settings.offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    // Desktop GL drivers serve ES contexts through EGL as well.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        _error = SDL_GetError();
        return false;
    }
    _videoStarted = true;
    // The attributes shape the window's pixel format as well as the context, so they are all set
    // before the window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The planar shadows mark what they darkened, so overlapping parts darken a spot once.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!settings.offscreen) flags |= SDL_WINDOW_RESIZABLE;
    const bool fullscreen = settings.fullscreen && !settings.offscreen;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_DisplayMode desktop{};
    const bool knowsDesktop = SDL_GetDesktopDisplayMode(0, &desktop) == 0;
    Settings asked = settings;
    asked.fullscreen = fullscreen;
    // If the desktop's size cannot be read, zeros are passed and CreationSize falls back to the
    // asked size.
    const glm::ivec2 size = CreationSize(asked, knowsDesktop ? glm::ivec2(desktop.w, desktop.h) : glm::ivec2(0));
    _window = SDL_CreateWindow("Runner", fullscreen ? 0 : SDL_WINDOWPOS_CENTERED, fullscreen ? 0 : SDL_WINDOWPOS_CENTERED, size.x,
                               size.y, flags);
    if (!_window) {
        _error = SDL_GetError();
        return false;
    }
    // SDL may fall back to a driver with no display without a word; such a window shows nothing.
    if (!settings.offscreen && (!IsDisplayDriver(SDL_GetCurrentVideoDriver()) || SDL_GetWindowDisplayIndex(_window) < 0)) {
        _noDisplay = true;
        const char* driver = SDL_GetCurrentVideoDriver();
        _error = std::string("the window came up on the \"") + (driver ? driver : "none") + "\" video driver, which has no display";
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        _error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(_window, _context);
    // Offscreen frames run as fast as they can; a window waits for the display when it can.
    _vsync = !settings.offscreen && SDL_GL_SetSwapInterval(1) == 0;
    if (settings.offscreen) SDL_GL_SetSwapInterval(0);
    return true;
}

// Full screen on a 1920x1080 desktop gives 1920x1080 even if 540x960 was asked for; a desktop of
// 0x0 gives 540x960.
glm::ivec2 GlWindow::CreationSize(const Settings& settings, glm::ivec2 desktop) {
    if (settings.fullscreen && desktop.x > 0 && desktop.y > 0) return desktop;
    return {settings.width, settings.height};
}

bool GlWindow::IsDisplayDriver(const char* driver) {
    return driver && *driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// Mouse positions come in these points, which can be fewer than the pixels: on a high-density
// screen 540x960 points may be drawn as 1080x1920 pixels.
glm::ivec2 GlWindow::WindowPoints() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {w, h};
}

glm::ivec2 GlWindow::DrawablePixels() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return {w, h};
}

// Needs the current context, without which GL has no strings to give and "?" stands in.
std::string GlWindow::RendererName() const {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(version ? version : "?") + " on " + (renderer ? renderer : "?");
}

} // namespace frontend
