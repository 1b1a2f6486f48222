#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsHandler.h"
#include "content/BoosterScene.h"
#include "content/GameScene.h"
#include "content/Templates.h"
#include "content/ui/GameHud.h"
#include "boosters/Boost.h"
#include "bosses/BossFightManager.h"
#include "cases/DropCaseAfterGame.h"
#include "common/AudioController.h"
#include "common/TransitionHandler.h"
#include "heroes/Ability.h"
#include "heroes/Heroes.h"
#include "heroes/ToiletSkins.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/Crc32.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderers.h"
#include "platform/services/Audio.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Widgets.h"
#include "quests/QuestsExecutor.h"
#include "run/AnimationVent.h"
#include "run/ChunkSpawner.h"
#include "run/FindChunks.h"
#include "run/GameManager.h"
#include "run/Money.h"
#include "run/Movement.h"
#include "run/Player.h"
#include "run/PlayerBoost.h"
#include "run/PoliceZubbo.h"

namespace runtest {

constexpr float Y_OFFSET = 0.2f;
constexpr float START_SPEED = 0.16f;
constexpr const char* HERO_NAME = "Runner";
constexpr float DEATH_Y_OFFSET = -1;

// Counts how often the run stops the hero's ability, and shows whether its buttons are up.
class CountingAbility : public Ability {
public:
    int stops = 0;
    // Replaces the base behaviour with the count alone; the base method is not called.
    void StopAbility() override { ++stops; }
};

// Builds the hero's state machine. A Jump trigger starts the lane hop only from Run, while JumpUp,
// Slide and SittingSlide can break into any state. Each of these four goes back to Run once its
// clip has played through. No transition leads to Death or Idle, so they are entered only when
// code plays them directly.
inline std::shared_ptr<eng::AnimatorController> MakeHeroController() {
    auto c = std::make_shared<eng::AnimatorController>("Hero");
    for (const char* trigger : {"Jump", "JumpUp", "Slide", "SittingSlide"}) c->AddTrigger(trigger);
    c->AddBool("Run", false);
    c->AddBool("Idle", false);
    c->AddState("Run", 0.6f, true);
    c->AddState(std::string(eng::LANE_HOP_STATE_NAME), 0.3f);
    // The landing event comes shortly before the clip ends, so it is raised before the exit
    // transition returns to Run. SlideOn and SlideOff likewise both fall inside the slide clip.
    c->AddState("JumpUp", 0.65f).AddEvent(0.6f, "JumpLanded");
    c->AddState("Slide", 0.9f).AddEvent(0.1f, "SlideOn").AddEvent(0.8f, "SlideOff");
    c->AddState("SittingSlide", 0.5f);
    c->AddState("Death", 1.0f);
    c->AddState("Idle", 1.0f, true);
    c->AddTransition("Run", std::string(eng::LANE_HOP_STATE_NAME)).WhenTrigger("Jump");
    c->AddTransition(std::string(eng::LANE_HOP_STATE_NAME), "Run").ExitTime(1);
    c->AddTransition(std::string(eng::ANY_STATE), "JumpUp").WhenTrigger("JumpUp");
    c->AddTransition("JumpUp", "Run").ExitTime(1);
    c->AddTransition(std::string(eng::ANY_STATE), "Slide").WhenTrigger("Slide");
    c->AddTransition("Slide", "Run").ExitTime(1);
    c->AddTransition(std::string(eng::ANY_STATE), "SittingSlide").WhenTrigger("SittingSlide");
    c->AddTransition("SittingSlide", "Run").ExitTime(1);
    return c;
}

// The game scene, built from the scene builder's own parts (content/GameScene.h), reduced to what
// the run manager, the hero, the player and the pursuer need: no boss fight, an empty road, and
// one hero whose body is the test's own (a small controller, the ability when a test asks for it).
struct RunFixture : ::testing::Test {
    eng::TestWorld tw;
    std::shared_ptr<eng::AnimatorController> controller = MakeHeroController();
    // Read each time a hero body is built, not when the fixture is constructed. A test that wants
    // the ability has to set it before Load.
    bool heroHasAbility = false;
    // The builder captures the fixture and takes the controller from it at build time, so bodies
    // share one controller but each has an Animator of its own.
    eng::Prefab heroBody{"Hero", [this](eng::GameObject& root) {
                             root.AddComponent<eng::Animator>(controller);
                             root.AddComponent<AnimationVent>();
                             if (heroHasAbility) root.AddComponent<CountingAbility>();
                         }};

