#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "bosses/BossFightManager.h"
#include "bosses/BossFightProcess.h"
#include "bosses/LineShooter.h"
#include "bosses/SummonBullet.h"
#include "common/ObjectPool.h"
#include "common/StateLooks.h"
#include "content/BossTemplates.h"
#include "content/Content.h"
#include "content/looks/BossAnimators.h"
#include "content/looks/StreetScenery.h"
#include "frontend/Frontend.h"
#include "frontend/Png.h"
#include "media/SceneBatcher.h"
#include "game_session.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderers.h"
#include "platform/render/ScreenRay.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"
#include "run/Player.h"
#include "scratch_dir.h"
#include "screenshot_checks.h"
#include "support/case_names.h"

// A fight of each kind in the real game scene, fast-forwarded to the moment its first attack is
// on screen, frozen there and drawn offscreen: the boss, its attack and the fight's HUD.
namespace {

constexpr int WIDTH = 540, HEIGHT = 960;
constexpr int TAP_FRAME = 3;
constexpr int FORWARD_FRAME = 6;  // the fight is played headless up to its attack, then frozen
constexpr int LAST_FRAME = 40;    // the camera has settled on the frozen scene by then
constexpr double ATTACK_SHOWS = 0.95; // after the attacks begin: markers, beams and projectiles out

struct Sample {
    std::string what;
    glm::ivec2 at{-1};
    glm::vec3 colour{0};
};

struct Seen {
    std::string path;
    int exitCode = -1;
    bool attacking = false;
    frontend::Picture picture;
    Sample boss;
    std::vector<Sample> attacks;
    glm::ivec2 healthFill{-1}, timer{-1};
};

glm::ivec2 Project(const eng::CameraView& view, glm::vec3 world) {
    glm::vec2 pixel{-1};
    if (!eng::WorldToScreenPoint(view, world, {WIDTH, HEIGHT}, pixel)) return glm::ivec2(-1);
    return {static_cast<int>(pixel.x), HEIGHT - static_cast<int>(pixel.y)};
}

glm::ivec2 OnPicture(eng::World& world, const eng::GameObject& widget) {
    const glm::vec2 screen = world.Ui().CanvasToScreen(widget.GetComponent<eng::UiRect>()->CanvasRect().Center());
    return {static_cast<int>(screen.x), HEIGHT - static_cast<int>(screen.y)};
}

eng::GameObject* FindPart(eng::GameObject& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (eng::Transform* child : root.GetTransform().Children())
        if (eng::GameObject* found = FindPart(child->GetGameObject(), name)) return found;
    return nullptr;
}

// What a part looks like once its material is applied (glow lifts it towards white).
glm::vec3 Drawn(const eng::GameObject& part) {
    glm::vec4 colour = part.GetComponent<eng::MeshRenderer>()->color;
    frontend::LookFor(part.GetComponent<eng::MeshRenderer>()->material, colour);
    return glm::vec3(colour);
}

// `local` is a point of the part's own space to look at, its centre by default.
Sample Of(const eng::CameraView& view, std::string what, eng::GameObject& part, glm::vec3 local = glm::vec3(0)) {
    return {std::move(what), Project(view, part.GetTransform().TransformPoint(local)), Drawn(part)};
}

// Pixels around `at` nearer `colour`, in light or shade, than anything else the run shows there.
int CountLike(const frontend::Picture& p, glm::ivec2 at, int radius, glm::vec3 colour) {
    using content::StreetLook;
    std::vector<glm::vec3> palette{colour,
                                   content::RoadLook::ASPHALT,
                                   {0.58f, 0.78f, 0.96f}, // sky
                                   content::RoadLook::LINE,
                                   {1.0f, 0.3f, 0.25f},    // lit aim markers
                                   {0.16f, 0.52f, 0.92f},  // the hero's shirt
                                   StreetLook::PAVEMENT, StreetLook::GROUND, StreetLook::CROWN, StreetLook::WINDOWS};
    for (const glm::vec3& facade : StreetLook::FACADES) palette.push_back(facade);
    int n = 0;
    for (int y = at.y - radius; y <= at.y + radius; ++y)
        for (int x = at.x - radius; x <= at.x + radius; ++x) {
            if (x < 0 || y < 0 || x >= p.width || y >= p.height) continue;
            const glm::vec3 seen = shots::MeanColour(p, x, y, 0);
            if (shots::NearestOf(seen, palette) == 0) ++n;
        }
    return n;
}

// The fight headless up to its attack: the run started, the hero behind its shield so the road
// and the boss cannot end it.
bool FastForward(eng::World& world, BossType kind) {
    const double frame = 1.0 / 60;
    for (int i = 0; i < 60 * 20 && !(BossFightManager::Instance && BossFightManager::Instance->Started); ++i) world.Step(frame);
    if (!BossFightManager::Instance || !BossFightManager::Instance->Started) return false;
    for (int i = 0; i < static_cast<int>(ATTACK_SHOWS * 60); ++i) world.Step(frame);
    eng::Time::SetTimeScale(0);
    (void)kind;
    return true;
}

void Record(eng::World& world, BossType kind, Seen& seen) {
    eng::CameraView view;
    if (!eng::CurrentView(world, view)) return;
    eng::GameObject* boss = world.Find(BossFightProcess::BOSS_NAME);
    if (!boss) return;
    // A point on each kind's figure clear of its glowing bits: the torso's shoulder, the body's
    // flank, the jacket's side.
    struct Telling {
        const char* model;
        const char* part;
        glm::vec3 local;
    };
    const Telling telling[] = {{"ShooterModel", "Torso", {-0.81f, 1.2f, 0.6f}},
                               {"SpawnerModel", "Body", {-0.6f, 0.9f, 1.1f}},
                               {"LaserModel", "Jacket", {-0.43f, 0.4f, 0.55f}}};
    const Telling& t = telling[static_cast<int>(kind)];
    eng::GameObject* shown = FindPart(*boss, t.model);
    if (eng::GameObject* part = shown ? FindPart(*shown, t.part) : nullptr)
        seen.boss = {"the boss", Project(view, shown->GetTransform().TransformPoint(t.local)), Drawn(*part)};
    std::vector<LineShooter*> shooters;
    world.FindObjectsOfType(shooters);
    for (LineShooter* shooter : shooters)
        for (eng::GameObject* marker : {shooter->AimSight.Get(), shooter->aim1.Get(), shooter->aim2.Get()})
            if (marker && marker->GetComponent<StateShowLook>()->Showing())
                // Beside the ring's centre: the hero stands in the middle of it.
                seen.attacks.push_back(Of(view, "a lit aim marker", *FindPart(*marker, "Target"), {0, 0, 0.35f}));
    if (eng::GameObject* pool = world.Find("BossPool"))
        pool->GetComponent<ObjectPool>()->ForEachLive([&](eng::GameObject& copy) {
            if (!copy.ActiveInHierarchy()) return;
            if (copy.Name() == "BossLaser(Clone)") {
                const eng::LineBeam& beam = *copy.GetComponent<eng::LineBeam>();
                // Off the white core, on the beam's red glow.
                const glm::vec3 aside = copy.GetTransform().TransformPoint({0.25f, 0, 7});
                seen.attacks.push_back({"a laser down the lane", Project(view, aside), glm::vec3(beam.color)});
            } else if (copy.GetComponent<SummonBullet>()) {
                // The look it shows this flight, by its first part.
                for (eng::Transform* look : copy.GetTransform().Find("Looks")->Children())
                    if (look->GetGameObject().ActiveSelf()) {
                        eng::GameObject& part = look->GetChild(0)->GetGameObject();
                        seen.attacks.push_back({copy.Name(), Project(view, copy.GetTransform().Position()), Drawn(part)});
                    }
            }
        });
    if (eng::GameObject* fill = world.Find("BossHealthFill"); fill && fill->ActiveInHierarchy()) seen.healthFill = OnPicture(world, *fill);
    if (eng::GameObject* timer = world.Find("BossTimerText"); timer && timer->ActiveInHierarchy()) seen.timer = OnPicture(world, *timer);
}

Seen Shoot(BossType kind) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto dir = frontend::ScratchDir("frontend_test");
    std::filesystem::create_directories(dir);
    Seen seen;
    const std::string name = "boss-" + std::to_string(static_cast<int>(kind));
    seen.path = (dir / (name + ".png")).string();
    std::filesystem::remove(seen.path);
    BossFightManager::DeveloperEarlyFight = true;
    BossFightManager::DeveloperKind = static_cast<int>(kind);
    int frame = 0;
    frontend::Options options =
        frontend::GameSceneSession(WIDTH, HEIGHT, LAST_FRAME / 60.0, seen.path, (dir / (name + ".db")).string());
    options.beforeStep = [&](eng::World& world) {
        frontend::TapToStartOn(world, ++frame, TAP_FRAME, WIDTH, HEIGHT);
        if (frame == FORWARD_FRAME && Player::Instance) {
            Player::Instance->ActivateAbilityBlorq();
            seen.attacking = FastForward(world, kind);
        }
        if (frame == LAST_FRAME) Record(world, kind, seen);
    };
    seen.exitCode = frontend::Run(options);
    BossFightManager::DeveloperEarlyFight = false;
    BossFightManager::DeveloperKind = -1;
    seen.picture = frontend::ReadPng(seen.path);
    return seen;
}

