/*
 * Checks how a frame's world is sorted into instance lists: Collect takes the world and a view,
 * then Batch, ShadowCasters and InstanceCount are read back. The fixture tests fill a world with
 * grey boxes, spheres or a burst and look along +x from (-6, 4, 0). Results belong to the latest
 * Collect, so a test that changes the view collects again before reading. LookFor, Particle and
 * BeamMatrix are called directly, without a Collect.
 */
#include <gtest/gtest.h>

#include "media/SceneBatcher.h"
#include "platform/core/World.h"
#include "platform/testing/TestWorld.h"

namespace {

using frontend::Look;
using frontend::SceneBatcher;

class SceneBatcherTest : public testing::Test {
protected:
    eng::World& World() { return _test.GetWorld(); }
    // Returns the component itself, so a test can still switch it off or change its shadow or
    // scale before Collect. The grey has alpha 1, which leaves the choice of look to the material
    // name.
    eng::MeshRenderer& Mesh(glm::vec3 at, eng::Primitive shape = eng::Primitive::Box, const char* material = "default") {
        eng::GameObject& o = World().CreateObject("Thing");
        o.GetTransform().SetPosition(at);
        auto& mesh = o.AddComponent<eng::MeshRenderer>(shape, glm::vec4(0.5f, 0.5f, 0.5f, 1));
        mesh.material = material;
        return mesh;
    }
    // The distance limit counts from an eye at x = -6: a thing at x = 49 is about 55 away and
    // kept, one at x = 400 is far past 150.
    SceneBatcher::View View() const {
        SceneBatcher::View v;
        v.eye = {-6, 4, 0};
        v.forward = {1, 0, 0};
        v.maxDistance = 150;
        return v;
    }
    eng::TestWorld _test;
    SceneBatcher _batcher;
};

TEST_F(SceneBatcherTest, OneListPerLookAndShape) {
    for (int i = 0; i < 50; ++i) Mesh({static_cast<float>(i), 0, 0});
    for (int i = 0; i < 7; ++i) Mesh({static_cast<float>(i), 0, 2}, eng::Primitive::Sphere);
    // Sits exactly where one of the lit boxes does, yet lands in its own list because the look
    // differs: 50 + 7 + 1 = 58 instances.
    Mesh({3, 0, 0}, eng::Primitive::Box, "unlit");
    _batcher.Collect(World(), View());
    EXPECT_EQ(_batcher.Batch(Look::Lit, eng::Primitive::Box).size(), 50u);
    EXPECT_EQ(_batcher.Batch(Look::Lit, eng::Primitive::Sphere).size(), 7u);
    EXPECT_EQ(_batcher.Batch(Look::Unlit, eng::Primitive::Box).size(), 1u);
    EXPECT_EQ(_batcher.InstanceCount(), 58u);
}

TEST_F(SceneBatcherTest, MaterialsChooseTheLook) {
    struct Case {
        const char* material;
        float alpha;
        Look look;
    };
    const Case cases[] = {
        {"default", 1, Look::Lit},          {"unlit", 1, Look::Unlit},          {"glow", 1, Look::Unlit},
        {"seeThrough", 1, Look::LitBlended}, {"default", 0.5f, Look::LitBlended}, {"unlit", 0.5f, Look::UnlitBlended},
        {"someday", 1, Look::Lit},
    };
    for (const Case& c : cases) {
        // LookFor may change the colour it is given, so a fresh one is made for each case;
        // seeThrough lowers alpha from 1 to at most 0.35, and glow raises red above 0.2.
        glm::vec4 colour{0.2f, 0.4f, 0.6f, c.alpha};
        EXPECT_EQ(frontend::LookFor(c.material, colour), c.look) << c.material;
        if (std::string(c.material) == "seeThrough") {
            EXPECT_LE(colour.a, 0.35f);
        }
        if (std::string(c.material) == "glow") {
            EXPECT_GT(colour.r, 0.2f);
        }
    }
}

TEST_F(SceneBatcherTest, SkipsHiddenBehindAndFarThings) {
    Mesh({10, 0, 0});
    Mesh({-30, 0, 0});                               // behind the camera
    Mesh({400, 0, 0});                               // beyond the fog
    Mesh({10, 0, 0}).SetEnabled(false);              // renderer off
    Mesh({10, 0, 0}).GetGameObject().SetActive(false);
    _batcher.Collect(World(), View());
    EXPECT_EQ(_batcher.InstanceCount(), 1u);
}

TEST_F(SceneBatcherTest, ShadowsOnlyFromThingsStandingAboveTheGround) {
    Mesh({10, 0.5f, 0});                              // a box on the road
    eng::MeshRenderer& road = Mesh({10, -0.1f, 0});   // the road slab itself
    // Centred at y = -0.1 and 0.2 high, the slab has its top at y = 0, so nothing of it stands
    // above the ground.
    road.GetTransform().SetLocalScale({100, 0.2f, 7});
    Mesh({12, 0.5f, 0}).castShadow = false;
    SceneBatcher::View view = View();
    view.shadows = true;
    _batcher.Collect(World(), view);
    EXPECT_EQ(_batcher.ShadowCasters(eng::Primitive::Box).size(), 1u);
    view.shadows = false;
    // The same batcher is reused, so this also fails if casters from the previous Collect linger.
    _batcher.Collect(World(), view);
    EXPECT_TRUE(_batcher.ShadowCasters(eng::Primitive::Box).empty());
}

TEST_F(SceneBatcherTest, BlendedThingsDrawBackToFront) {
    // Added in the order 5, 40, 20, so neither insertion order nor its reverse would pass; the
    // translation column model[3] tells which box is which.
    Mesh({5, 0, 0}, eng::Primitive::Box, "seeThrough");
    Mesh({40, 0, 0}, eng::Primitive::Box, "seeThrough");
    Mesh({20, 0, 0}, eng::Primitive::Box, "seeThrough");
    _batcher.Collect(World(), View());
    const auto& list = _batcher.Batch(Look::LitBlended, eng::Primitive::Box);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].model[3].x, 40);
    EXPECT_EQ(list[2].model[3].x, 5);
}

