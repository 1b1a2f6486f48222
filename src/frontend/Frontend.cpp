#include "frontend/Frontend.h"

#include <cstdio>
#include <string>

#include <SDL2/SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "frontend/GameLoop.h"
#include "frontend/GlWindow.h"
#include "frontend/StderrCapture.h"
#include "platform/services/Log.h"

namespace frontend {

int Run(const Options& options) {
    SDL_SetMainReady();
#if defined(__GLIBC__)
    // The software GL driver renders on many threads; one malloc arena each would hold tens of
    // megabytes that a phone-sized game never needs.
    mallopt(M_ARENA_MAX, 2);
    // The driver frees and takes again a few megabytes every frame. By default the heap's top goes
    // back to the system each time and comes back as fresh pages the kernel must zero and fault in:
    // a fifth of a menu frame. Kept, the pages are reused; the peak stays what it was.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // Setting the trim threshold fixes the size from which blocks are mapped on their own; without
    // a raise, every block of the driver's over 128 KiB would be mapped and unmapped each frame.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
    if (!options.offscreen && !DisplayAvailable()) {
        std::fprintf(stderr, "%s\n", NO_DISPLAY_MESSAGE);
        return 1;
    }
    int code = 0;
    {
        GameLoop loop(options);
        code = loop.Run();
    }
    SDL_Quit();
    return code;
}

bool DisplayAvailable() {
    const char* forced = SDL_getenv("SDL_VIDEODRIVER");
    if (forced && !GlWindow::IsDisplayDriver(forced)) return false;
    // The drivers' probing (Wayland's missing runtime folder, say) goes to the debug log.
    StderrCapture capture;
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    for (const std::string& line : capture.Finish()) eng::Debug::Log("video driver: " + line);
    if (!started) return false;
    const bool real = GlWindow::IsDisplayDriver(SDL_GetCurrentVideoDriver()) && SDL_GetNumVideoDisplays() > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

} // namespace frontend
