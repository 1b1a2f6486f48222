#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "boosters/Boost.h"
#include "bosses/BossFightManager.h"
#include "content/Content.h"
#include "content/looks/StreetScenery.h"
#include "content/Templates.h"
#include "content/game_scenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderers.h"
#include "platform/render/ScreenRay.h"
#include "platform/testing/TestWorld.h"
#include "run/ChunkSpawner.h"
#include "run/GameManager.h"
#include "run/Movement.h"
#include "run/Player.h"
#include "run/PoliceZubbo.h"
#include "run/SceneryStrip.h"
#include "heroes/RoadLink.h"

// The road as the camera sees it while chunks come and go: the street beside it and the road's
// surface stay whole, and the street's scenery moves with the road.
namespace {

// A drawn part of the scene: its renderer, world box and colour.
struct Drawn {
    eng::Ref<eng::MeshRenderer> renderer;
    glm::vec3 min{0}, max{0};
    glm::vec4 colour{0};
    std::string name;
    glm::vec3 Centre() const { return (min + max) * 0.5f; }
};

// A chunk's items (everything but its road group), the hero's rig and the pursuer come and go or
// move on their own; everything else the camera sees belongs to the road and the street.
bool RoadOrStreet(const eng::GameObject& object) {
    for (const eng::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        const std::string& name = t->GetGameObject().Name();
        if (name == "PlayerRoot" || name == "PoliceZubbo") return false;
        const eng::Transform* parent = t->Parent();
        if (parent && parent->GetGameObject().CompareTag("Chunk") && t->SiblingIndex() != content::ROAD_GROUP) return false;
    }
    return true;
}

// Every primitive fits the unit cube of its transform.
void WorldBounds(const eng::GameObject& o, glm::vec3& min, glm::vec3& max) {
    const glm::mat4 m = o.GetTransform().LocalToWorld();
    for (int c = 0; c < 8; ++c) {
        const glm::vec3 corner{(c & 1) ? 0.5f : -0.5f, (c & 2) ? 0.5f : -0.5f, (c & 4) ? 0.5f : -0.5f};
        const glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1));
        min = glm::min(min, w);
        max = glm::max(max, w);
    }
}

std::vector<Drawn> DrawnParts(eng::World& world) {
    std::vector<Drawn> parts;
    world.ForEachObject([&](eng::GameObject& o) {
        auto* renderer = o.GetComponent<eng::MeshRenderer>();
        if (!renderer || !renderer->Enabled() || !o.ActiveInHierarchy() || !RoadOrStreet(o)) return;
        Drawn d{renderer, glm::vec3(1e9f), glm::vec3(-1e9f), renderer->color, o.Name()};
        WorldBounds(o, d.min, d.max);
        parts.push_back(d);
    });
    return parts;
}

// The farthest x any drawn part of `root` (the object and all below it) reaches.
float FarthestDrawnX(eng::GameObject& root) {
    float farthest = -1e9f;
    std::vector<eng::MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers);
    for (const eng::MeshRenderer* renderer : renderers) {
        const eng::GameObject& o = renderer->GetGameObject();
        if (!renderer->Enabled() || !o.ActiveInHierarchy()) continue;
        glm::vec3 min(1e9f), max(-1e9f);
        WorldBounds(o, min, max);
        farthest = std::max(farthest, max.x);
    }
    return farthest;
}

// The colour the road shows at (x, z) seen from above: its highest flat part there.
glm::vec4 RoadColourAt(const std::vector<Drawn>& parts, float x, float z) {
    glm::vec4 colour{0};
    float top = -1e9f;
    for (const Drawn& d : parts)
        if (d.max.y <= content::RoadLook::LINE_HEIGHT && d.max.y > top && x >= d.min.x && x <= d.max.x && z >= d.min.z &&
            z <= d.max.z) {
            top = d.max.y;
            colour = d.colour;
        }
    return colour;
}

struct Street : ::testing::Test {
    eng::TestWorld tw{gametest::GameScenes()};

    void SetUp() override { tw.LoadScene(content::GAME_SCENE); }
    ChunkSpawner& Spawner() { return *Movement::Instance->Spawner(); }
    eng::CameraView View() {
        eng::CameraView view;
        EXPECT_TRUE(eng::CurrentView(tw.GetWorld(), view));
        return view;
    }
    float ViewDistance() { return tw.GetWorld().Render().fogEnd; }
};

