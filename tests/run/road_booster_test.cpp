/*
 * Drives road pickups through a simulated world and compares what they show with the data they
 * were built from. One fixture builds a pickup from a prefab, and `Spawn` instantiates it and runs
 * a frame before handing it to a test. The tests then read its drawn index, its renderer and its
 * child objects, or advance time to watch it spin or disappear. Scene objects and look sets that a
 * pickup depends on must be in place before `Spawn`.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "support/case_names.h"
#include "boosters/Booster.h"
#include "bosses/BossFightManager.h"
#include "heroes/ToiletSkins.h"
#include "platform/core/World.h"
#include "platform/render/Renderers.h"
#include "platform/testing/TestWorld.h"

namespace {

BoosterMesh Look(eng::Primitive mesh, glm::vec4 material, glm::vec3 scale, glm::vec3 offset, glm::vec4 color) {
    BoosterMesh m;
    m.Mesh = mesh;
    m.Materials = {material};
    m.Scale = scale;
    m.Offset = offset;
    m.Color = color;
    return m;
}

// A road pickup as a chunk template carries it: the model, one glow and two ready toilet models.
struct PickupFixture : ::testing::Test {
    eng::TestWorld tw;
    std::vector<BoosterMesh> looks{
        Look(eng::Primitive::Cylinder, {1, 0, 0, 1}, {1, 2, 1}, {0, 0.5f, 0}, {1, 0, 0, 1}),
        Look(eng::Primitive::Box, {0, 1, 0, 1}, {2, 2, 2}, {0, 1, 0}, {0, 1, 0, 1}),
        Look(eng::Primitive::Sphere, {0, 0, 1, 1}, {3, 1, 3}, {0, 1.5f, 0}, {0, 0, 1, 1}),
        Look(eng::Primitive::Capsule, {1, 1, 0, 1}, {1, 1, 4}, {0, 2, 0}, {1, 1, 0, 1}),
    };
    // The builder captures the fixture, so a change to `lookSet` made before a spawn reaches the
    // pickup built from it.
    eng::Prefab prefab{"Pickup", [this](eng::GameObject& root) { Build(root); }};
    // A separate copy lets a test narrow the choices while `looks` stays intact as the expected
    // values. It must be declared after `looks`, because members initialize in declaration order.
    std::vector<BoosterMesh> lookSet = looks;

    void Build(eng::GameObject& root) {
        eng::World& w = eng::World::Current();
        root.SetTag("Buster");
        auto& booster = root.AddComponent<Booster>();
        booster._boosterMeshes.assign(lookSet.begin(), lookSet.end());
        auto& model = w.CreateObject("model", &root.GetTransform());
        booster._meshFilter = &model;
        booster._meshRenderer = &model.AddComponent<eng::MeshRenderer>();
        auto& glow = w.CreateObject("glow", &root.GetTransform());
        booster._boosterEffect.emplace_back(&glow.AddComponent<eng::ParticleBurst>());
        for (const char* name : {"toilet1", "toilet2"}) {
            auto& toilet = w.CreateObject(name, &root.GetTransform());
            toilet.SetActive(false);
            booster._currentToilet.emplace_back(&toilet);
        }
    }
    // The frame after instantiation gives the pickup time to draw its kind and apply its look, so
    // callers can read both at once.
    Booster& Spawn() {
        Booster& b = *tw.GetWorld().Instantiate(prefab).GetComponent<Booster>();
        tw.RunFrames(1);
        return b;
    }
    // The lookup result is dereferenced unchecked, so the name must be one that `Build` created.
    // It also has to find inactive children, since the toilets start switched off.
    static eng::GameObject& Child(Booster& b, const char* name) { return b.GetTransform().Find(name)->GetGameObject(); }
};

TEST_F(PickupFixture, ShowsTheLookOfTheKindItDrew) {
    std::set<int> drawn;
    for (int i = 0; i < 40; ++i) {
        Booster& b = Spawn();
        // The range check is an assertion because `Index` is used below to subscript the four
        // entries of `looks`.
        ASSERT_GE(b.Index, 0);
        ASSERT_LT(b.Index, 4);
        drawn.insert(b.Index);
        const BoosterMesh& look = looks[static_cast<std::size_t>(b.Index)];
        eng::GameObject& model = *b._meshFilter;
        EXPECT_EQ(b._meshRenderer->shape, look.Mesh);
        EXPECT_EQ(b._meshRenderer->color, look.Materials.front());
        EXPECT_EQ(model.GetTransform().LocalScale(), look.Scale);
        EXPECT_EQ(model.GetTransform().LocalPosition(), look.Offset);
        EXPECT_EQ(b._boosterEffect.front()->color, look.Color);
        tw.GetWorld().Destroy(b.GetGameObject());
    }
    // If the four kinds are equally likely, 40 draws miss one of them with a chance of about 4 x
    // 0.75^40, or 0.00004, so a random failure is very unlikely.
    EXPECT_EQ(drawn.size(), 4u) << "every kind can come up";
}

struct ToiletCase {
    int chosenToilet;
    bool defaultModelShown;
    bool toilet1Shown;
    bool toilet2Shown;
};
void PrintTo(const ToiletCase& c, std::ostream* os) { *os << "toilet " << c.chosenToilet; }

class ToiletRidePickup : public PickupFixture, public ::testing::WithParamInterface<ToiletCase> {};

TEST_P(ToiletRidePickup, ShowsTheChosenToiletSkin) {
    auto& skins = tw.GetWorld().CreateObject("ToiletSkins").AddComponent<ToiletSkins>();
    for (int i = 0; i < 3; ++i) {
        Toilet toilet;
        toilet.Name = "Toilet" + std::to_string(i);
        toilet.Index = i;
        skins._toilets.push_back(toilet);
    }
    // The choice is made before the pickup spawns, because the pickup is inspected after just one
    // frame. Skin 0 keeps the pickup's own model, while 1 and 2 each show one toilet child
    // instead.
    skins.SetCurrentToilet(skins._toilets[static_cast<std::size_t>(GetParam().chosenToilet)]);
    lookSet = {looks[0]}; // one look only: the toilet ride
    Booster& b = Spawn();
    ASSERT_EQ(b.Index, 0);
    EXPECT_EQ(b._meshRenderer->Enabled(), GetParam().defaultModelShown);
    EXPECT_EQ(Child(b, "toilet1").ActiveSelf(), GetParam().toilet1Shown);
    EXPECT_EQ(Child(b, "toilet2").ActiveSelf(), GetParam().toilet2Shown);
}

INSTANTIATE_TEST_SUITE_P(Road, ToiletRidePickup,
                         ::testing::Values(ToiletCase{0, true, false, false}, ToiletCase{1, false, true, false},
                                           ToiletCase{2, false, false, true}), casenames::ByPrint());

TEST_F(PickupFixture, SpinsLinearlyToAHalfTurnEachSecond) {
    // For a rotation by angle a, w is cos(a/2), so 45 degrees gives about 0.924 and the lambda
    // returns 45. The absolute value treats q and -q as the same rotation, and the cap at 1 keeps
    // rounding from making `acos` return NaN.
    Booster& b = Spawn();
    // how far it stands from its start, whichever way it turned
    auto turned = [&b] { return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(b.GetTransform().Rotation().w)))); };
    struct Sample {
        double at;
        float degrees;
    };
    double t = 0;
    // half a turn out in the first second, back to the start in the next, and again
    for (Sample s : {Sample{0.25, 45}, Sample{0.5, 90}, Sample{1.0, 180}, Sample{1.5, 90}, Sample{2.0, 0},
                     Sample{2.25, 45}}) {
        // Sample times are absolute, so only the difference is run: the step from 0.5 to 1.0
        // advances half a second.
        tw.RunSeconds(s.at - t);
        t = s.at;
        EXPECT_NEAR(turned(), s.degrees, 5) << "at " << s.at << " s";
    }
}

TEST_F(PickupFixture, BossFightRemovesPickupsWithinAFrame) {
    auto& manager = tw.GetWorld().CreateObject("BossFightManager").AddComponent<BossFightManager>();
    tw.RunFrames(1);
    manager.BossFight = false; // past the scene's opening seconds
    Booster& b = Spawn();
    // The reference tests false once the object is destroyed, whereas `b` itself must not be used
    // after that.
    eng::Ref<eng::GameObject> ref(&b.GetGameObject());
    tw.RunFrames(3);
    // Surviving three frames without a fight ties the later removal to the flag.
    ASSERT_TRUE(ref);
    manager.BossFight = true;
    tw.RunFrames(1);
    EXPECT_FALSE(ref);
}

} // namespace
