/*
 * Generates the vertices and indices of the unit shapes on the CPU. Flat faces go through AddQuad,
 * while round shapes are a profile of rings swept around y by AddLathe, with AddDisc closing the
 * cylinder's ends. Each helper appends to the mesh it is given and offsets its indices by the
 * vertices already there, so parts can be combined in one mesh.
 */
#include "media/Meshes.h"

#include <cmath>

namespace frontend {
namespace {

constexpr float PI = 3.14159265358979f;
constexpr int ROUND_SEGMENTS = 20;
// Has to stay even: RoundProfile finds the equator where i * 2 equals this, at i = 6, and an odd
// count would leave the capsule without its pair of equator rings.
constexpr int SPHERE_RINGS = 12;

// The corners must run counter-clockwise seen from the side n points to; the winding is not
// derived from n. Vertices are not shared between quads, which keeps the edges hard.
void AddQuad(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
    const auto base = static_cast<std::uint16_t>(m.vertices.size());
    for (glm::vec3 p : {a, b, c, d}) m.vertices.push_back({p, n});
    for (int i : {0, 1, 2, 0, 2, 3}) m.indices.push_back(static_cast<std::uint16_t>(base + i));
}

MeshData Box() {
    MeshData m;
    const float h = 0.5f;
    // Each face: corners counter-clockwise seen from outside along its normal.
    AddQuad(m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
    AddQuad(m, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});
    AddQuad(m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
    AddQuad(m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});
    AddQuad(m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});
    AddQuad(m, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
    return m;
}

MeshData Plane() {
    MeshData m;
    AddQuad(m, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0, 1, 0});
    return m;
}

// A surface of revolution around y from a profile of (radius, height, normal) rings.
struct Ring {
    float radius, y;
    glm::vec2 normal; // (outward, up)
};

// Rings must come from bottom to top, or the triangles face inwards. Each ring has 21 vertices for
// 20 segments, the last repeating the first, so the closing quad needs no wrap-around of indices.
// With that stride, vertex s of ring i is at i * 21 + s, and the one above it is 21 further.
void AddLathe(MeshData& m, const std::vector<Ring>& rings) {
    const auto base = static_cast<std::uint16_t>(m.vertices.size());
    for (const Ring& r : rings)
        for (int s = 0; s <= ROUND_SEGMENTS; ++s) {
            const float a = 2 * PI * static_cast<float>(s) / ROUND_SEGMENTS;
            const glm::vec3 dir{std::cos(a), 0, -std::sin(a)};
            m.vertices.push_back({dir * r.radius + glm::vec3(0, r.y, 0),
                                  glm::normalize(dir * r.normal.x + glm::vec3(0, r.normal.y, 0))});
        }
    const int stride = ROUND_SEGMENTS + 1;
    for (std::size_t i = 0; i + 1 < rings.size(); ++i)
        for (int s = 0; s < ROUND_SEGMENTS; ++s) {
            const int lo = static_cast<int>(i) * stride + s, hi = lo + stride;
            for (int k : {lo, lo + 1, hi + 1, lo, hi + 1, hi}) m.indices.push_back(static_cast<std::uint16_t>(base + k));
        }
}

// The rim gets vertices of its own although they coincide with the cylinder's side, because their
// normals point up or down. The angle runs counter-clockwise seen from above, so the lower disc
// swaps a and b to face down.
void AddDisc(MeshData& m, float y, bool up) {
    const auto centre = static_cast<std::uint16_t>(m.vertices.size());
    const glm::vec3 n{0, up ? 1.0f : -1.0f, 0};
    m.vertices.push_back({{0, y, 0}, n});
    for (int s = 0; s <= ROUND_SEGMENTS; ++s) {
        const float a = 2 * PI * static_cast<float>(s) / ROUND_SEGMENTS;
        m.vertices.push_back({{0.5f * std::cos(a), y, -0.5f * std::sin(a)}, n});
    }
    for (int s = 0; s < ROUND_SEGMENTS; ++s) {
        const auto a = static_cast<std::uint16_t>(centre + 1 + s), b = static_cast<std::uint16_t>(a + 1);
        if (up) {
            m.indices.insert(m.indices.end(), {centre, a, b});
        } else {
            m.indices.insert(m.indices.end(), {centre, b, a});
        }
    }
}

MeshData Cylinder() {
    MeshData m;
    AddLathe(m, {{0.5f, -0.5f, {1, 0}}, {0.5f, 0.5f, {1, 0}}});
    AddDisc(m, 0.5f, true);
    AddDisc(m, -0.5f, false);
    return m;
}

// Rings from the bottom pole to the top one; `capHeight` is the vertical radius of each cap and
// `middle` the straight part between them (its two rings share the equator's normal).
std::vector<Ring> RoundProfile(float capHeight, float middle) {
    std::vector<Ring> rings;
    for (int i = 0; i <= SPHERE_RINGS; ++i) {
        const float phi = -PI / 2 + PI * static_cast<float>(i) / SPHERE_RINGS;
        // The normal of an ellipse x = a cos, y = b sin is (b cos, a sin).
        const glm::vec2 normal = glm::normalize(glm::vec2(capHeight * std::cos(phi), 0.5f * std::sin(phi)));
        const float radius = 0.5f * std::cos(phi), y = capHeight * std::sin(phi);
        // The capsule splits its equator into two rings at -0.25 and 0.25, and the lathe's quads
        // between them form the straight side. The sphere, with middle 0, keeps a single ring.
        if (middle > 0 && i * 2 == SPHERE_RINGS) {
            rings.push_back({radius, -middle / 2, normal});
            rings.push_back({radius, middle / 2, normal});
        } else {
            // Each cap is moved away from the centre by half the straight part: the capsule's
            // bottom pole lies at -0.25 - 0.25 = -0.5, so the total height stays 1.
            rings.push_back({radius, y + (i * 2 < SPHERE_RINGS ? -middle / 2 : middle / 2), normal});
        }
    }
    return rings;
}

MeshData Sphere() {
    MeshData m;
    AddLathe(m, RoundProfile(0.5f, 0));
    return m;
}

MeshData Capsule() {
    MeshData m;
    AddLathe(m, RoundProfile(0.25f, 0.5f));
    return m;
}

} // namespace

