#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsHandler.h"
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

// Counts how often the run stops the hero's ability, and shows whether its buttons are up.
class CountingAbility : public Ability {
public:
    int stops = 0;
    void StopAbility() override { ++stops; }
};

inline std::shared_ptr<eng::AnimatorController> MakeHeroController() {
    auto c = std::make_shared<eng::AnimatorController>("Hero");
    for (const char* trigger : {"Jump", "JumpUp", "Slide", "SittingSlide"}) c->AddTrigger(trigger);
    c->AddBool("Run", false);
    c->AddBool("Idle", false);
    c->AddState("Run", 0.6f, true);
    c->AddState(std::string(eng::LANE_HOP_STATE_NAME), 0.3f);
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

// The game scene reduced to what the run manager, the hero, the player and the pursuer need:
// managers, the player rig with a hero body, an empty road, the pursuer and the HUD windows.
struct RunFixture : ::testing::Test {
    eng::TestWorld tw;
    std::shared_ptr<eng::AnimatorController> controller = MakeHeroController();
    bool heroHasAbility = false;
    eng::Prefab heroBody{"Hero", [this](eng::GameObject& root) {
                             root.AddComponent<eng::Animator>(controller);
                             root.AddComponent<AnimationVent>();
                             if (heroHasAbility) root.AddComponent<CountingAbility>();
                         }};

    void SetUp() override {
        eng::World& w = tw.GetWorld();
        w.RegisterScene("Game", [this](eng::World& world) { BuildGame(world); });
        w.RegisterScene("Menu", [](eng::World& world) { world.CreateObject("MenuRoot"); });
    }
    void TearDown() override { PoliceZubbo::DeveloperShortcuts = false; }

    void Load() { tw.LoadScene("Game"); }

    static eng::Label& AddLabel(eng::World& w, const char* name, eng::Transform* parent) {
        return w.CreateObject(name, parent).AddComponent<eng::Label>();
    }

    void BuildGame(eng::World& w) {
        eng::GameObject& managers = w.CreateObject("Managers");
        managers.AddComponent<Money>().StartCoins = 100;
        Hero hero;
        hero.Index = 0;
        hero.Name = HERO_NAME;
        hero.RussianName = "Бегун";
        hero.GamePrefab = &heroBody;
        managers.AddComponent<Heroes>()._heroes = {hero};
        Toilet toilet;
        toilet.Name = "Classic";
        managers.AddComponent<ToiletSkins>()._toilets = {toilet};
        managers.AddComponent<AudioController>();
        managers.AddComponent<TransitionHandler>();
        managers.AddComponent<AdsHandler>();
        managers.AddComponent<QuestsExecutor>();
        managers.AddComponent<DropCaseAfterGame>();

        eng::GameObject& canvas = w.CreateObject("Canvas");
        canvas.AddComponent<eng::Canvas>();
        eng::Transform* ui = &canvas.GetTransform();
        eng::Label& coinText = AddLabel(w, "CoinText", ui);
        eng::Label& scoreText = AddLabel(w, "ScoreText", ui);
        eng::GameObject& endWin = w.CreateObject("EndWin", ui);
        eng::GameObject& scoreObj = w.CreateObject("ScoreObj", &endWin.GetTransform());
        eng::Label& scoreEnd = AddLabel(w, "ScoreEnd", &scoreObj.GetTransform());
        eng::GameObject& moneyObj = w.CreateObject("MoneyObj", &endWin.GetTransform());
        eng::Label& moneyEnd = AddLabel(w, "MoneyEnd", &moneyObj.GetTransform());
        eng::GameObject& respWin = w.CreateObject("RespWin", ui);
        eng::GameObject& revivePanel = w.CreateObject("RevivePanel", &respWin.GetTransform());
        eng::Label& respTimer = AddLabel(w, "RespTimer", &revivePanel.GetTransform());
        eng::GameObject& pauseWin = w.CreateObject("PauseWin", ui);
        eng::GameObject& abilityButton = w.CreateObject("AbilityButton", ui);
        abilityButton.AddComponent<eng::UiRect>().Place({980, 200}, {120, 120});
        abilityButton.AddComponent<eng::Button>();
        eng::GameObject& superButton = w.CreateObject("SuperAbilityButton", ui);
        superButton.AddComponent<eng::UiRect>().Place({980, 400}, {120, 120});
        superButton.AddComponent<eng::Button>();
        for (eng::GameObject* hidden : {&endWin, &scoreObj, &moneyObj, &respWin, &pauseWin, &abilityButton, &superButton})
            hidden->SetActive(false);

        eng::GameObject& cameraObject = w.CreateObject("VCam");
        auto& camera = cameraObject.AddComponent<eng::VirtualCamera>();

        eng::GameObject& pivot = w.CreateObject("PlayerPivot");
        pivot.SetTag("Player");
        // Lanes run along world z: the pivot's local +x (the right lane) points to world -z.
        pivot.GetTransform().SetLocalEulerAngles({0, 90, 0});
        pivot.AddComponent<eng::Rigidbody>().SetKinematic(true);
        pivot.AddComponent<eng::BoxCollider>(glm::vec3(1, 2, 1), glm::vec3(0, 1, 0), true);
        auto& movement = pivot.AddComponent<Movement>();
        movement.scaleSpeed = 0;
        movement.maxSpeed = 1.5f;
        movement.virtualCameras = {&camera};
        movement.vcam = &camera;
        movement.abilityButton = &abilityButton;
        movement.superAbilityButton = &superButton;
        eng::GameObject& playerParent = w.CreateObject("PlayerParent", &pivot.GetTransform());
        eng::GameObject& playerObject = w.CreateObject("Player", &playerParent.GetTransform());
        auto& player = playerObject.AddComponent<Player>();
        player.Yoffset = Y_OFFSET;
        player.DeathYOffset = -1;
        auto& mounted = playerObject.AddComponent<PlayerBoost>();
        for (const char* name : {"ToiletSlot", "BlasterModel", "JetpackModel", "CoinsModel"}) {
            eng::GameObject& model = w.CreateObject(name, &playerObject.GetTransform());
            mounted._boostItems.boostItems.emplace_back(&model);
        }
        eng::GameObject& toiletSkin = w.CreateObject("ToiletSkin0", &playerObject.GetTransform());
        toiletSkin.SetActive(false);
        mounted._toiletSkins = {&toiletSkin};
        player.boosts = &mounted;

        auto& spawner = w.CreateObject("ChunkSpawner").AddComponent<ChunkSpawner>();
        spawner.movingSpeed = START_SPEED;
        w.CreateObject("BossFightManager").AddComponent<BossFightManager>();
        w.CreateObject("FindChunks").AddComponent<FindChunks>();
        w.CreateObject("Boost").AddComponent<Boost>();

        auto& gm = w.CreateObject("GameManager").AddComponent<GameManager>();
        gm._textCoin = &coinText;
        gm._textScore = &scoreText;
        gm._chunkSpawner = &spawner;
        gm.textMoneyEnd = &moneyEnd;
        gm.textScoreEnd = &scoreEnd;
        gm._scoreObj = &scoreObj;
        gm._moneyObj = &moneyObj;
        gm._endWin = &endWin;
        gm._respWin = &respWin;
        gm._pauseWin = &pauseWin;

        eng::GameObject& pursuerObject = w.CreateObject("Pursuer");
        pursuerObject.GetTransform().SetPosition({-6, 0, 0});
        auto& pursuer = pursuerObject.AddComponent<PoliceZubbo>();
        eng::GameObject& posTra = w.CreateObject("PosTra");
        posTra.GetTransform().SetPosition({-3, 0, 0});
        eng::GameObject& endPosTra = w.CreateObject("EndPosTra");
        endPosTra.GetTransform().SetPosition({-1, 0, 0});
        eng::GameObject& newCam = w.CreateObject("NewCam");
        newCam.SetActive(false);
        pursuer.respTimer = &respTimer;
        pursuer.RevivePanel = &revivePanel;
        pursuer.PosTra = &posTra;
        pursuer.endPosTra = &endPosTra;
        pursuer.newCam = &newCam;
        pursuer.scaleTime = 10;
    }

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

    // The first tap: the road takes its start speed and the pursuer starts.
    void StartRun() {
        tw.Tap();
        ASSERT_TRUE(Pursuer().wasStart);
    }

    // A crash into a plain barrier, as the player's trigger would report it.
    void Crash() {
        eng::GameObject& barrier = tw.GetWorld().CreateObject("CrashBarrier");
        barrier.SetTag("Obstacles");
        ThePlayer().OnTriggerEnter(barrier.AddComponent<eng::BoxCollider>());
    }
};

} // namespace runtest
