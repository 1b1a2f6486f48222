/*
 * Draws the heroes, some ability effects and the menu's hero screen offscreen, then looks for
 * expected colours where the scene says they should be. Take runs a session and returns its last
 * frame; while it runs, the test's callback finds objects in the world and turns their positions
 * into pixels. CountLike then counts the pixels around such a point that are nearest to the
 * expected colour. The lineup and ability tests update a CameraRig of their own on every frame,
 * because projecting a point needs the pose the picture is drawn from.
 */
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "boosters/BoosterEffects.h"
#include "content/Content.h"
#include "content/HeroTemplates.h"
#include "content/Templates.h"
#include "content/data/HeroData.h"
#include "media/CameraRig.h"
#include "frontend/Frontend.h"
#include "frontend/Png.h"
#include "media/SceneBatcher.h"
#include "game_session.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderers.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Services.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"
#include "run/Movement.h"
#include "run/Player.h"
#include "scratch_dir.h"
#include "screenshot_checks.h"

// Every hero's body, and a few abilities at work in the real game scene, drawn offscreen and
// looked at.
namespace {

constexpr int WIDTH = 540, HEIGHT = 960;
constexpr int COLUMNS = 5;
constexpr float SPACING = 1.7f, ROW_DROP = 2.6f;

std::filesystem::path Folder() {
    const auto dir = frontend::ScratchDir("frontend_test");
    std::filesystem::create_directories(dir);
    return dir;
}

glm::ivec2 Project(const frontend::CameraPose& pose, glm::vec3 world) { return shots::Project(pose, world, WIDTH, HEIGHT); }

// LookFor can change the colour to suit the material, so the mesh's own colour may not be the one
// on screen. It works on a local copy, which leaves the part as it was. The part must have a
// MeshRenderer.
glm::vec3 Drawn(const eng::GameObject& part) {
    const auto* mesh = part.GetComponent<eng::MeshRenderer>();
    glm::vec4 colour = mesh->color;
    frontend::LookFor(mesh->material, colour);
    return glm::vec3(colour);
}

// Pixels within `radius` of `at` that, lit or shaded, are `colour` rather than anything in
// `others`.
int CountLike(const frontend::Picture& p, glm::ivec2 at, int radius, glm::vec3 colour, std::vector<glm::vec3> others) {
    // The wanted colour goes in at index 0, which is what the comparison below tests for. The list
    // is taken by value, so the caller's stays unchanged.
    others.insert(others.begin(), colour);
    int n = 0;
    for (int y = at.y - radius; y <= at.y + radius; ++y)
        for (int x = at.x - radius; x <= at.x + radius; ++x) {
            // Near a border only the part of the square inside the picture counts, and a point far
            // outside gives 0.
            if (x < 0 || y < 0 || x >= p.width || y >= p.height) continue;
            const glm::vec3 seen = shots::MeanColour(p, x, y, 0);
            // Choosing the nearest of several colours, rather than a fixed distance from one, lets
            // light and shade vary as long as the pixel stays closer to its own colour than to the
            // others.
            if (shots::NearestOf(seen, others) == 0) ++n;
        }
    return n;
}

// The path is kept so that a failing check can name the picture to look at.
struct Shot {
    std::string path;
    int exitCode = -1;
    frontend::Picture picture;
};

// Runs the game offscreen for `frames` frames and keeps the last one; `each` sees every frame.
Shot Take(const std::string& name, int frames, std::function<void(eng::Services&)> configure,
          std::function<void(eng::World&)> registerScenes, std::function<void(eng::World&)> boot,
          std::function<void(eng::World&, int)> each) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Shot shot;
    shot.path = (Folder() / (name + ".png")).string();
    // Otherwise a run that writes nothing would leave the previous session's picture to be checked
    // as if it were new.
    std::filesystem::remove(shot.path);
    frontend::Options options;
    options.offscreen = true;
    options.width = WIDTH;
    options.height = HEIGHT;
    options.seconds = frames / 60.0; // offscreen frames are 1/60 s
    options.screenshotPath = shot.path;
    options.savePath = (Folder() / (name + ".db")).string();
    options.configureServices = std::move(configure);
    options.registerScenes = std::move(registerScenes);
    options.boot = std::move(boot);
    int frame = 0;
    // Capturing locals by reference works because Run finishes before Take returns. The count
    // starts at 1, so the callback sees the last frame as number frames.
    options.beforeStep = [&](eng::World& world) { each(world, ++frame); };
    shot.exitCode = frontend::Run(options);
    shot.picture = frontend::ReadPng(shot.path);
    return shot;
}

