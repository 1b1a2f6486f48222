#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "boosters/Boost.h"
#include "boosters/Booster.h"
#include "boosters/BoosterEffects.h"
#include "boosters/HomingProjectile.h"
#include "bosses/BossFightManager.h"
#include "content/BoosterScene.h"
#include "content/Content.h"
#include "content/Templates.h"
#include "content/looks/Shapes.h"
#include "media/CameraRig.h"
#include "frontend/Frontend.h"
#include "frontend/Png.h"
#include "media/SceneBatcher.h"
#include "game_session.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderers.h"
#include "platform/services/KeyValueStore.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"
#include "run/Movement.h"
#include "run/Obstacles.h"
#include "scratch_dir.h"
#include "screenshot_checks.h"
#include "support/case_names.h"

// Each booster switched on in the real game scene, drawn offscreen and looked at: its model on the
// hero (and the blaster's shot in flight) and its bar on the HUD.
namespace {

constexpr int WIDTH = 540, HEIGHT = 960;
constexpr int START_FRAME = 20;    // the first tap
constexpr int BOOSTER_FRAME = 45;  // the booster starts
constexpr int FREEZE_FRAME = 100;  // time stops, so what is measured is what is drawn
constexpr int LAST_FRAME = 130;    // the picture; the camera has settled by then

struct Seen {
    std::string path;
    int exitCode = -1;
    frontend::Picture picture;
    glm::ivec2 model{-1};      // where a telling part of the booster's model is drawn
    glm::vec3 modelColour{0};  // that part's colour as the renderer draws it
    glm::ivec2 shot{-1};       // the blaster's shot in flight
    glm::vec3 shotColour{0};
    glm::ivec2 barFill{-1}, barIcon{-1};
    bool barShown = false;
};

// Where the settled camera puts a world point, in picture pixels from the top-left.
glm::ivec2 Project(const frontend::CameraPose& pose, glm::vec3 world) { return shots::Project(pose, world, WIDTH, HEIGHT); }

glm::ivec2 OnPicture(eng::World& world, const eng::GameObject& widget) {
    const glm::vec2 screen = world.Ui().CanvasToScreen(widget.GetComponent<eng::UiRect>()->CanvasRect().Center());
    return {static_cast<int>(screen.x), HEIGHT - static_cast<int>(screen.y)};
}

eng::GameObject* HeroPart(const char* name) {
    eng::GameObject* body = Movement::Instance->Target();
    return body ? FindPart(*body, name) : nullptr;
}

// A part's colour after its material (glow lifts it towards white).
glm::vec3 DrawnColour(const eng::GameObject& part) {
    const auto* mesh = part.GetComponent<eng::MeshRenderer>();
    glm::vec4 colour = mesh->color;
    frontend::LookFor(mesh->material, colour);
    return glm::vec3(colour);
}

// Pixels around `at` that look like `colour` rather than anything else the run shows there.
int CountLike(const frontend::Picture& p, glm::ivec2 at, int radius, glm::vec3 colour) {
    const std::vector<glm::vec3> palette{colour,
                                         {0.24f, 0.25f, 0.28f}, // road
                                         {0.58f, 0.78f, 0.96f}, // sky
                                         {0.16f, 0.52f, 0.92f}, // shirt
                                         {0.96f, 0.8f, 0.64f},  // skin
                                         {0.28f, 0.17f, 0.1f},  // hair
                                         {0.18f, 0.2f, 0.32f},  // trousers
                                         {0.85f, 0.3f, 0.2f}};  // backpack
    int n = 0;
    for (int y = at.y - radius; y <= at.y + radius; ++y)
        for (int x = at.x - radius; x <= at.x + radius; ++x) {
            if (x < 0 || y < 0 || x >= p.width || y >= p.height) continue;
            const glm::vec3 seen = shots::MeanColour(p, x, y, 0);
            if (shots::NearestOf(seen, palette) == 0 && shots::Distance(seen, colour) < 0.2f) ++n;
        }
    return n;
}

// A barrier standing in the hero's lane inside the blaster's reach, so the blaster fires.
void PlaceBarrier(eng::World& world) {
    eng::GameObject& barrier = world.CreateObject("TestBarrier");
    const glm::vec3 hero = Movement::Instance->Target()->GetTransform().Position();
    barrier.GetTransform().SetPosition({hero.x + 26, 0, hero.z});
    barrier.SetTag("Obstacles");
    barrier.AddComponent<eng::BoxCollider>(glm::vec3(0.4f, 1.3f, 1.8f), glm::vec3(0, 1.75f, 0), true);
    barrier.AddComponent<Obstacles>();
    content::Part(barrier, "Board", eng::Primitive::Box, content::Rgb(1.0f, 0.75f, 0.1f), {0, 1.75f, 0}, {0.2f, 1.3f, 1.8f});
}

Seen Shoot(int index) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto dir = frontend::ScratchDir("frontend_test");
    std::filesystem::create_directories(dir);
    Seen seen;
    seen.path = (dir / ("booster-" + std::to_string(index) + ".png")).string();
    std::filesystem::remove(seen.path);
    frontend::CameraRig rig;
    int frame = 0;
    frontend::Options options = frontend::GameSceneSession(WIDTH, HEIGHT, LAST_FRAME * eng::Time::FIXED_DELTA, seen.path,
                                                           (dir / ("booster-" + std::to_string(index) + ".db")).string());
    options.beforeStep = [&](eng::World& world) {
        frontend::TapToStartOn(world, ++frame, START_FRAME, WIDTH, HEIGHT);
        if (frame == BOOSTER_FRAME && Boost::Instance) Boost::Instance->ActiveBoost(index);
        if (frame == FREEZE_FRAME - 4 && index == Boost::BLASTER && Movement::Instance) PlaceBarrier(world);
        if (frame == FREEZE_FRAME) eng::Time::SetTimeScale(0);
        rig.Update(world, eng::Time::FIXED_DELTA);
        if (frame != LAST_FRAME || !Movement::Instance || !Boost::Instance) return;
        const frontend::CameraPose& pose = rig.Pose();
        const char* modelPart[] = {"Seat", "Coil", "Flame", "Coin"};
        if (eng::GameObject* part = HeroPart(modelPart[index])) {
            seen.model = Project(pose, part->GetTransform().Position());
            seen.modelColour = DrawnColour(*part);
        }
        std::vector<HomingProjectile*> shots;
        world.FindObjectsOfType(shots);
        for (HomingProjectile* shot : shots)
            if (shot->Flying()) {
                seen.shot = Project(pose, shot->GetTransform().Position());
                seen.shotColour = DrawnColour(*FindPart(shot->GetGameObject(), "Ball"));
            }
        const eng::Image* fill = Boost::Instance->progressBarBoostUI[static_cast<std::size_t>(index)].Get();
        const eng::GameObject& group = fill->GetTransform().Parent()->Parent()->GetGameObject();
        seen.barShown = group.ActiveInHierarchy();
        // The left end of the fill, which a running-down bar still covers.
        const glm::ivec2 centreOfFill = OnPicture(world, fill->GetGameObject());
        seen.barFill = centreOfFill - glm::ivec2(static_cast<int>(fill->GetGameObject().GetComponent<eng::UiRect>()->CanvasRect().Size().x * 0.35f * WIDTH / 1080), 0);
        seen.barIcon = OnPicture(world, group.GetTransform().Find("Icon")->GetGameObject());
    };
    seen.exitCode = frontend::Run(options);
    seen.picture = frontend::ReadPng(seen.path);
    return seen;
}

