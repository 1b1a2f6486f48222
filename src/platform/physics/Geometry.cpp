/*
 * Tests world shapes against each other and against rays, treating spheres exactly and all else as
 * axis-aligned bounds. TransformedBox makes those bounds for box colliders. Both ray helpers need
 * a unit direction and write the distance only on a hit.
 */
#include "platform/physics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng::geometry {

namespace {

bool SphereBox(const WorldShape& sphere, const Aabb& box) {
    // The box point nearest the centre; a centre inside the box clamps to itself, giving distance
    // 0 and an overlap.
    const glm::vec3 closest = glm::clamp(sphere.centre, box.min, box.max);
    const glm::vec3 d = sphere.centre - closest;
    return glm::dot(d, d) <= sphere.radius * sphere.radius;
}

// Slab test. The entry distance is the largest of the near-side crossings; when it is below 0
// the origin is inside the box (or past it), and the box is not hit.
bool RayBox(glm::vec3 origin, glm::vec3 direction, float maxDistance, const Aabb& box, float& distance) {
    float near = -std::numeric_limits<float>::infinity();
    float far = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = direction[axis];
        // Parallel to this pair of faces: dividing could give infinity or NaN, so the origin must
        // already lie between them.
        if (std::abs(d) < 1e-12f) {
            if (o < box.min[axis] || o > box.max[axis]) return false;
            continue;
        }
        float t1 = (box.min[axis] - o) / d;
        float t2 = (box.max[axis] - o) / d;
        // A ray going down the axis meets the max face first.
        if (t1 > t2) std::swap(t1, t2);
        near = std::max(near, t1);
        far = std::min(far, t2);
        if (near > far) return false;
    }
    // From x = 0 along +x, a box spanning 2 to 4 gives near 2; from x = 3 near is -1, a miss.
    if (!(near >= 0)) return false;
    distance = near;
    return true;
}

bool RaySphere(glm::vec3 origin, glm::vec3 direction, float maxDistance, const WorldShape& sphere, float& distance) {
    const glm::vec3 m = origin - sphere.centre;
    const float c = glm::dot(m, m) - sphere.radius * sphere.radius;
    if (c < 0) return false; // starts inside
    const float b = glm::dot(m, direction);
    if (b > 0) return false;
    // The direction is a unit vector, so the quadratic's leading term is 1. Centre 5 ahead, radius
    // 1: c = 24, b = -5, disc = 1, entry at 4.
    const float disc = b * b - c;
    if (disc < 0) return false;
    const float t = -b - std::sqrt(disc);
    if (t > maxDistance) return false;
    distance = std::max(t, 0.0f);
    return true;
}

} // namespace

Aabb TransformedBox(const glm::mat4& m, glm::vec3 centre, glm::vec3 size) {
    const glm::vec3 c = glm::vec3(m * glm::vec4(centre, 1));
    const glm::vec3 h = glm::abs(size) * 0.5f;
    // Each world axis sums the absolute reach of the three scaled box axes. A side-2 cube turned
    // 45 degrees about z reaches about 1.414 in x and y.
    const glm::vec3 e = glm::abs(glm::vec3(m[0])) * h.x + glm::abs(glm::vec3(m[1])) * h.y + glm::abs(glm::vec3(m[2])) * h.z;
    return {c - e, c + e};
}

bool Overlap(const WorldShape& a, const WorldShape& b) {
    // Rejects cheaply, and settles the matter when both are boxes.
    if (!a.bounds.Overlaps(b.bounds)) return false;
    if (a.sphere && b.sphere) {
        const glm::vec3 d = a.centre - b.centre;
        const float r = a.radius + b.radius;
        return glm::dot(d, d) <= r * r;
    }
    if (a.sphere) return SphereBox(a, b.bounds);
    if (b.sphere) return SphereBox(b, a.bounds);
    return true;
}

bool RayDistance(glm::vec3 origin, glm::vec3 direction, float maxDistance, const WorldShape& shape, float& distance) {
    if (maxDistance < 0) return false;
    return shape.sphere ? RaySphere(origin, direction, maxDistance, shape, distance)
                        : RayBox(origin, direction, maxDistance, shape.bounds, distance);
}

} // namespace eng::geometry
