#pragma once
#include <cstddef>
#include <memory>

#include <glm/glm.hpp>

#include "CountingAllocator.h"
#include "platform/core/World.h"
#include "platform/services/Services.h"

// The fixture the allocation tests share: a headless world on the real scenes, played a frame of
// 1/60 s at a time, with a finger on the screen.
namespace alloc_test {

inline constexpr double FRAME = 1.0 / 60.0;
inline constexpr glm::vec2 CENTRE{540, 960};

// Headless services that keep nothing as they go: silent audio (the tests' recording back-end
// keeps every sound) and a log that prints warnings but keeps no lines, as the app's does.
std::unique_ptr<eng::Services> QuietServices(unsigned seed = 1);

struct GameWorld {
    eng::World world;

    explicit GameWorld(std::unique_ptr<eng::Services> services = QuietServices());

    void Frames(int n);
    void Seconds(double s);
    // Down on one frame, up on the next, then `framesAfter` more frames.
    void Tap(glm::vec2 at = CENTRE, int framesAfter = 1);
    // A fresh game scene, its run started with the first tap, `framesAfter` frames on.
    void StartRun(int framesAfter = 10);
    // The hero runs into a barrier (the revive offer follows, then the pursuer's catch).
    void Crash();
};

} // namespace alloc_test