// Every hero's menu model in rows of five, facing the camera.
void BuildLineup(eng::World& world) {
    world.Instantiate(content::Library::Get().Managers());
    const content::HeroTemplates& heroes = content::Library::Get().Heroes();
    for (int i = 0; i < heroes.HeroCount(); ++i) {
        eng::GameObject& model = world.Instantiate(heroes.MenuModel(i));
        // The test finds the models again by these names, from Lineup0 upward.
        model.SetName("Lineup" + std::to_string(i));
        // Centres the columns on x = 0: hero 0 stands at (0 - 2) * 1.7 = -3.4 and hero 4 at 3.4.
        // Hero 7 is column 2 of the second row, at x 0 and y -2.6.
        const float x = (static_cast<float>(i % COLUMNS) - (COLUMNS - 1) / 2.0f) * SPACING;
        model.GetTransform().SetPosition({x, -ROW_DROP * static_cast<float>(i / COLUMNS), 0});
    }
    // An empty object at the height of the second row gives the camera something to follow and
    // look at.
    eng::GameObject& centre = world.CreateObject("LineupCentre");
    centre.GetTransform().SetPosition({0, -ROW_DROP, 0});
    auto& camera = world.CreateObject("LineupCamera").AddComponent<eng::VirtualCamera>();
    camera.follow = camera.lookAt = &centre;
    camera.followOffset = {0, 1.0f, 13.5f};
    camera.lookOffset = {0, 0.9f, 0};
    // Without easing the camera does not lag, so the projected points do not depend on how long
    // the scene has run.
    camera.damping = 0;
}

// The part that shows on the front of the hero's head: its face, camera body, screen, cabinet.
const eng::GameObject* HeadPart(eng::GameObject& model) {
    // Heroes differ in what their head is made of. The first name found in this order wins, and
    // null means the model has none of them.
    for (const char* name : {"Face", "CameraBody", "Screen", "Cabinet", "Moon", "Skull"})
        if (const eng::GameObject* part = FindPart(model, name)) return part;
    return nullptr;
}

TEST(HeroScreens, EveryHeroStandsInTheLineupInItsOwnColours) {
    frontend::CameraRig rig;
    const int count = content::Library::Get().Heroes().HeroCount();
    struct Spot {
        // The -1 marks a hero that was never located; the check on chest.x below turns it into a
        // failure that names the hero.
        glm::ivec2 chest{-1}, head{-1};
        glm::vec3 shirt{0}, headColour{0};
    };
    std::vector<Spot> spots(static_cast<std::size_t>(count));
    const Shot shot = Take(
        "heroes-lineup", 40, nullptr,
        [](eng::World& w) {
            content::RegisterScenes(w);
            w.RegisterScene("HeroLineup", BuildLineup);
        },
        [](eng::World& w) { w.LoadSceneNow("HeroLineup"); },
        [&](eng::World& world, int frame) {
            // Comes before the early return, so the rig follows the camera on every frame and not
            // just on the last.
            rig.Update(world, 1 / 60.0f);
            if (frame != 40) return;
            for (int i = 0; i < count; ++i) {
                eng::GameObject* model = world.Find("Lineup" + std::to_string(i));
                if (!model) continue;
                Spot& s = spots[static_cast<std::size_t>(i)];
                const eng::GameObject* chest = FindPart(*model, "Chest");
                const eng::GameObject* head = HeadPart(*model);
                // Nothing is stored unless both parts exist, so a model that lacks either one is
                // reported as not found.
                if (!chest || !head) continue;
                s.chest = Project(rig.Pose(), chest->GetTransform().Position());
                s.shirt = Drawn(*chest);
                s.head = Project(rig.Pose(), head->GetTransform().Position());
                s.headColour = Drawn(*head);
            }
        });
    ASSERT_EQ(shot.exitCode, 0);
    ASSERT_EQ(shot.picture.width, WIDTH) << shot.path;
    const glm::vec3 sky = eng::RenderSettings{}.skyColor;
    for (int i = 0; i < count; ++i) {
        const Spot& s = spots[static_cast<std::size_t>(i)];
        ASSERT_GE(s.chest.x, 0) << "hero " << i;
        // Each hero's chest and head, against the sky and the other part.
        EXPECT_GE(CountLike(shot.picture, s.chest, 5, s.shirt, {sky, s.headColour}), 12) << "hero " << i << " chest in " << shot.path;
        // Radius 8 covers 17 x 17 = 289 pixels and the chest's radius 5 covers 121. Asking for 12
        // rules out a few stray edge pixels but still accepts a small or partly covered part.
        EXPECT_GE(CountLike(shot.picture, s.head, 8, s.headColour, {sky, s.shirt}), 12) << "hero " << i << " head in " << shot.path;
    }
}

