#include <gtest/gtest.h>

#include "frontend/Meshes.h"

namespace {

const eng::Primitive SHAPES[] = {eng::Primitive::Box, eng::Primitive::Cylinder, eng::Primitive::Sphere,
                                 eng::Primitive::Plane, eng::Primitive::Capsule};

TEST(Meshes, EveryPrimitiveFillsTheUnitCube) {
    for (eng::Primitive shape : SHAPES) {
        const frontend::MeshData m = frontend::BuildPrimitive(shape);
        ASSERT_FALSE(m.indices.empty());
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const auto& v : m.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
        }
        const float height = shape == eng::Primitive::Plane ? 0.0f : 1.0f;
        EXPECT_NEAR(hi.x - lo.x, 1, 1e-4f) << static_cast<int>(shape);
        EXPECT_NEAR(hi.z - lo.z, 1, 1e-3f) << static_cast<int>(shape);
        EXPECT_NEAR(hi.y - lo.y, height, 1e-4f) << static_cast<int>(shape);
        EXPECT_NEAR(hi.y + lo.y, 0, 1e-4f) << "centred";
        for (auto i : m.indices) EXPECT_LT(i, m.vertices.size());
    }
}

// Culling keeps counter-clockwise faces, so every triangle must wind that way seen from outside
// and its vertex normals must point the same way.
TEST(Meshes, TrianglesFaceOutwards) {
    for (eng::Primitive shape : SHAPES) {
        const frontend::MeshData m = frontend::BuildPrimitive(shape);
        for (std::size_t t = 0; t < m.indices.size(); t += 3) {
            const auto& a = m.vertices[m.indices[t]];
            const auto& b = m.vertices[m.indices[t + 1]];
            const auto& c = m.vertices[m.indices[t + 2]];
            const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::length(n) < 1e-7f) continue; // the poles' degenerate slivers
            const glm::vec3 centroid = (a.position + b.position + c.position) / 3.0f;
            const glm::vec3 outward = shape == eng::Primitive::Plane ? glm::vec3(0, 1, 0) : centroid;
            EXPECT_GT(glm::dot(n, outward), 0) << "shape " << static_cast<int>(shape) << " triangle " << t / 3;
            EXPECT_GT(glm::dot(a.normal, glm::normalize(n)), 0.2f) << "shape " << static_cast<int>(shape);
        }
    }
}

} // namespace