TEST_F(SceneBatcherTest, BurstsShowTheirShareOfParticlesWhileTheyLast) {
    eng::GameObject& o = World().CreateObject("Burst");
    o.GetTransform().SetPosition({10, 1, 0});
    auto& burst = o.AddComponent<eng::ParticleBurst>();
    burst.count = 20;
    burst.startTime = 0;
    struct Case {
        double time;
        float scale;
        std::size_t shown;
    };
    // A share of 0.35 shows 7 of the 20 particles. The times 0.59 and 0.61 lie on either side of
    // the burst's default lifetime, and -0.1 comes before its start.
    const Case cases[] = {{0.1, 1, 20}, {0.1, 0.35f, 7}, {0.59, 1, 20}, {0.61, 1, 0}, {-0.1, 1, 0}};
    for (const Case& c : cases) {
        SceneBatcher::View view = View();
        view.gameTime = c.time;
        view.particleScale = c.scale;
        _batcher.Collect(World(), view);
        EXPECT_EQ(_batcher.Batch(Look::Unlit, eng::Primitive::Box).size(), c.shown) << c.time << " " << c.scale;
    }
}

TEST(SceneBatcherParticles, FlyOutFallAndShrink) {
    eng::TestWorld test;
    auto& burst = test.GetWorld().CreateObject("Burst").AddComponent<eng::ParticleBurst>();
    const glm::vec3 origin{0, 2, 0};
    float spread = 0;
    for (int i = 0; i < burst.count; ++i) {
        const glm::vec4 early = SceneBatcher::Particle(burst, origin, 99, i, 0.05f);
        const glm::vec4 late = SceneBatcher::Particle(burst, origin, 99, i, 0.5f);
        EXPECT_GT(early.w, late.w);
        EXPECT_GT(glm::length(glm::vec3(late) - origin), glm::length(glm::vec3(early) - origin));
        // Measures against particle 0 at the same age, so particles that all flew one way would
        // leave the spread near zero.
        spread = std::max(spread, glm::length(glm::vec3(late) - glm::vec3(SceneBatcher::Particle(burst, origin, 99, 0, 0.5f))));
    }
    EXPECT_GT(spread, 1.0f) << "particles go different ways";
    EXPECT_EQ(SceneBatcher::Particle(burst, origin, 99, 0, burst.lifetime).w, 0);
}

TEST(SceneBatcherBeams, StretchABoxFromEndToEnd) {
    const glm::vec3 from{1, 2, 3}, to{11, 2, -7};
    const glm::mat4 m = SceneBatcher::BeamMatrix(from, to, 0.3f);
    // The box runs from -0.5 to 0.5 along its local z, so these two points are its end faces'
    // centres; the x column's length is the beam's width.
    EXPECT_NEAR(glm::length(glm::vec3(m * glm::vec4(0, 0, -0.5f, 1)) - from), 0, 1e-4f);
    EXPECT_NEAR(glm::length(glm::vec3(m * glm::vec4(0, 0, 0.5f, 1)) - to), 0, 1e-4f);
    EXPECT_NEAR(glm::length(glm::vec3(m[0])), 0.3f, 1e-5f);
    EXPECT_GT(glm::determinant(m), 0) << "no mirroring, so culling keeps the right faces";
    // This beam is parallel to the y axis, where a side axis taken from a cross product with world
    // up would have zero length; its end must still land at (0, 5, 0).
    const glm::mat4 up = SceneBatcher::BeamMatrix({0, 0, 0}, {0, 5, 0}, 0.2f);
    EXPECT_NEAR(glm::length(glm::vec3(up * glm::vec4(0, 0, 0.5f, 1)) - glm::vec3(0, 5, 0)), 0, 1e-4f);
}

} // namespace