class BoosterScreen : public testing::TestWithParam<int> {};

TEST_P(BoosterScreen, DrawsItsModelOnTheHeroAndItsBar) {
    const int index = GetParam();
    const Seen seen = Shoot(index);
    ASSERT_EQ(seen.exitCode, 0);
    ASSERT_EQ(seen.picture.width, WIDTH) << seen.path;
    const glm::vec3 kind = glm::vec3(content::BOOSTER_COLOURS[static_cast<std::size_t>(index)]);

    ASSERT_TRUE(seen.barShown);
    const glm::vec3 fill = shots::MeanColour(seen.picture, seen.barFill.x, seen.barFill.y, 2);
    EXPECT_LT(shots::Distance(fill, kind), 0.15f) << "bar fill " << fill.r << " " << fill.g << " " << fill.b << " in " << seen.path;
    const glm::vec3 icon = shots::MeanColour(seen.picture, seen.barIcon.x, seen.barIcon.y, 3);
    EXPECT_LT(shots::Distance(icon, kind), 0.15f) << "bar icon " << icon.r << " " << icon.g << " " << icon.b;

    // The model's own colour around where it stands, against what the run shows around the hero.
    ASSERT_GE(seen.model.x, 0) << "the model is mounted on the hero";
    EXPECT_GE(CountLike(seen.picture, seen.model, 8, seen.modelColour), 6)
        << "model near " << seen.model.x << "," << seen.model.y << " in " << seen.path;
    if (index == Boost::BLASTER) {
        ASSERT_GE(seen.shot.x, 0) << "a shot is in flight";
        EXPECT_GE(CountLike(seen.picture, seen.shot, 6, seen.shotColour), 6) << "shot near " << seen.shot.x << "," << seen.shot.y;
    }
}