class BossScreen : public testing::TestWithParam<BossType> {};

TEST_P(BossScreen, DrawsTheBossItsAttackAndTheFightsHud) {
    const BossType kind = GetParam();
    const Seen seen = Shoot(kind);
    ASSERT_EQ(seen.exitCode, 0);
    ASSERT_TRUE(seen.attacking) << "the fight reached its attacks";
    ASSERT_EQ(seen.picture.width, WIDTH) << seen.path;

    ASSERT_GE(seen.boss.at.x, 0) << "the boss stands ahead";
    const glm::vec3 b = shots::MeanColour(seen.picture, seen.boss.at.x, seen.boss.at.y, 1);
    EXPECT_GE(CountLike(seen.picture, seen.boss.at, 8, seen.boss.colour), 20)
        << "boss near " << seen.boss.at.x << "," << seen.boss.at.y << " looks " << b.r << " " << b.g << " " << b.b
        << " for " << seen.boss.colour.r << " " << seen.boss.colour.g << " " << seen.boss.colour.b << " in " << seen.path;

    ASSERT_FALSE(seen.attacks.empty()) << "something of the attack is out";
    int drawn = 0;
    for (const Sample& a : seen.attacks) {
        const int n = CountLike(seen.picture, a.at, 5, a.colour);
        drawn += n >= 4;
        const glm::vec3 c = shots::MeanColour(seen.picture, a.at.x, a.at.y, 1);
        if (n < 4)
            ADD_FAILURE() << a.what << " not drawn near " << a.at.x << "," << a.at.y << ": " << c.r << " " << c.g << " " << c.b
                          << " for " << a.colour.r << " " << a.colour.g << " " << a.colour.b << " in " << seen.path;
    }
    EXPECT_GT(drawn, 0);

    // The countdown runs in every fight; the health bar shows only for the spawner, who can be beaten.
    ASSERT_GE(seen.timer.x, 0);
    EXPECT_GE(CountLike(seen.picture, seen.timer, 14, {1, 0.9f, 0.5f}), 15) << "countdown digits";
    if (kind == BossType::Spawner) {
        ASSERT_GE(seen.healthFill.x, 0) << "the health bar is up";
        const glm::vec3 fill = shots::MeanColour(seen.picture, seen.healthFill.x, seen.healthFill.y, 3);
        EXPECT_LT(shots::Distance(fill, {0.9f, 0.15f, 0.2f}), 0.15f) << fill.r << " " << fill.g << " " << fill.b;
    } else {
        EXPECT_LT(seen.healthFill.x, 0) << "no health bar for a boss that is only survived";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BossScreen, testing::Values(BossType::Shooter, BossType::Spawner, BossType::Laser), casenames::ByPrint());

} // namespace
