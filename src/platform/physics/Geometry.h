#pragma once
#include <glm/glm.hpp>

#include "platform/physics/Collider.h"

namespace eng::geometry {

// The world box around a local box (centre, size) under an affine matrix: the same box as the
// one around its eight transformed corners, computed from the matrix's absolute axes.
Aabb TransformedBox(const glm::mat4& localToWorld, glm::vec3 centre, glm::vec3 size);

// Touching counts as overlapping, as for Aabb::Overlaps.
bool Overlap(const WorldShape& a, const WorldShape& b);

// Distance along a normalised ray to where it enters the shape; false when the shape is missed,
// lies beyond maxDistance, or holds the origin (a ray ignores what it starts inside; an origin on
// the surface, heading in, hits at 0).
bool RayDistance(glm::vec3 origin, glm::vec3 direction, float maxDistance, const WorldShape& shape, float& distance);

} // namespace eng::geometry
