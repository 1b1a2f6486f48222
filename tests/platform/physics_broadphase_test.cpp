/*
 * Checks two things against colliders measured afresh: which rays hit and how far away, and when a
 * cached box is rebuilt. Field scatters 144 colliders over twelve chunks from a seed and casts
 * random rays, comparing Physics::Raycast with BruteForceHit. BoxCache makes one change between
 * two physics steps, reads the rebuild counter and then casts at the collider from both sides. In
 * both, a physics step has to run after a change and before the casts, because that step brings
 * the boxes up to date.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Services.h"

// The broad phase's short cuts against the plain answer: rays searched through the sorted boxes
// of the last step, and boxes that follow their chunk without being rebuilt, must agree with every
// collider's box made afresh from its transforms.
namespace {

// The first collider along the ray by testing every collider's fresh shape.
eng::Collider* BruteForceHit(const std::vector<eng::Collider*>& all, glm::vec3 origin, glm::vec3 dir, float& distance) {
    eng::Collider* best = nullptr;
    // Also the search limit handed to RayDistance, so it shrinks with each nearer hit. After a
    // miss it still holds this value, and the caller must go by the null result.
    distance = 1e30f;
    for (eng::Collider* c : all) {
        // Leaves out the items that the test switches off.
        if (!c->IsActiveAndEnabled()) continue;
        float t = 0;
        if (eng::geometry::RayDistance(origin, dir, distance, c->ComputeWorldShape(), t) && (!best || t < distance)) {
            best = c;
            distance = t;
        }
    }
    return best;
}

// Owns the world; the two lists only point into it.
struct Field {
    eng::World world{eng::Services::MakeHeadless()};
    std::vector<eng::Collider*> all;
    std::vector<eng::GameObject*> roots;

    // Chunks along x, each a turned, scaled root with boxes and spheres under it, some nested.
    explicit Field(unsigned seed) {
        // The seed makes a failing ray repeatable with the same build. The language does not fix
        // the order in which function arguments are evaluated, so another compiler may lay out
        // other boxes; the comparison holds for any layout.
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> u(-1, 1);
        for (int c = 0; c < 12; ++c) {
            eng::GameObject& root = world.CreateObject("chunk");
            root.GetTransform().SetPosition({c * 20.0f, 0, 0});
            root.GetTransform().SetLocalEulerAngles({0, u(rng) * 30, 0});
            // One factor for all axes, between 0.7 and 1.3.
            root.GetTransform().SetLocalScale(glm::vec3(1 + 0.3f * u(rng)));
            root.AddComponent<eng::Rigidbody>();
            roots.push_back(&root);
            eng::Transform* previous = nullptr;
            for (int i = 0; i < 12; ++i) {
                // Items 3, 7 and 11 hang under the item made just before them, the rest directly
                // under the root. The first item takes the root, so previous is set before it is
                // used.
                eng::Transform* parent = i % 4 == 3 ? previous : &root.GetTransform();
                eng::GameObject& o = world.CreateObject("item", parent);
                previous = &o.GetTransform();
                o.GetTransform().SetLocalPosition({u(rng) * 9, u(rng) * 2, u(rng) * 4});
                o.GetTransform().SetLocalEulerAngles({u(rng) * 40, u(rng) * 90, 0});
                // Spheres at 0, 3, 6 and 9, all of them triggers. Boxes fill the other places,
                // triggers at even numbers and solid at odd ones, so the rays meet both kinds.
                if (i % 3 == 0)
                    all.push_back(&o.AddComponent<eng::SphereCollider>(0.3f + 0.5f * (u(rng) + 1), glm::vec3(0), true));
                else
                    all.push_back(&o.AddComponent<eng::BoxCollider>(glm::vec3(0.5f + (u(rng) + 1), 0.5f + (u(rng) + 1), 0.4f + (u(rng) + 1)),
                                                                    glm::vec3(u(rng) * 0.3f, 0, 0), i % 2 == 0));
            }
        }
    }
    // Needs a physics step after the last change to the field; the brute-force side reads the
    // transforms as they are now.
    void ExpectRaysAgree(unsigned seed, int rays) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> u(-1, 1);
        int hits = 0;
        for (int r = 0; r < rays; ++r) {
            // Starts lie between -20 and 260 along x, past both ends of the chunks, whose roots
            // start out at 0 to 220.
            const glm::vec3 origin{120 + u(rng) * 140, u(rng) * 3, u(rng) * 8};
            glm::vec3 dir{u(rng), u(rng) * 0.3f, u(rng)};
            if (r % 3 == 0) dir = {0, 0, u(rng) < 0 ? -1.0f : 1.0f}; // across the road, as the game casts
            float expectedDistance = 0;
            // The brute-force side gets a unit direction while Raycast gets the raw one. The
            // distances can agree only if Raycast measures in world units whatever the length of
            // the direction.
            eng::Collider* expected = BruteForceHit(all, origin, glm::normalize(dir), expectedDistance);
            eng::RaycastHit hit;
            const bool found = eng::Physics::Raycast(origin, dir, hit);
            ASSERT_EQ(found, expected != nullptr) << "ray " << r;
            if (!found) continue;
            ++hits;
            // Compares the distance and not which collider was hit.
            EXPECT_NEAR(hit.distance, expectedDistance, 1e-3f) << "ray " << r;
        }
        // Two sides that both find nothing would agree too; 400 rays need more than 40 hits.
        EXPECT_GT(hits, rays / 10) << "the field must be hit often enough to mean something";
    }
};

TEST(BroadPhase, RaysThroughTheSortedBoxesAgreeWithTestingEveryCollider) {
    Field field(7);
    eng::PhysicsWorld& physics = field.world.Physics();
    physics.Step(0.02f);
    field.ExpectRaysAgree(1, 400);
    // The chunks move along the road (as each step moves them), some items are switched off.
    for (int step = 0; step < 30; ++step) {
        // Thirty moves of 0.7 make 21 units, more than the 20 between neighbouring chunks, so the
        // order built in the first step cannot simply be kept.
        for (eng::GameObject* root : field.roots) root->GetTransform().Translate({-0.7f, 0, 0});
        physics.Step(0.02f);
    }
    for (std::size_t i = 0; i < field.all.size(); i += 5) field.all[i]->GetGameObject().SetActive(false);
    // Lets the switched-off items drop out before the rays are cast.
    physics.Step(0.02f);
    field.ExpectRaysAgree(2, 400);
}

// A sphere with its centre off the object's origin moves when the object turns; one centred on it
// does not.
enum class Volume { Box, Sphere, OffsetSphere };
struct Change {
    const char* name;
    // Runs once, between the two physics steps.
    std::function<void(eng::GameObject& root, eng::GameObject& child, eng::GameObject& other)> apply;
    bool rebuilds; // the child's box must be made afresh, not only moved with its root
    Volume volume = Volume::Box;
};
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class BoxCache : public ::testing::TestWithParam<Change> {};

// Root and child start unturned with the child at x = 6, while the other object sits at -5 and is
// turned by 45 degrees, so moving under it changes both place and direction.
TEST_P(BoxCache, ChildBoxesFollowEveryChangeAndOnlyARootsMoveIsTakenAsAShift) {
    eng::World world(eng::Services::MakeHeadless());
    eng::GameObject& root = world.CreateObject("root");
    root.GetTransform().SetPosition({5, 0, 0});
    eng::GameObject& other = world.CreateObject("other");
    other.GetTransform().SetPosition({-5, 0, 0});
    other.GetTransform().SetLocalEulerAngles({0, 45, 0});
    eng::GameObject& child = world.CreateObject("child", &root.GetTransform());
    child.GetTransform().SetLocalPosition({1, 0, 0});
    eng::Collider* box = nullptr;
    if (GetParam().volume == Volume::Box)
        box = &child.AddComponent<eng::BoxCollider>(glm::vec3(2, 1, 1), glm::vec3(0), true);
    else
        box = &child.AddComponent<eng::SphereCollider>(
            0.75f, GetParam().volume == Volume::Sphere ? glm::vec3(0) : glm::vec3(0.5f, 0, 0.25f), true);
    eng::PhysicsWorld& physics = world.Physics();
    physics.Step(0.02f);
    // Read after the first step, which has to build the box in any case, so only work caused by
    // the change is counted.
    const std::uint64_t rebuiltBefore = physics.ShapesRebuilt();

    GetParam().apply(root, child, other);
    physics.Step(0.02f);

    // Works both ways: a case marked false fails if even one box was rebuilt, and a case marked
    // true fails if none was.
    EXPECT_EQ(physics.ShapesRebuilt() > rebuiltBefore, GetParam().rebuilds);
    // Where the physics sees the box: cast at it from both ends along x, against its fresh box.
    const eng::Aabb fresh = box->WorldBounds();
    const glm::vec3 centre = (fresh.min + fresh.max) * 0.5f;
    // The side is the direction of flight. A ray flying towards +x starts 50 to the left and meets
    // the low face, the other starts to the right and meets the high one.
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 origin{centre.x - side * 50, centre.y, centre.z};
        eng::RaycastHit hit;
        ASSERT_TRUE(eng::Physics::Raycast(origin, {side, 0, 0}, hit)) << side;
        EXPECT_EQ(hit.collider, box);
        // Measured to the axis-aligned bounds, for a turned box too. After root_moves the box
        // spans x from 2 to 4 around a centre at 3, so the ray starts at -47 and must report 49.
        const float expected = side > 0 ? fresh.min.x - origin.x : origin.x - fresh.max.x;
        EXPECT_NEAR(hit.distance, expected, 1e-4f) << side;
    }
}

// The flag turns on whether the old box can simply be shifted. Moving the root shifts everything
// under it alike, so nothing is rebuilt, but turning it swings the child round, even a sphere,
// because the child sits one unit off the root's origin.
INSTANTIATE_TEST_SUITE_P(
    Physics, BoxCache,
    ::testing::Values(
        Change{"root_moves", [](auto& root, auto&, auto&) { root.GetTransform().Translate({-3, 0.5f, 2}); }, false},
        Change{"nothing", [](auto&, auto&, auto&) {}, false},
        Change{"child_moves", [](auto&, auto& child, auto&) { child.GetTransform().SetLocalPosition({2, 1, 0}); }, true},
        Change{"root_turns", [](auto& root, auto&, auto&) { root.GetTransform().SetLocalEulerAngles({0, 60, 0}); }, true},
        Change{"root_scales", [](auto& root, auto&, auto&) { root.GetTransform().SetLocalScale({2, 1, 1}); }, true},
        Change{"child_changes_parent",
               [](auto&, auto& child, auto& other) { child.GetTransform().SetParent(&other.GetTransform(), false); }, true},
        Change{"root_gets_a_parent",
               [](auto& root, auto&, auto& other) { root.GetTransform().SetParent(&other.GetTransform(), true); }, true},
        Change{"box_resized", [](auto&, auto& child, auto&) { child.template GetComponent<eng::BoxCollider>()->SetSize({3, 1, 1}); }, true},
        Change{"box_recentred",
               [](auto&, auto& child, auto&) { child.template GetComponent<eng::BoxCollider>()->SetCenter({0.5f, 0, 0}); }, true},
        // A sphere about its object's origin is where it was however its object turns; one off
        // the origin swings round with it.
        Change{"sphere_turns", [](auto&, auto& child, auto&) { child.GetTransform().SetLocalEulerAngles({0, 90, 30}); }, false,
               Volume::Sphere},
        Change{"sphere_turns_in_the_world",
               [](auto&, auto& child, auto&) { child.GetTransform().SetRotation(glm::quat(glm::vec3(0, 1, 0))); }, false,
               Volume::Sphere},
        Change{"offset_sphere_turns",
               [](auto&, auto& child, auto&) { child.GetTransform().SetLocalEulerAngles({0, 90, 0}); }, true,
               Volume::OffsetSphere},
        Change{"sphere_turns_and_moves",
               [](auto&, auto& child, auto&) {
                   // The turn alone needs no rebuild for a centred sphere; it must not hide the
                   // move that comes with it.
                   child.GetTransform().SetLocalEulerAngles({0, 90, 0});
                   child.GetTransform().SetLocalPosition({2, 1, 0});
               },
               true, Volume::Sphere},
        Change{"sphere_scales", [](auto&, auto& child, auto&) { child.GetTransform().SetLocalScale({1, 2, 1}); }, true,
               Volume::Sphere},
        Change{"sphere_root_turns", [](auto& root, auto&, auto&) { root.GetTransform().SetLocalEulerAngles({0, 60, 0}); },
               true, Volume::Sphere},
        Change{"sphere_recentred",
               [](auto&, auto& child, auto&) { child.template GetComponent<eng::SphereCollider>()->SetCenter({0.5f, 0, 0}); },
               true, Volume::Sphere}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
