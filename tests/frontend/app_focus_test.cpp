/*
 * Feeds hand-built SDL events to frontend::FocusChange and checks its three-way answer: false when
 * focus goes, true when it comes back, and no value for an event that says nothing about it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "frontend/AppFocus.h"

namespace {

SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

SDL_Event Of(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

TEST(AppFocus, WindowAndAppEventsTellWhenThePlayerLooksAwayAndBack) {
    struct Case {
        SDL_Event event;
        // Empty is an answer of its own: std::optional's == does not take nullopt for false.
        std::optional<bool> focus;
    };
    const Case cases[] = {
        {Window(SDL_WINDOWEVENT_FOCUS_LOST), false},  {Window(SDL_WINDOWEVENT_MINIMIZED), false},
        {Window(SDL_WINDOWEVENT_FOCUS_GAINED), true}, {Window(SDL_WINDOWEVENT_RESTORED), true},
        {Of(SDL_APP_WILLENTERBACKGROUND), false},     {Of(SDL_APP_DIDENTERFOREGROUND), true},
        {Window(SDL_WINDOWEVENT_MOVED), std::nullopt}, {Of(SDL_MOUSEMOTION), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(frontend::FocusChange(c.event), c.focus) << c.event.type << "/" << int(c.event.window.event);
}

} // namespace
