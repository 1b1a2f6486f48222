#pragma once

namespace content {

// Heights the road's pieces are built to: the bot and the tests read them instead of guessing.
struct Dimensions {
    static constexpr float HERO_WIDTH = 0.6f;
    static constexpr float HERO_HEIGHT = 1.7f;
    static constexpr float LOW_BARRIER_HEIGHT = 0.8f;
    static constexpr float BAR_BOTTOM = 1.1f;
    static constexpr float BAR_TOP = 2.4f;
    static constexpr float WALL_HEIGHT = 2.6f;
    static constexpr float BARRIER_DEPTH = 0.4f;
    static constexpr float WALL_DEPTH = 1.0f;
    static constexpr float GROUND_COIN_HEIGHT = 1.0f;
    static constexpr float AIR_COIN_HEIGHT = 3.655f;
    static constexpr float COIN_RADIUS = 0.45f;
    static constexpr float CAR_LENGTH = 2.4f;
    static constexpr float RAMP_LENGTH = 6.0f;
    static constexpr float RAMP_HEIGHT = 1.2f;
    // The chunk's own volume sits under the road, where only the show and destroy zones reach.
    static constexpr float CHUNK_VOLUME_Y = -2.8f;
};

} // namespace content
