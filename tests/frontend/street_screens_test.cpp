#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "game_session.h"
#include "scratch_dir.h"
#include "content/Content.h"
#include "content/looks/StreetScenery.h"
#include "content/Templates.h"
#include "bosses/BossFightManager.h"
#include "frontend/Frontend.h"
#include "frontend/Png.h"
#include "media/SceneRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderers.h"
#include "platform/render/ScreenRay.h"
#include "run/ChunkSpawner.h"
#include "run/Movement.h"
#include "run/Player.h"
#include "screenshot_checks.h"

// The road a moment after the start chunks were removed, as the window draws it: houses on both
// sides of the street and the road whole from the hero's feet into the distance.
namespace {

constexpr int WIDTH = 540, HEIGHT = 960;
constexpr int TAP_FRAME = 3;
constexpr int FORWARD_FRAME = 6; // played headless up to the removal and a second on, then frozen
constexpr int LAST_FRAME = 40;   // the camera has settled by then

struct House {
    glm::vec3 front{0}; // its front's middle, between the awning and the windows
    float width = 0;
    glm::vec3 colour{0};
    float side = 0;
};

struct Seen {
    std::string path;
    int exitCode = -1;
    bool removed = false;
    frontend::Picture picture;
    eng::CameraView view;
    float bend = 0, pivot = 0, laneZ = 0, half = 0;
    std::vector<House> houses;
};

glm::ivec2 Project(const Seen& seen, glm::vec3 world) {
    const float ahead = std::max(world.x - seen.view.eye.x - seen.pivot, 0.0f);
    world.z += seen.bend * frontend::SceneRenderer::BEND_SCALE * ahead * ahead;
    glm::vec2 pixel{-1};
    if (!eng::WorldToScreenPoint(seen.view, world, {WIDTH, HEIGHT}, pixel)) return glm::ivec2(-1);
    return {static_cast<int>(pixel.x), HEIGHT - static_cast<int>(pixel.y)};
}

void Record(eng::World& world, Seen& seen) {
    eng::CurrentView(world, seen.view);
    seen.bend = world.Render().horizontalBendSize;
    seen.pivot = world.Render().bendPivotDistance;
    seen.laneZ = Movement::Instance->Spawner()->GetTransform().Position().z;
    seen.half = content::RoadLook::HalfWidth(content::Library::Get().Data().chunks.laneWidth);
    world.ForEachObject([&](eng::GameObject& o) {
        if (o.Name() != "House" || !o.ActiveInHierarchy()) return;
        const glm::vec3 centre = o.GetTransform().Position();
        const float side = centre.z > seen.laneZ ? 1.0f : -1.0f;
        const float front = seen.laneZ + side * content::StreetLayout::HOUSE_LINE;
        seen.houses.push_back({{centre.x, 2.9f, front - side * 0.1f}, o.GetTransform().LossyScale().x,
                               glm::vec3(o.GetComponent<eng::MeshRenderer>()->color), side});
    });
}

Seen Shoot() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto dir = frontend::ScratchDir("street_screens");
    std::filesystem::create_directories(dir);
    Seen seen;
    seen.path = (dir / "street.png").string();
    std::filesystem::remove(seen.path);
    int frame = 0;
    frontend::Options options = frontend::GameSceneSession(WIDTH, HEIGHT, LAST_FRAME / 60.0, seen.path, (dir / "street.db").string());
    options.beforeStep = [&](eng::World& world) {
        frontend::TapToStartOn(world, ++frame, TAP_FRAME, WIDTH, HEIGHT);
        if (frame == FORWARD_FRAME && Player::Instance) {
            Player::Instance->ActivateAbilityBlorq();
            // The street alone: no boss comes to stand in the picture.
            if (BossFightManager::Instance) BossFightManager::Instance->BossFightTargetScore = 1e9f;
            ChunkSpawner& spawner = *Movement::Instance->Spawner();
            const eng::Ref<eng::GameObject> lastStart = spawner.lastChanksForDelete.back();
            for (int i = 0; i < 60 * 300 && lastStart; ++i) world.Step(1.0 / 60);
            seen.removed = !lastStart;
            for (int i = 0; i < 60; ++i) world.Step(1.0 / 60);
            // Frozen, the sway held too, so the picture can be measured.
            eng::Time::SetTimeScale(0);
            spawner._speedRoadDistriction = 0;
            // The road's items put away: a coin or a barrier near a sampled point would hide it.
            std::vector<eng::GameObject*> chunks;
            world.FindGameObjectsWithTag("Chunk", chunks);
            for (eng::GameObject* chunk : chunks)
                for (eng::Transform* group : chunk->GetTransform().Children())
                    if (group->SiblingIndex() != 0) group->GetGameObject().SetActive(false);
        }
        if (frame == LAST_FRAME) Record(world, seen);
    };
    seen.exitCode = frontend::Run(options);
    seen.picture = frontend::ReadPng(seen.path);
    return seen;
}