std::string BoosterName(const testing::TestParamInfo<int>& c) {
    static const char* NAMES[] = {"ToiletRide", "Blaster", "Jetpack", "DoubleCoins"};
    return NAMES[c.param];
}
INSTANTIATE_TEST_SUITE_P(Boosters, BoosterScreen, testing::Values(0, 1, 2, 3), BoosterName);

// A pickup of each kind laid across the road ahead of the hero before the first tap, each drawn
// in its own look. A pickup draws its kind when it starts, so each is handed only its kind's look.
TEST(BoosterPickupScreen, EachKindShowsItsOwnLook) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto dir = frontend::ScratchDir("frontend_test");
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "booster-pickups.png").string();
    std::filesystem::remove(path);
    frontend::CameraRig rig;
    int frame = 0;
    std::array<eng::Ref<eng::GameObject>, 4> models{};
    std::array<bool, 4> laid{}, present{};
    std::array<glm::ivec2, 4> at{};
    std::array<glm::vec3, 4> colours{};
    frontend::Options options =
        frontend::GameSceneSession(WIDTH, HEIGHT, 60 * eng::Time::FIXED_DELTA, path, (dir / "booster-pickups.db").string());
    options.beforeStep = [&](eng::World& world) {
        ++frame;
        rig.Update(world, eng::Time::FIXED_DELTA);
        // The scene's first seconds count as a fight, which clears pickups; these are to stay.
        if (BossFightManager::Instance) BossFightManager::Instance->BossFight = false;
        if (frame == 30 && Movement::Instance) {
            const auto& looks = content::Library::Get().Data().boosters.looks;
            const glm::vec3 hero = Movement::Instance->Target()->GetTransform().Position();
            for (std::size_t kind = 0; kind < looks.size(); ++kind) {
                eng::GameObject& pickup = world.CreateObject("TestPickup" + std::to_string(kind));
                pickup.GetTransform().SetPosition({hero.x + 7, 0, hero.z + 3.3f - 2.2f * static_cast<float>(kind)});
                content::BuildBoosterPickup(pickup, looks);
                Booster* booster = pickup.GetComponent<Booster>();
                booster->_boosterMeshes.assign(looks.begin() + static_cast<long>(kind), looks.begin() + static_cast<long>(kind) + 1);
                models[kind] = booster->_meshFilter;
                laid[kind] = true;
            }
        }
        if (frame == 56) eng::Time::SetTimeScale(0);
        if (frame != 58) return;
        for (std::size_t kind = 0; kind < models.size(); ++kind) {
            eng::GameObject* model = models[kind].Get();
            if (!model) continue;
            present[kind] = true;
            at[kind] = Project(rig.Pose(), model->GetTransform().Position());
            colours[kind] = DrawnColour(*model);
        }
    };
    ASSERT_EQ(frontend::Run(options), 0);
    const frontend::Picture p = frontend::ReadPng(path);
    ASSERT_EQ(p.width, WIDTH) << path;
    // Lit, a look is brighter than its colour; it must still be nearer to its own kind than to
    // any other kind or to the road and sky around it.
    std::vector<glm::vec3> palette(colours.begin(), colours.end());
    palette.push_back({0.24f, 0.25f, 0.28f});
    palette.push_back({0.58f, 0.78f, 0.96f});
    for (std::size_t kind = 0; kind < models.size(); ++kind) {
        ASSERT_TRUE(laid[kind]) << "pickup " << kind << " was laid";
        ASSERT_TRUE(present[kind]) << "pickup " << kind << " is still there";
        const glm::vec3 seen = shots::MeanColour(p, at[kind].x, at[kind].y, 3);
        EXPECT_EQ(shots::NearestOf(seen, palette), kind) << "pickup " << kind << " at " << at[kind].x << "," << at[kind].y
                                                          << " looks " << seen.r << " " << seen.g << " " << seen.b << " in " << path;
    }
}

