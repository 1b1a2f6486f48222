#pragma once

namespace eng {
class World;
}

namespace content {

// The simulated rewarded video's canvas draws above every scene's (the Paused panel is at 50).
inline constexpr int VIDEO_CANVAS_ORDER = 1000;

// Builds the full-screen panel that shows the development SDK's video ("VideoCanvas" with the
// SimulatedVideoPanel, the panel "SimulatedVideo" with "VideoCountdown", "VideoProgress" and
// "VideoSkipButton"), hidden until a video plays. Every scene's managers build it; the first
// copy is kept across scenes and later ones remove themselves.
void BuildVideoPanel(eng::World& world);

} // namespace content
