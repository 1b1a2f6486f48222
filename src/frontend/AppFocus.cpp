/*
 * Sorts SDL window and app events into attention lost, attention regained or neither; an empty
 * result means the event says nothing about focus and the caller's state should stand.
 */
#include "frontend/AppFocus.h"

namespace frontend {

std::optional<bool> FocusChange(const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return false;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: return true;
        default: return std::nullopt;
        }
    }
    if (e.type == SDL_APP_WILLENTERBACKGROUND) return false;
    if (e.type == SDL_APP_DIDENTERFOREGROUND) return true;
    return std::nullopt;
}

} // namespace frontend
