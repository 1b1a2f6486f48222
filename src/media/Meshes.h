#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Renderers.h"

namespace frontend {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

// Triangles wound counter-clockwise seen from outside. Every primitive fits the unit cube centred
// on the origin, so an object's scale is its size: the box is 1 x 1 x 1, the sphere, cylinder and
// capsule have diameter 1 and height 1 (the capsule's caps are squashed to keep that), the plane
// is a unit square at y = 0 facing up.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};

// Faces of the box and the plane carry their own normals (flat); the sphere's and the
// cylinder's sides are smooth.
MeshData BuildPrimitive(eng::Primitive shape);
// The unit box cut into `segments` slices along its local x (axis 0) or z (axis 2); the slices
// share the box's flat normals.
MeshData BuildSegmentedBox(int axis, int segments);

} // namespace frontend