// One ability to picture. When find returns false the point stays at -1 and the test fails as "the
// effect is on"; its two outputs count only when it returns true.
struct AbilityShot {
    const char* name;
    int hero;
    // The press has to come after the tap on frames 20 and 21 that starts the run, and the picture
    // is the one of lastFrame.
    int pressFrame, lastFrame;
    // Where the ability's look is drawn and the colour it is drawn in, from the scene at the end.
    std::function<bool(eng::World&, glm::vec3& at, glm::vec3& colour)> find;
};
// GoogleTest finds this overload by argument lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const AbilityShot& c, std::ostream* os) { *os << c.name; }

class AbilityScreens : public ::testing::TestWithParam<AbilityShot> {};

TEST_P(AbilityScreens, TheEffectIsDrawnWhereItIs) {
    const AbilityShot& a = GetParam();
    frontend::CameraRig rig;
    glm::ivec2 at{-1};
    glm::vec3 colour{0};
    const Shot shot = Take(
        std::string("heroes-") + a.name, a.lastFrame,
        [hero = a.hero](eng::Services& s) { s.store->SetInt("CurrentHero", hero); }, content::RegisterScenes,
        [](eng::World& w) { w.LoadSceneNow(content::GAME_SCENE); },
        [&](eng::World& world, int frame) {
            frontend::TapToStartOn(world, frame, 20, WIDTH, HEIGHT);
            if (frame == a.pressFrame && Movement::Instance) Movement::Instance->ClickAbility();
            // The game's time stops 20 frames before the picture, on frame 90 for one taken on
            // 110. The rig below still advances by 1/60 s each frame, so it can catch up with a
            // target that no longer moves.
            if (frame == a.lastFrame - 20) eng::Time::SetTimeScale(0);
            rig.Update(world, 1 / 60.0f);
            glm::vec3 point{0};
            // The effect is located only on the frame that is kept, since its position on an
            // earlier one could differ from the picture.
            if (frame == a.lastFrame && a.find(world, point, colour)) at = Project(rig.Pose(), point);
        });
    ASSERT_EQ(shot.exitCode, 0);
    ASSERT_EQ(shot.picture.width, WIDTH) << shot.path;
    ASSERT_GE(at.x, 0) << "the effect is on";
    // The two backgrounds the effect is told apart from: a pixel nearer to either of them than to
    // the effect's colour does not count.
    const glm::vec3 road{0.24f, 0.25f, 0.28f}, sky{0.58f, 0.78f, 0.96f};
    EXPECT_GE(CountLike(shot.picture, at, 8, colour, {road, sky}), 12) << a.name << " near " << at.x << "," << at.y << " in " << shot.path;
}

// Searches the current hero's body. A part that exists but is inactive counts as absent, so an
// ability that never switched its look on makes the search fail. On false the outputs are left
// untouched.
bool PartOfHero(const char* name, glm::vec3& at, glm::vec3& colour, glm::vec3 offset = glm::vec3(0)) {
    eng::GameObject* body = Movement::Instance ? Movement::Instance->Target() : nullptr;
    const eng::GameObject* part = body ? FindPart(*body, name) : nullptr;
    if (!part || !part->ActiveInHierarchy()) return false;
    at = part->GetTransform().Position() + offset;
    colour = Drawn(*part);
    return true;
}