// The start chunks are removed 5 s after the first refill; the road laid at the start is long
// enough that by then the last of them, and all it carries, lies behind the camera. Nothing in
// view goes with them, and the road where they lay shows the same surface and lane lines.
TEST_F(Street, TheStartChunksGoBehindTheCameraAndLeaveTheStreetAndTheRoadAsTheyWere) {
    Player::Instance->ActivateAbilityBlorq(); // the road's contents cannot end the run
    tw.Tap();
    ChunkSpawner& spawner = Spawner();
    ASSERT_FALSE(spawner.lastChanksForDelete.empty());
    const eng::Ref<eng::GameObject> lastStart = spawner.lastChanksForDelete.back();
    ASSERT_TRUE(tw.RunUntil([&] { return spawner.currentCount > spawner.initialSpawnCount; }, 300)) << "the first refill";

    std::vector<Drawn> before;
    float startX = 0, travel = 0, farthestPart = -1e9f;
    bool removed = false;
    for (int frame = 0; frame < 60 * 6 && !removed; ++frame) {
        before = DrawnParts(tw.GetWorld());
        const eng::Ref<eng::GameObject> reference = spawner.lastChunk;
        ASSERT_TRUE(lastStart);
        startX = lastStart->GetTransform().Position().x;
        farthestPart = FarthestDrawnX(*lastStart);
        const float referenceX = reference->GetTransform().Position().x;
        tw.RunFrames(1);
        removed = !lastStart;
        travel = reference->GetTransform().Position().x - referenceX;
    }
    ASSERT_TRUE(removed) << "the start chunks are removed within 5 s of the first refill";
    const eng::CameraView view = View();
    const float near = view.eye.x, far = view.eye.x + ViewDistance();
    EXPECT_LT(startX + spawner.chunkSize / 2, near) << "the last start chunk reached into the view when it was removed";
    EXPECT_LT(farthestPart, near) << "something the last start chunk carried was in view when it was removed";
    const std::vector<Drawn> after = DrawnParts(tw.GetWorld());

    // Everything standing above the road in view is still there, where the road took it (or
    // where it stood, for what lies still).
    int standing = 0;
    for (const Drawn& d : before) {
        if (d.max.y < 0.5f || d.Centre().x < near || d.Centre().x > far) continue;
        ++standing;
        const auto same = std::find_if(after.begin(), after.end(), [&](const Drawn& a) { return a.renderer == d.renderer; });
        if (same == after.end()) {
            ADD_FAILURE() << d.name << " at x " << d.Centre().x << " vanished in view";
            continue;
        }
        const float moved = same->Centre().x - d.Centre().x;
        EXPECT_TRUE(std::abs(moved - travel) < 1e-3f || std::abs(moved) < 1e-3f)
            << d.name << " jumped by " << moved << " while the road moved " << travel;
    }
    EXPECT_GT(standing, 20) << "houses, trees and lamps stand in view";

    // The road's surface, seen from above across its width, point by point along the road.
    const float laneZ = spawner.GetTransform().Position().z;
    const float half = content::RoadLook::HalfWidth(content::Library::Get().Data().chunks.laneWidth);
    int lines = 0, changed = 0;
    for (float x = near + 1; x < far; x += 0.5f)
        for (float z = laneZ - half + 0.01f; z < laneZ + half; z += 0.02f) {
            const glm::vec4 was = RoadColourAt(before, x, z);
            const glm::vec4 now = RoadColourAt(after, x + travel, z);
            ASSERT_GT(was.a, 0) << "no road at " << x << ", " << z;
            lines += glm::vec3(was) == content::RoadLook::LINE;
            if (glm::length(was - now) > 1e-4f && changed++ < 5)
                ADD_FAILURE() << "the road at x " << x << ", z " << z - laneZ << " from the middle changed from " << was.r << " "
                              << was.g << " " << was.b << " to " << now.r << " " << now.g << " " << now.b;
        }
    EXPECT_EQ(changed, 0);
    EXPECT_GT(lines, 0) << "the lane lines were seen";
}

// Blocks that pass behind the camera come round to the front: at every frame the row lies end to
// end from behind the camera to past the end of the view, with no gap and no overlap.
TEST_F(Street, TheRowStaysWholeAsItsBlocksComeRound) {
    eng::GameObject* row = tw.Find("StreetScenery");
    ASSERT_NE(row, nullptr);
    const SceneryStrip& strip = *row->GetComponent<SceneryStrip>();
    Player::Instance->ActivateAbilityBlorq();
    tw.Tap();
    tw.RunSeconds(1);
    Boost::Instance->ActiveBoost(Boost::JETPACK); // the fastest the road goes in the first minutes
    const eng::CameraView view = View();
    std::vector<float> xs, previous;
    int cameRound = 0;
    const int blocks = row->GetTransform().ChildCount();
    for (int frame = 0; frame < 60 * 60 && cameRound < 2 * blocks; ++frame) {
        tw.RunFrames(1);
        xs.clear();
        for (const eng::Transform* b : row->GetTransform().Children()) xs.push_back(b->Position().x);
        for (std::size_t i = 0; i < previous.size(); ++i) cameRound += xs[i] > previous[i] + strip.blockLength;
        previous = xs;
        std::sort(xs.begin(), xs.end());
        ASSERT_LE(xs.front(), view.eye.x - strip.blockLength) << "the row starts behind the camera";
        ASSERT_GE(xs.front() + strip.blockLength, strip.tailX);
        ASSERT_GE(xs.back() + strip.blockLength, view.eye.x + ViewDistance()) << "the row reaches past the view";
        for (std::size_t i = 1; i < xs.size(); ++i)
            ASSERT_NEAR(xs[i] - xs[i - 1], strip.blockLength, 1e-3f) << "blocks " << i - 1 << " and " << i << " at frame " << frame;
    }
    EXPECT_GE(cameRound, 2 * blocks) << "the whole row came round twice";
}

