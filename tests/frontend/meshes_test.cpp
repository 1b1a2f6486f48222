/*
 * Checks the meshes that BuildPrimitive and BuildSegmentedBox produce, and which of them SlotFor
 * picks for a shape and its model matrix. EveryMesh gathers the five primitives and two cut boxes
 * under names, and the size and winding tests walk that one list, so a shape added to SHAPES is
 * covered by both. The cut boxes are listed as Box because from outside they must pass for a plain
 * one. The last two tests look at what sets them apart: corners at every slice, and the scales at
 * which they are chosen.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "media/Meshes.h"
#include "media/SceneBatcher.h"

namespace {

const eng::Primitive SHAPES[] = {eng::Primitive::Box, eng::Primitive::Cylinder, eng::Primitive::Sphere,
                                 eng::Primitive::Plane, eng::Primitive::Capsule};

struct NamedMesh {
    std::string name;
    eng::Primitive shape; // what it must look like from outside
    frontend::MeshData data;
};

std::vector<NamedMesh> EveryMesh() {
    std::vector<NamedMesh> meshes;
    for (eng::Primitive shape : SHAPES)
        meshes.push_back({"primitive " + std::to_string(static_cast<int>(shape)), shape, frontend::BuildPrimitive(shape)});
    // The first argument indexes a position vector, 0 for x and 2 for z; the second is the number
    // of slices.
    meshes.push_back({"box cut along x", eng::Primitive::Box, frontend::BuildSegmentedBox(0, 8)});
    meshes.push_back({"box cut along z", eng::Primitive::Box, frontend::BuildSegmentedBox(2, 8)});
    return meshes;
}

TEST(Meshes, EveryMeshFillsTheUnitCube) {
    for (const NamedMesh& named : EveryMesh()) {
        SCOPED_TRACE(named.name);
        const eng::Primitive shape = named.shape;
        const frontend::MeshData& m = named.data;
        ASSERT_FALSE(m.indices.empty());
        // The bounds start inside out, so the first vertex replaces both of them whatever its
        // sign.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const auto& v : m.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
            EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
        }
        // A plane is flat: its y extent is 0 while x and z still span 1, and the centring check
        // below then holds it at y = 0.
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
    for (const NamedMesh& named : EveryMesh()) {
        SCOPED_TRACE(named.name);
        const eng::Primitive shape = named.shape;
        const frontend::MeshData& m = named.data;
        for (std::size_t t = 0; t < m.indices.size(); t += 3) {
            const auto& a = m.vertices[m.indices[t]];
            const auto& b = m.vertices[m.indices[t + 1]];
            const auto& c = m.vertices[m.indices[t + 2]];
            // For corners that run counter-clockwise the cross product points at the viewer. Its
            // length is twice the triangle's area, so a tiny one has no direction worth testing.
            const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::length(n) < 1e-7f) continue; // the poles' degenerate slivers
            const glm::vec3 centroid = (a.position + b.position + c.position) / 3.0f;
            // The solids are convex and centred on the origin, so a surface triangle's centroid
            // also serves as its outward direction. On the plane the centroid lies within the
            // surface itself, so up is given instead.
            const glm::vec3 outward = shape == eng::Primitive::Plane ? glm::vec3(0, 1, 0) : centroid;
            EXPECT_GT(glm::dot(n, outward), 0) << "shape " << static_cast<int>(shape) << " triangle " << t / 3;
            // Smooth normals lean away from the flat face, so 0.2 allows an angle of up to about
            // 78 degrees. Only the first corner of each triangle is compared.
            EXPECT_GT(glm::dot(a.normal, glm::normalize(n)), 0.2f) << "shape " << static_cast<int>(shape);
        }
    }
}

// The bend moves each vertex by its distance ahead, so a long box needs vertices all along its
// length: every slice boundary of the cut axis carries corners.
TEST(Meshes, SegmentedBoxesHaveCornersAtEverySlice) {
    for (int axis : {0, 2}) {
        const frontend::MeshData m = frontend::BuildSegmentedBox(axis, 8);
        std::set<int> slices;
        // Maps -0.5 to 0, the middle to 4 and 0.5 to 8. Rounding merges corners that differ by
        // float error, so eight slices leave nine distinct boundaries.
        for (const auto& v : m.vertices) slices.insert(static_cast<int>(std::lround((v.position[axis] + 0.5f) * 8)));
        EXPECT_EQ(slices.size(), 9u) << "axis " << axis;
    }
}

TEST(Meshes, LongBoxesAlongTheRoadGetTheCutMesh) {
    using frontend::MeshSlot;
    struct Case {
        const char* what;
        eng::Primitive shape;
        glm::mat4 model;
        MeshSlot slot;
    };
    // What counts is the length along world x after the matrix. The 40 long wall stays a Box while
    // it lies across the road, and takes LongBoxZ once a quarter turn lays its own z along x. A
    // length of 11 is still short and 20 is long; the pole shows that height does not count.
    const glm::mat4 one(1);
    const Case cases[] = {
        {"a small box", eng::Primitive::Box, glm::scale(one, {1, 1, 1}), MeshSlot::Box},
        {"a road surface along x", eng::Primitive::Box, glm::scale(one, {60, 0.1f, 7}), MeshSlot::LongBoxX},
        {"a house front along x, short enough to bend whole", eng::Primitive::Box, glm::scale(one, {11, 9, 8}), MeshSlot::Box},
        {"a pavement stretch along x", eng::Primitive::Box, glm::scale(one, {20, 0.15f, 4}), MeshSlot::LongBoxX},
        {"a wall long in its own z", eng::Primitive::Box, glm::scale(one, {1, 3, 40}), MeshSlot::Box},
        {"the same wall turned onto the road", eng::Primitive::Box,
         glm::scale(glm::rotate(one, glm::radians(90.0f), {0, 1, 0}), {1, 3, 40}), MeshSlot::LongBoxZ},
        {"a long cylinder stays a cylinder", eng::Primitive::Cylinder, glm::scale(one, {30, 1, 1}),
         MeshSlot::Cylinder},
        {"a tall pole", eng::Primitive::Box, glm::scale(one, {0.2f, 30, 0.2f}), MeshSlot::Box},
    };
    for (const Case& c : cases) EXPECT_EQ(frontend::SlotFor(c.shape, c.model), c.slot) << c.what;
}

} // namespace