    void SetUp() override {
        eng::World& w = tw.GetWorld();
        // The builder runs on every load of the scene, so a reload starts from fresh objects and
        // pointers kept from the earlier load are stale.
        w.RegisterScene("Game", [this](eng::World& world) { BuildGame(world); });
        w.RegisterScene("Menu", [](eng::World& world) { world.CreateObject("MenuRoot"); });
    }
    // The switch is static and outlives the test world. Resetting it keeps a test that turns it on
    // from changing the next one.
    void TearDown() override { PoliceZubbo::DeveloperShortcuts = false; }

    void Load() { tw.LoadScene("Game"); }

    void BuildGame(eng::World& w) {
        const content::Library& lib = content::Library::Get();
        const content::Tuning& t = lib.Data().tuning;
        UseTestHero(w.Instantiate(lib.Managers()));
        const content::RunManagers run = content::AddManagers(w, lib, t.road.middleLaneZ);
        content::AddRoadFrame(w, t);
        const content::RunCameras cameras = content::AddCameras(w, t.camera);
        const content::Hud hud = content::BuildHud(w);
        content::BuildBoosters(w, hud);
        PoliceZubbo& pursuer = content::AddPursuer(w, lib, t, hud, cameras.catchClose);
        ChunkSpawner& spawner = content::AddRoad(w, lib, t);
        // An empty road: nothing comes at the hero unless a test puts it there.
        spawner.chunks.clear();
        spawner.Startchunks.clear();
        spawner.BossFightCleanChunks.clear();
        content::WireRun(run, spawner, pursuer, hud);
        Player& player = content::AddPlayer(w, lib, t, hud, cameras);
        // The hero rides higher and sinks lower when caught than in the game, so the tests see both.
        player.Yoffset = Y_OFFSET;
        player.DeathYOffset = DEATH_Y_OFFSET;
        // The road keeps the speed a test gives it: no rise of its own after the ramp.
        auto& movement = *player.GetGameObject().GetComponent<Movement>();
        movement.scaleSpeed = 0;
        movement.maxSpeed = 1.5f;
    }

    // The catalogue's one hero is the test's: its body, its name for the saved keys. (A second
    // load's managers give way to the first, which keep it.)
    void UseTestHero(eng::GameObject& managers) {
        Hero hero;
        hero.Index = 0;
        hero.Name = HERO_NAME;
        hero.RussianName = "Бегун";
        hero.GamePrefab = &heroBody;
        managers.GetComponent<Heroes>()->_heroes = {hero};
    }

    // The game's own numbers the scene is built with.
    static const content::Tuning& Tuned() { return content::Library::Get().Data().tuning; }
    static float LaneZ() { return Tuned().road.middleLaneZ; }

    GameManager& Gm() { return *GameManager::Instance; }
    Movement& Mover() { return *Movement::Instance; }
    Player& ThePlayer() { return *Player::Instance; }
    PoliceZubbo& Pursuer() { return *PoliceZubbo::Instance; }
    ChunkSpawner& Spawner() { return *tw.Get<ChunkSpawner>("ChunkSpawner"); }
    eng::GameObject& Body() { return *Movement::Instance->Target(); }
    eng::Animator& BodyAnimator() { return *Body().GetComponent<eng::Animator>(); }
    bool Shown(const char* name) {
        eng::GameObject* o = tw.Find(name);
        return o && o->ActiveInHierarchy();
    }
    int Played(const char* clip) { return tw.Audio().CountOf(clip); }
    // The default toilet's skin under the hero (the catalogue's first).
    bool DefaultSkinShown() {
        const eng::GameObject* skin = ThePlayer().boosts->_toiletSkins.at(0).Get();
        return skin && skin->ActiveInHierarchy();
    }

    // The first tap: the road takes its start speed and the pursuer starts.
    void StartRun() {
        tw.Tap();
        // A failed assertion leaves only this helper, and the calling test goes on unless it
        // checks for a fatal failure itself.
        ASSERT_TRUE(Pursuer().wasStart);
    }

    // A crash into a plain barrier, as the player's trigger would report it.
    void Crash() {
        eng::GameObject& barrier = tw.GetWorld().CreateObject("CrashBarrier");
        // The tag has to be set before the call below, because the player receives only the
        // collider and can tell a barrier from other objects by what hangs on it.
        barrier.SetTag("Obstacles");
        // Calls the handler directly, so the crash is handled before this returns and no physics
        // step or overlap is needed.
        ThePlayer().OnTriggerEnter(barrier.AddComponent<eng::BoxCollider>());
    }
};

} // namespace runtest