TEST(StreetScreen, HousesOnBothSidesAndTheRoadWholeAfterTheStartChunksGo) {
    const Seen seen = Shoot();
    ASSERT_EQ(seen.exitCode, 0);
    ASSERT_TRUE(seen.removed) << "the start chunks were removed before the picture";
    ASSERT_EQ(seen.picture.width, WIDTH) << seen.path;

    using content::StreetLook;
    std::vector<glm::vec3> palette{content::RoadLook::ASPHALT, content::RoadLook::LINE, StreetLook::PAVEMENT, StreetLook::KERB,
                                   StreetLook::GROUND, StreetLook::WINDOWS, StreetLook::SHOP, StreetLook::CROWN,
                                   StreetLook::TRUNK, StreetLook::POST, {0.58f, 0.78f, 0.96f}, {0.72f, 0.84f, 0.96f}};
    for (const glm::vec3& facade : StreetLook::FACADES) palette.push_back(facade);

    // The road's shoulders, outside the lanes' items, from near the hero to far ahead: asphalt all
    // the way, on both sides.
    int samples = 0;
    for (float side : {-1.0f, 1.0f})
        for (float ahead = 12; ahead <= 60; ahead += 3) {
            const glm::vec3 at{seen.view.eye.x + ahead, 0, seen.laneZ + side * (seen.half - 0.25f)};
            const glm::ivec2 pixel = Project(seen, at);
            ASSERT_GE(pixel.x, 0) << "the road " << ahead << " ahead is on the picture";
            const glm::vec3 c = shots::MeanColour(seen.picture, pixel.x, pixel.y, 0);
            ++samples;
            EXPECT_EQ(shots::NearestOf(c, palette), 0u) << "no road " << ahead << " ahead on the " << (side > 0 ? "left" : "right")
                                                         << " at " << pixel.x << "," << pixel.y << ": " << c.r << " " << c.g
                                                         << " " << c.b << " in " << seen.path;
        }
    EXPECT_GT(samples, 20);

    // Houses' fronts on both sides, each showing its own colour somewhere along it (trees and lamp
    // posts stand before parts of them).
    int shown[2] = {0, 0};
    for (const House& h : seen.houses) {
        const float ahead = h.front.x - seen.view.eye.x;
        if (ahead < 25 || ahead > 90) continue;
        bool seenOne = false;
        for (float along = -0.4f; along <= 0.4f && !seenOne; along += 0.2f) {
            const glm::ivec2 pixel = Project(seen, h.front + glm::vec3(along * h.width, 0, 0));
            if (pixel.x < 0 || pixel.x >= WIDTH || pixel.y < 0 || pixel.y >= HEIGHT) continue;
            seenOne = palette[shots::NearestOf(shots::MeanColour(seen.picture, pixel.x, pixel.y, 0), palette)] == h.colour;
        }
        shown[h.side > 0] += seenOne;
    }
    EXPECT_GE(shown[1], 2) << "houses on the left in " << seen.path;
    EXPECT_GE(shown[0], 2) << "houses on the right in " << seen.path;
}

} // namespace
