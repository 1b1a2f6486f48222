#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "support/case_names.h"
#include "bosses/BossFightManager.h"
#include "bosses/BossFightProcess.h"
#include "bosses/PathsManager.h"
#include "common/Enums.h"
#include "content/Content.h"
#include "content/game_scenes.h"
#include "media/SceneRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderers.h"
#include "platform/render/ScreenRay.h"
#include "platform/testing/TestWorld.h"
#include "run/Player.h"

// A boss in any lane stays in sight of the camera, from any lane the hero runs in and however far
// the road sways: nothing of the street stands between them, with the curved world's bend
// worked out as the renderer draws it.
namespace {

struct Box {
    glm::vec3 min{1e9f}, max{-1e9f};
    std::string name;
};

Box WorldBox(const eng::GameObject& o) {
    Box b;
    b.name = o.Name();
    const glm::mat4 m = o.GetTransform().LocalToWorld();
    for (int c = 0; c < 8; ++c) {
        const glm::vec3 corner{(c & 1) ? 0.5f : -0.5f, (c & 2) ? 0.5f : -0.5f, (c & 4) ? 0.5f : -0.5f};
        const glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1));
        b.min = glm::min(b.min, w);
        b.max = glm::max(b.max, w);
    }
    return b;
}

bool Under(const eng::GameObject& o, const char* name) {
    for (const eng::Transform* t = &o.GetTransform(); t; t = t->Parent())
        if (t->GetGameObject().Name() == name) return true;
    return false;
}

// A chunk's items, which the fight clears from the road.
bool ChunkItem(const eng::GameObject& o) {
    for (const eng::Transform* t = &o.GetTransform(); t->Parent(); t = t->Parent())
        if (t->Parent()->GetGameObject().CompareTag("Chunk")) return t->SiblingIndex() != 0;
    return false;
}

// The curved world: a point's sideways shift, by its distance ahead of the eye.
struct Bend {
    float eyeX, pivot, size;
    float At(float x) const {
        const float ahead = std::max(x - eyeX - pivot, 0.0f);
        return size * frontend::SceneRenderer::BEND_SCALE * ahead * ahead;
    }
};