MeshData BuildSegmentedBox(int axis, int segments) {
    MeshData m;
    const float h = 0.5f;
    // Build along x, then swap x and z for the other axis; the swap mirrors, so the winding flips.
    const bool swap = axis == 2;
    auto at = [&](glm::vec3 p) { return swap ? glm::vec3(p.z, p.y, p.x) : p; };
    auto quad = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
        if (swap) {
            // Reversing the corners undoes the mirroring, so the faces still point outwards.
            AddQuad(m, at(d), at(c), at(b), at(a), at(n));
        } else {
            AddQuad(m, a, b, c, d, n);
        }
    };
    quad({h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
    quad({-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});
    // The two end faces above stay whole; only the four long sides are sliced. With 4 segments the
    // first slice runs from -0.5 to -0.25, and the mesh has 8 + 16 * 4 = 72 vertices. Indices are
    // 16-bit, which allows at most 4095 segments. Neighbouring slices compute their common edge by
    // the same formula, so no gap opens.
    for (int i = 0; i < segments; ++i) {
        const float x0 = -h + static_cast<float>(i) / static_cast<float>(segments);
        const float x1 = -h + static_cast<float>(i + 1) / static_cast<float>(segments);
        quad({x0, h, -h}, {x0, h, h}, {x1, h, h}, {x1, h, -h}, {0, 1, 0});
        quad({x0, -h, h}, {x0, -h, -h}, {x1, -h, -h}, {x1, -h, h}, {0, -1, 0});
        quad({x1, -h, h}, {x1, h, h}, {x0, h, h}, {x0, -h, h}, {0, 0, 1});
        quad({x0, -h, -h}, {x0, h, -h}, {x1, h, -h}, {x1, -h, -h}, {0, 0, -1});
    }
    return m;
}

MeshData BuildPrimitive(eng::Primitive shape) {
    switch (shape) {
    case eng::Primitive::Box: return Box();
    case eng::Primitive::Cylinder: return Cylinder();
    case eng::Primitive::Sphere: return Sphere();
    case eng::Primitive::Plane: return Plane();
    case eng::Primitive::Capsule: return Capsule();
    }
    // Reached only by a value outside the cases above.
    return Box();
}

} // namespace frontend
