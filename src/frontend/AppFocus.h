#pragma once
#include <optional>

#include <SDL2/SDL.h>

namespace frontend {

// Whether an SDL event takes the player's attention away (false) or gives it back (true): the
// window's focus, minimising, and a phone app going to and from the background.
std::optional<bool> FocusChange(const SDL_Event& e);

} // namespace frontend