// The menu's booster panel opened from its button: the window with a row per kind, each with its
// icon, its pips and its price.
TEST(BoosterPanelScreen, OpensWithARowPerKind) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto dir = frontend::ScratchDir("frontend_test");
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "booster-panel.png").string();
    std::filesystem::remove(path);
    int frame = 0;
    std::vector<glm::ivec2> icons, pips;
    glm::ivec2 window{-1}, outside{-1};
    frontend::Options options;
    options.offscreen = true;
    options.seconds = 40 * eng::Time::FIXED_DELTA;
    options.screenshotPath = path;
    options.savePath = (dir / "booster-panel.db").string();
    options.registerScenes = content::RegisterScenes;
    options.boot = [](eng::World& world) {
        eng::Prefs::SetInt("Notification", 1); // past the first start's notice, which would cover the panel
        world.LoadSceneNow(content::MENU_SCENE);
    };
    options.beforeStep = [&](eng::World& world) {
        if (++frame == 5)
            if (eng::GameObject* button = world.Find("BoostersButton")) button->GetComponent<eng::Button>()->Click();
        if (frame != 40) return;
        for (int kind = 0; kind < 4; ++kind) {
            eng::GameObject* row = world.Find("BoosterRow" + std::to_string(kind));
            if (!row) return;
            icons.push_back(OnPicture(world, row->GetTransform().Find("Icon")->GetGameObject()));
            pips.push_back(OnPicture(world, row->GetTransform().Find("Level3")->GetGameObject()));
        }
        window = OnPicture(world, *world.Find("BoostersWindow")) + glm::ivec2(0, 300);
        outside = {4, HEIGHT - 4};
    };
    ASSERT_EQ(frontend::Run(options), 0);
    const frontend::Picture p = frontend::ReadPng(path);
    ASSERT_EQ(p.width, WIDTH) << path;
    ASSERT_EQ(icons.size(), 4u) << "every row was built";
    for (std::size_t kind = 0; kind < icons.size(); ++kind) {
        const glm::vec3 icon = shots::MeanColour(p, icons[kind].x, icons[kind].y, 4);
        EXPECT_LT(shots::Distance(icon, glm::vec3(content::BOOSTER_COLOURS[kind])), 0.12f) << "icon of kind " << kind << " in " << path;
        const glm::vec3 pip = shots::MeanColour(p, pips[kind].x, pips[kind].y, 3);
        EXPECT_LT(shots::Distance(pip, {0.3f, 0.32f, 0.38f}), 0.12f) << "a level still to buy, kind " << kind;
    }
    EXPECT_GT(shots::BrightShare(p, 0, 0, WIDTH, HEIGHT), 0.004) << "the names, prices and title are drawn";
    // The window stands out from the dimmed menu around it.
    EXPECT_GT(shots::Distance(shots::MeanColour(p, window.x, window.y, 4), shots::MeanColour(p, outside.x, outside.y, 3)), 0.04f);
}

} // namespace