struct PaceCase {
    const char* name;
    std::function<void(eng::TestWorld&)> setUp;
    bool moving;
};
void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.name; }

class SceneryPace : public Street, public ::testing::WithParamInterface<PaceCase> {
public:
    void TearDown() override {
        BossFightManager::DeveloperEarlyFight = false;
        BossFightManager::DeveloperKind = -1;
    }
};

// Whatever the road does, the street's scenery does the same: it moves as far as a chunk in every
// physics step, and stands still when the chunks do.
TEST_P(SceneryPace, TheSceneryMovesExactlyAsTheChunksDo) {
    const PaceCase& c = GetParam();
    c.setUp(tw);
    eng::GameObject* row = tw.Find("StreetScenery");
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->GetComponent<SceneryStrip>(), nullptr);
    // The block furthest ahead and the chunk furthest ahead: neither goes round nor away meanwhile.
    eng::Transform* block = nullptr;
    for (eng::Transform* b : row->GetTransform().Children())
        if (!block || b->Position().x > block->Position().x) block = b;
    const eng::Ref<eng::GameObject> chunk = Spawner().lastChunk;
    ASSERT_TRUE(chunk);
    const float blockX = block->Position().x, chunkX = chunk->GetTransform().Position().x;
    tw.RunFrames(30);
    ASSERT_TRUE(chunk);
    const float chunkMoved = chunk->GetTransform().Position().x - chunkX;
    EXPECT_NEAR(block->Position().x - blockX, chunkMoved, 1e-3f);
    if (c.moving) {
        EXPECT_LT(chunkMoved, -2.0f) << "the road runs";
    } else {
        EXPECT_EQ(chunkMoved, 0.0f) << "the road stands";
    }
}

void Run(eng::TestWorld& tw) {
    Player::Instance->ActivateAbilityBlorq();
    tw.Tap();
    tw.RunSeconds(1);
}
// Past the ramp, where the speed an ability writes holds for the ability's time.
void PastTheRamp(eng::TestWorld& tw) {
    Run(tw);
    Movement::Instance->Spawner()->elapsedTime = Movement::Instance->Spawner()->speedIncreaseDuration;
    tw.RunFrames(2);
}
void Crash(eng::TestWorld& tw) {
    Run(tw);
    Player::Instance->DeactivateAbilityBlorq();
    Player::Instance->LossGame(tw.GetWorld().CreateObject("Wall"));
    tw.RunFrames(1);
}

INSTANTIATE_TEST_SUITE_P(
    States, SceneryPace,
    ::testing::Values(
        PaceCase{"BeforeTheFirstTap", [](eng::TestWorld&) {}, false},
        PaceCase{"Running", Run, true},
        PaceCase{"JetpackAtTripleSpeed",
                 [](eng::TestWorld& tw) {
                     Run(tw);
                     const float before = Movement::Instance->Spawner()->movingSpeed;
                     Boost::Instance->ActiveBoost(Boost::JETPACK);
                     tw.RunFrames(2);
                     ASSERT_GT(Movement::Instance->Spawner()->movingSpeed, 2.5f * before);
                 },
                 true},
        PaceCase{"AbilityDoubleSpeed",
                 [](eng::TestWorld& tw) {
                     PastTheRamp(tw);
                     RoadLink link;
                     link.Find();
                     link.Multiply(2);
                 },
                 true},
        PaceCase{"AbilityHalfSpeed",
                 [](eng::TestWorld& tw) {
                     PastTheRamp(tw);
                     RoadLink link;
                     link.Find();
                     link.Multiply(0.5f);
                 },
                 true},
        PaceCase{"StoppedAtACrash", Crash, false},
        PaceCase{"ReviveOffer",
                 [](eng::TestWorld& tw) {
                     Crash(tw);
                     tw.RunSeconds(1);
                     ASSERT_EQ(eng::Time::TimeScale(), 0) << "the offer's countdown holds the game";
                 },
                 false},
        PaceCase{"AfterTheRevive",
                 [](eng::TestWorld& tw) {
                     Crash(tw);
                     tw.RunSeconds(1);
                     PoliceZubbo::Instance->Respawn();
                     Player::Instance->ActivateAbilityBlorq();
                     tw.RunFrames(2);
                 },
                 true},
        PaceCase{"BossFight",
                 [](eng::TestWorld& tw) {
                     BossFightManager::DeveloperEarlyFight = true;
                     BossFightManager::DeveloperKind = 0;
                     Run(tw);
                     ASSERT_TRUE(tw.RunUntil([] { return BossFightManager::Instance->Started; }, 20));
                 },
                 true},
        PaceCase{"RunEnded",
                 [](eng::TestWorld& tw) {
                     Run(tw);
                     GameManager::Instance->End();
                     tw.RunFrames(1);
                     ASSERT_GT(Movement::Instance->Spawner()->movingSpeed, 0) << "the speed stays; the chunks stop";
                 },
                 false}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