// Whether the straight line the camera sees along, from the eye to a bent point, passes through a
// box of the unbent world. Along the line the unbent z is a quadratic in pieces (split where the
// bend begins), so its range over the stretch inside the box's x and y is spanned by the stretch's
// ends, the split and each piece's turning point.
bool Blocks(const Box& box, glm::vec3 eye, glm::vec3 bentTarget, const Bend& bend) {
    const glm::vec3 d = bentTarget - eye;
    float t0 = 0, t1 = 1 - 1e-4f; // short of the target itself
    for (int axis : {0, 1}) {
        if (std::abs(d[axis]) < 1e-6f) {
            if (eye[axis] < box.min[axis] || eye[axis] > box.max[axis]) return false;
            continue;
        }
        float a = (box.min[axis] - eye[axis]) / d[axis], b = (box.max[axis] - eye[axis]) / d[axis];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    const auto unbentZ = [&](float t) { return eye.z + t * d.z - bend.At(eye.x + t * d.x); };
    std::vector<float> ts{t0, t1};
    if (std::abs(d.x) > 1e-6f) {
        const float start = (bend.eyeX + bend.pivot - eye.x) / d.x;
        ts.push_back(start);
        const float k = bend.size * frontend::SceneRenderer::BEND_SCALE;
        // d/dt [t dz - k (eye.x - eyeX - pivot + t dx)^2] = 0
        if (k != 0) ts.push_back((d.z / (2 * k * d.x) - (eye.x - bend.eyeX - bend.pivot)) / d.x);
    }
    float lo = 1e9f, hi = -1e9f;
    for (float t : ts)
        if (t >= t0 && t <= t1) {
            lo = std::min(lo, unbentZ(t));
            hi = std::max(hi, unbentZ(t));
        }
    return lo <= box.max.z && hi >= box.min.z;
}

class StreetSightlines : public ::testing::TestWithParam<BossType> {
protected:
    void TearDown() override {
        BossFightManager::DeveloperEarlyFight = false;
        BossFightManager::DeveloperKind = -1;
    }
};

TEST_P(StreetSightlines, NothingOfTheStreetHidesTheBossInAnyLane) {
    BossFightManager::DeveloperEarlyFight = true;
    BossFightManager::DeveloperKind = static_cast<int>(GetParam());
    eng::TestWorld tw(gametest::GameScenes());
    tw.LoadScene(content::GAME_SCENE);
    Player::Instance->ActivateAbilityBlorq();
    tw.Tap();
    ASSERT_TRUE(tw.RunUntil([] { return BossFightManager::Instance->Started; }, 30)) << "the boss attacks";
    eng::World& world = tw.GetWorld();
    eng::GameObject* boss = world.Find(BossFightProcess::BOSS_NAME);
    ASSERT_NE(boss, nullptr);
    eng::CameraView view;
    ASSERT_TRUE(eng::CurrentView(world, view));

    std::vector<Box> bossParts, street;
    world.ForEachObject([&](eng::GameObject& o) {
        const auto* renderer = o.GetComponent<eng::MeshRenderer>();
        if (!renderer || !renderer->Enabled() || !o.ActiveInHierarchy()) return;
        if (Under(o, BossFightProcess::BOSS_NAME)) {
            bossParts.push_back(WorldBox(o));
            return;
        }
        // The fight's own pieces, the hero and the pursuer are not the street; nor is anything that
        // lies flat on the ground.
        if (Under(o, "BossFightManager") || Under(o, "PlayerRoot") || Under(o, "PoliceZubbo") || ChunkItem(o)) return;
        const Box b = WorldBox(o);
        if (b.max.y > 0.5f && b.max.x > view.eye.x && b.min.x < PathsManager::X + 5) street.push_back(b);
    });
    ASSERT_GT(bossParts.size(), 5u);
    ASSERT_GT(street.size(), 10u) << "houses, trees and lamps stand between the camera and the boss";

    const float bossZ = boss->GetTransform().Position().z;
    const float heroZ = view.eye.z;
    const float pivot = world.Render().bendPivotDistance;
    const float stops[] = {PathsManager::LEFT_Z, PathsManager::LEFT_MID_Z, PathsManager::MID_Z, PathsManager::MID_RIGHT_Z,
                           PathsManager::RIGHT_Z};
    int hidden = 0;
    for (float lane : {-2.0f, 0.0f, 2.0f})
        for (float stop : stops)
            for (float size : {-4.0f, 0.0f, 4.0f}) {
                const glm::vec3 eye = view.eye + glm::vec3(0, 0, PathsManager::MID_Z + lane - heroZ);
                const Bend bend{eye.x, pivot, size};
                for (const Box& part : bossParts)
                    for (int c = 0; c < 9; ++c) {
                        // The part's corners drawn a tenth in, and its centre.
                        const glm::vec3 centre = (part.min + part.max) * 0.5f;
                        const glm::vec3 corner{(c & 1) ? part.max.x : part.min.x, (c & 2) ? part.max.y : part.min.y,
                                               (c & 4) ? part.max.z : part.min.z};
                        glm::vec3 p = c == 8 ? centre : glm::mix(centre, corner, 0.9f);
                        p.z += stop - bossZ;
                        p.z += bend.At(p.x);
                        for (const Box& b : street)
                            if (Blocks(b, eye, p, bend) && hidden++ < 5)
                                ADD_FAILURE() << b.name << " hides the boss's " << part.name << " at the stop z " << stop
                                              << " from the lane " << lane << " with the road bent " << size;
                    }
            }
    EXPECT_EQ(hidden, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StreetSightlines, ::testing::Values(BossType::Shooter, BossType::Spawner, BossType::Laser),
                         casenames::ByPrint());

} // namespace