// Each entry gives a name, a hero index, the press frame and the last frame. The name also goes
// into the picture's file name and the test's name, so it must be unique and made of letters,
// digits or underscores. The televisions get 60 frames after the press, the others 50.
INSTANTIATE_TEST_SUITE_P(
    Heroes, AbilityScreens,
    ::testing::Values(
        AbilityShot{"flame", 10, 60, 110, [](eng::World&, glm::vec3& at, glm::vec3& c) { return PartOfHero("FlameCore2", at, c); }},
        AbilityShot{"shield", 9, 60, 110, [](eng::World&, glm::vec3& at, glm::vec3& c) { return PartOfHero("ShieldRing", at, c); }},
        AbilityShot{"televisions", 12, 60, 120,
                    [](eng::World& w, glm::vec3& at, glm::vec3& c) {
                        // The televisions are objects of their own rather than parts of the hero,
                        // so one is looked up in the world by its clone name.
                        eng::GameObject* tv = w.Find("FlyingTv(Clone)");
                        const eng::GameObject* screen = tv ? FindPart(*tv, "BackScreen") : nullptr;
                        if (!screen) return false;
                        at = screen->GetTransform().Position();
                        c = Drawn(*screen);
                        return true;
                    }},
        AbilityShot{"dance", 14, 60, 110,
                    [](eng::World& w, glm::vec3& at, glm::vec3& c) {
                        // The lime sky far ahead over the road, under the dance's pink veil.
                        if (w.Render().skyTint == glm::vec4(1)) return false;
                        // The sky is not an object with a position, so a far point is projected
                        // instead: 400 ahead of the hero and 80 up, about 11 degrees above the
                        // horizontal.
                        at = Movement::Instance->Target()->GetTransform().Position() + glm::vec3(400, 80, 0);
                        // The tinted sky under a veil of 18 percent pink: a green channel of 0.8,
                        // for example, becomes 0.8 * 0.82 + 0.3 * 0.18 = 0.71.
                        c = glm::mix(w.Render().skyColor * glm::vec3(w.Render().skyTint), glm::vec3(1, 0.3f, 0.7f), 0.18f);
                        return true;
                    }}),
    [](const ::testing::TestParamInfo<AbilityShot>& c) { return std::string(c.param.name); });

} // namespace

namespace {

// The menu's hero screen with Speaker Man chosen: the upgrade panel and the ability description
// opened from its button, texts and pictures drawn.
TEST(HeroScreens, TheHeroScreenShowsTheUpgradePanelAndTheDescription) {
    glm::ivec2 text{-1}, picture{-1}, price{-1};
    glm::vec3 pictureColour{0};
    const Shot shot = Take(
        "heroes-screen", 90,
        [](eng::Services& s) {
            s.store->SetInt("CurrentHero", 4);
            s.store->SetInt("Notification", 1); // the first start's welcome was seen
            // and today's daily gift taken (offscreen, the clock stands at the headless start)
            s.store->SetInt("CurrentDay", 1);
            s.store->SetInt("BonusLastTime", static_cast<int>(eng::Services::HEADLESS_START_TIME));
        },
        content::RegisterScenes,
        [](eng::World& w) { w.LoadSceneNow(content::MENU_SCENE); },
        [&](eng::World& world, int frame) {
            auto press = [&](const char* name) {
                // A missing object is skipped, but one that is found must have a Button.
                if (eng::GameObject* o = world.Find(name)) o->GetComponent<eng::Button>()->Click();
            };
            // The second button belongs to the screen that the first one opens, so it is pressed
            // 20 frames later.
            if (frame == 30) press("HeroButton");
            if (frame == 50) press("AbilityInfoButton");
            // Positions are read on frame 89 of 90, 39 frames after the last press, when the panel
            // is in place and the picture is about to be taken.
            if (frame != 89) return;
            auto centre = [&](const char* name) {
                const eng::GameObject* o = world.Find(name);
                const glm::vec2 p = world.Ui().CanvasToScreen(o->GetComponent<eng::UiRect>()->CanvasRect().Center());
                // Screen y runs up while picture rows run down, so y is flipped: a point 200
                // pixels up lies on row 960 - 200 = 760.
                return glm::ivec2(static_cast<int>(p.x), HEIGHT - static_cast<int>(p.y));
            };
            text = centre("AbilityDescriptionText");
            price = centre("UpgradePrice");
            // The picture of Speaker Man's wave: its rings in his accent colour.
            picture = centre("AbilityDescriptionIcon");
            // Index 4 must match the CurrentHero stored above, or the icon would be compared with
            // another hero's accent.
            pictureColour = content::Library::Get().Data().heroes.heroes.at(4).look.accent;
        });
    ASSERT_EQ(shot.exitCode, 0);
    ASSERT_EQ(shot.picture.width, WIDTH) << shot.path;
    ASSERT_GE(text.x, 0);
    EXPECT_GT(shots::BrightShare(shot.picture, text.x - 120, text.y - 50, text.x + 120, text.y + 50), 0.03) << "description text in " << shot.path;
    EXPECT_GT(shots::BrightShare(shot.picture, price.x - 40, price.y - 20, price.x + 40, price.y + 20), 0.05) << "the price";
    // The two dark colours are the alternatives the accent must beat. Radius 20 covers 41 x 41 =
    // 1681 pixels, and 40 are enough because only the rings carry the accent.
    EXPECT_GE(CountLike(shot.picture, picture, 20, pictureColour, {{0.12f, 0.14f, 0.22f}, {0.08f, 0.08f, 0.1f}}), 40)
        << "the ability picture in " << shot.path;
}

} // namespace
