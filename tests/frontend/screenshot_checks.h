#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "media/CameraRig.h"
#include "frontend/Png.h"

// What a person would see in a screenshot, as numbers: how varied it is, the colour of a region,
// and how much of a region is bright (text).
namespace shots {

inline double ColourVariance(const frontend::Picture& p) {
    double sum[3] = {}, sq[3] = {};
    const double n = static_cast<double>(p.width) * p.height;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            for (int k = 0; k < 3; ++k) {
                const double v = p.At(x, y)[k];
                sum[k] += v;
                sq[k] += v * v;
            }
    double var = 0;
    for (int k = 0; k < 3; ++k) var += sq[k] / n - (sum[k] / n) * (sum[k] / n);
    return var / 3;
}

// Mean colour (0..1) of the box of half-size `r` around (x, y), in picture pixels from the top.
inline glm::vec3 MeanColour(const frontend::Picture& p, int cx, int cy, int r) {
    glm::dvec3 sum{0};
    int n = 0;
    for (int y = std::max(0, cy - r); y <= std::min(p.height - 1, cy + r); ++y)
        for (int x = std::max(0, cx - r); x <= std::min(p.width - 1, cx + r); ++x, ++n)
            sum += glm::dvec3(p.At(x, y)[0], p.At(x, y)[1], p.At(x, y)[2]);
    return n ? glm::vec3(sum / (255.0 * n)) : glm::vec3(0);
}

// Share of pixels in [x0, x1) x [y0, y1) whose every channel is at least `level` (0..255).
inline double BrightShare(const frontend::Picture& p, int x0, int y0, int x1, int y1, int level = 220) {
    int bright = 0, n = 0;
    for (int y = std::max(0, y0); y < std::min(p.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(p.width, x1); ++x, ++n) {
            const auto* c = p.At(x, y);
            if (c[0] >= level && c[1] >= level && c[2] >= level) ++bright;
        }
    return n ? static_cast<double>(bright) / n : 0;
}

inline float Distance(glm::vec3 a, glm::vec3 b) { return glm::length(a - b); }

// Share of pixels in [x0, x1) x [y0, y1) within `tolerance` of `colour` (0..1).
inline double ShareNear(const frontend::Picture& p, int x0, int y0, int x1, int y1, glm::vec3 colour, float tolerance = 0.12f) {
    int near = 0, n = 0;
    for (int y = std::max(0, y0); y < std::min(p.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(p.width, x1); ++x, ++n) {
            const auto* c = p.At(x, y);
            near += Distance(glm::vec3(c[0], c[1], c[2]) / 255.0f, colour) < tolerance;
        }
    return n ? static_cast<double>(near) / n : 0;
}

// A box of the 1080 x 1920 canvas (centre and size in canvas units from its centre) in the pixels of
// a picture `width` wide.
struct Box {
    int x0, y0, x1, y1;
};
inline Box OnPicture(int width, glm::vec2 centre, glm::vec2 size) {
    const float k = width / 1080.0f;
    return {static_cast<int>((540 + centre.x - size.x / 2) * k), static_cast<int>((960 - centre.y - size.y / 2) * k),
            static_cast<int>((540 + centre.x + size.x / 2) * k), static_cast<int>((960 - centre.y + size.y / 2) * k)};
}
inline double CanvasNear(const frontend::Picture& p, glm::vec2 centre, glm::vec2 size, glm::vec3 colour, float tolerance) {
    const Box b = OnPicture(p.width, centre, size);
    return ShareNear(p, b.x0, b.y0, b.x1, b.y1, colour, tolerance);
}
inline double CanvasBright(const frontend::Picture& p, glm::vec2 centre, glm::vec2 size) {
    const Box b = OnPicture(p.width, centre, size);
    return BrightShare(p, b.x0, b.y0, b.x1, b.y1, 200);
}

// Where the camera puts a world point in a `width` x `height` picture, in pixels from the top-left.
inline glm::ivec2 Project(const frontend::CameraPose& pose, glm::vec3 world, int width, int height) {
    const glm::mat4 vp = frontend::PerspectiveFor(pose.fieldOfView, static_cast<float>(width) / static_cast<float>(height)) *
                         frontend::MirroredLookAt(pose.eye, pose.target);
    const glm::vec4 clip = vp * glm::vec4(world, 1);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {static_cast<int>((ndc.x * 0.5f + 0.5f) * static_cast<float>(width)),
            static_cast<int>((0.5f - ndc.y * 0.5f) * static_cast<float>(height))};
}

// Index of the palette colour `seen` is closest to, letting light and shade scale each one
// (from a third to a little over its full brightness).
inline std::size_t NearestOf(glm::vec3 seen, const std::vector<glm::vec3>& palette) {
    std::size_t best = 0;
    float bestDistance = 1e9f;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const glm::vec3 p = palette[i];
        const float k = std::clamp(glm::dot(seen, p) / std::max(glm::dot(p, p), 1e-6f), 0.33f, 1.2f);
        const float d = glm::length(seen - k * p);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace shots
