#include "fight_fixture.h"

#include "bosses/GManLaser.h"
#include "bosses/GManLaserPoints.h"
#include "bosses/GManLaserVisualsHandler.h"
#include "bosses/HeadTaps.h"
#include "bosses/SantaGiftBullet.h"
#include "bosses/SpawnerBoss.h"
#include "bosses/SummonBullet.h"
#include "bosses/TerGun.h"
#include "common/TransitionHandler.h"
#include "content/BossTemplates.h"
#include "content/Templates.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderers.h"
#include "platform/render/ScreenRay.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

namespace {

using bosstest::FightScene;

TEST(SpawnerHeads, EveryThirdHeadIsTappableUntilEnoughHaveComeThenOneInThree) {
    struct Case {
        int heads, clickable, draw;
        bool tappable;
    };
    const Case cases[] = {
        {0, 0, 1, true},   // the first head always
        {3, 5, 2, true},   // a multiple of three while fewer than six have come
        {3, 6, 2, false},  // enough have come
        {4, 0, 1, false},  // not a multiple of three
        {4, 6, 0, true},   // a draw of 0 makes any head tappable
        {7, 20, 0, true},
    };
    for (const Case& c : cases) {
        SpawnerBoss counts;
        counts.ZubboHeads = c.heads;
        counts.ZubboHeadsClickable = c.clickable;
        EXPECT_EQ(counts.NextHeadClickable(c.draw), c.tappable) << c.heads << " " << c.clickable << " " << c.draw;
        EXPECT_EQ(counts.ZubboHeads, c.heads + 1);
        EXPECT_EQ(counts.ZubboHeadsClickable, c.clickable + (c.tappable ? 1 : 0));
    }
}

// A head on the road ahead of the hero, and where the player sees it.
struct HeadFight : FightScene {
    SummonBullet* head = nullptr;

    void SetUp() override {
        FightScene::SetUp();
        StartFight(BossType::Spawner);
        Fight().Started = false; // the lane attackers rest; the test throws its own heads
        tw.RunFrames(1);
    }
    SummonBullet& Throw(bool tappable, glm::vec3 at = {8, 1, PathsManager::MID_Z}, float lifetime = 2) {
        SpawnerBoss::Instance->ZubboHeads = 0;
        SpawnerBoss::Instance->ZubboHeadsClickable = tappable ? 0 : 100;
        eng::GameObject& object = Pool().Spawn(content::Library::Get().Bosses().Head(), at, glm::quat(1, 0, 0, 0), lifetime);
        head = object.GetComponent<SummonBullet>();
        head->Clickable = tappable; // the counters' draw aside
        // Two frames make a physics step: a tap then finds the head, so a tap a guard refuses is
        // refused by the guard and not missed for want of a collider.
        tw.RunFrames(2);
        return *head;
    }
    bool InPhysics(const SummonBullet& h) {
        eng::RaycastHit hit;
        return eng::PointerRaycast(PixelOf(h), hit, 1u << HeadTaps::HEAD_LAYER) &&
               hit.collider->GetGameObject().GetComponentInParent<SummonBullet>() == &h;
    }
    glm::vec2 PixelOf(const SummonBullet& h) {
        eng::CameraView view;
        EXPECT_TRUE(eng::CurrentView(tw.GetWorld(), view));
        const eng::Device& d = tw.GetDevice();
        glm::vec2 pixel{0};
        EXPECT_TRUE(eng::WorldToScreenPoint(view, h.GetTransform().Position(), {d.ScreenWidth(), d.ScreenHeight()}, pixel));
        return pixel;
    }
    void TapOn(const SummonBullet& h) { tw.Tap(PixelOf(h)); }
    int Health() { return Behaviour().Health; }
};

// A tap on a tappable head: it stops, a shot flies to it, it flies back into the boss, and a
// second later the boss loses a point of health with a hit, a shake and a sound.
TEST_F(HeadFight, ATappedHeadFliesBackAndHurtsTheBossASecondLater) {
    SummonBullet& h = Throw(true);
    EXPECT_TRUE(h.clickMe.Get()->ActiveSelf()) << "it invites the tap";
    TapOn(h);
    EXPECT_FALSE(h.Moving);
    EXPECT_FALSE(h.Clickable);
    EXPECT_FALSE(h.clickMe.Get()->ActiveSelf());
    EXPECT_TRUE(tw.GetLog().Contains("Clickable head activated!"));
    EXPECT_EQ(LiveCopies("HeadShot(Clone)"), 1) << "the hero's shot";
    const float before = glm::distance(h.GetTransform().Position(), Paths().GetTransform().Position());
    tw.RunSeconds(0.5);
    EXPECT_LT(glm::distance(h.GetTransform().Position(), Paths().GetTransform().Position()), before) << "back to the boss";
    EXPECT_EQ(Health(), 5);
    tw.RunSeconds(0.5);
    EXPECT_EQ(Health(), 4);
    EXPECT_EQ(tw.Audio().CountOf("SpawnerGetHit"), 1);
    EXPECT_FALSE(h.GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(tw.Counts().Get("bosses.heads.tapped"), 1);
}

TEST_F(HeadFight, TapsThatTakeNothingDoNothing) {
    struct Case {
        const char* what;
        std::function<void(HeadFight&, SummonBullet&)> tap;
    };
    const Case cases[] = {
        {"a plain head", [](HeadFight& f, SummonBullet& h) { f.TapOn(h); }},
        {"beside the head", [](HeadFight& f, SummonBullet& h) { f.tw.Tap(f.PixelOf(h) + glm::vec2(300, 0)); }},
        {"while paused",
         [](HeadFight& f, SummonBullet& h) {
             eng::Time::SetTimeScale(0);
             f.TapOn(h);
             eng::Time::SetTimeScale(1);
         }},
        {"behind the transition",
         [](HeadFight& f, SummonBullet& h) {
             TransitionHandler::Instance->ShowTransition();
             f.tw.RunFrames(1);
             f.TapOn(h);
         }},
    };
    for (const Case& c : cases) {
        SummonBullet& h = Throw(std::string(c.what) != "a plain head");
        ASSERT_TRUE(InPhysics(h)) << c.what << ": the tap would find the head";
        const bool was = h.Clickable;
        c.tap(*this, h);
        EXPECT_TRUE(h.Moving) << c.what;
        EXPECT_EQ(h.Clickable, was) << c.what;
        tw.RunSeconds(1.1);
        EXPECT_EQ(Health(), 5) << c.what;
        if (eng::GameObject* overlay = TransitionHandler::Instance->Overlay()) overlay->SetActive(false);
    }
    EXPECT_FALSE(HeadTaps::TapAt({-50, -50})) << "off the screen";
}

TEST_F(HeadFight, ASecondTapOnTheSameHeadDoesNothing) {
    SummonBullet& h = Throw(true);
    EXPECT_TRUE(h.OnTap());
    EXPECT_FALSE(h.OnTap());
    tw.RunSeconds(1.1);
    EXPECT_EQ(Health(), 4);
}

// A head tapped less than a second before its lifetime runs out is gone before it lands.
TEST_F(HeadFight, AHeadThatExpiresBeforeItLandsDoesNoDamage) {
    SummonBullet& h = Throw(true, {8, 1, PathsManager::MID_Z}, 0.5f);
    TapOn(h);
    tw.RunSeconds(1.2);
    EXPECT_EQ(Health(), 5);
    EXPECT_EQ(tw.Audio().CountOf("SpawnerGetHit"), 0);
}

// A head that reaches the hero bursts there; it harms the hero through the hero's own contact.
TEST_F(HeadFight, AHeadBurstsOnTheHero) {
    const glm::vec3 hero = Movement::Instance->Target()->GetTransform().Position();
    SummonBullet& h = Throw(false, hero + glm::vec3(2, 1, 0));
    ASSERT_TRUE(tw.RunUntil([&] { return !h.GetGameObject().ActiveInHierarchy(); }, 2));
    EXPECT_EQ(LiveCopies("ZubboHit(Clone)"), 1);
    EXPECT_TRUE(Player::Instance->activateAbilityBlorq) << "the shield took the hit";
}

// Whatever else rides under the hero's rig (the blaster's reach ahead of it, the magnet) is not
// the hero: a head passing through it flies on.
TEST_F(HeadFight, AHeadIgnoresTheVolumesThatRideWithTheHero) {
    eng::GameObject* reach = tw.Find("GunTrigger");
    ASSERT_NE(reach, nullptr);
    reach->SetActive(true);
    const glm::vec3 inside = reach->GetComponent<eng::BoxCollider>()->WorldBounds().max - glm::vec3(0.5f, 1.0f, 0.5f);
    SummonBullet& h = Throw(false, inside);
    h.Moving = false;
    tw.RunFrames(5);
    EXPECT_TRUE(h.GetGameObject().ActiveInHierarchy());
}

TEST_F(HeadFight, EachFlightShowsOneOfTheLooks) {
    SummonBullet& h = Throw(false);
    const eng::Transform& looks = *h.GetTransform().Find("Looks");
    int shown = 0;
    for (const eng::Transform* look : looks.Children()) shown += look->GetGameObject().ActiveSelf();
    EXPECT_EQ(shown, 1);
    EXPECT_GE(looks.GetGameObject().GetComponent<SantaGiftBullet>()->ShownLook(), 0);
}

// A sweep closes on each lane point plus the offset from the point less the offset; the 34th step
// lands on it exactly.
TEST(LaneSweeps, TheThirtyFourthStepLandsOnTheTarget) {
    eng::TestWorld tw;
    eng::GameObject& object = tw.GetWorld().CreateObject("GManLaserPoints");
    auto& points = object.AddComponent<GManLaserPoints>();
    points.left = &tw.GetWorld().CreateObject("L");
    points.mid = &tw.GetWorld().CreateObject("M");
    points.right = &tw.GetWorld().CreateObject("R");
    points.left.Get()->GetTransform().SetPosition({0, 1, 2.7f});
    points.right.Get()->GetTransform().SetPosition({0, 1, -1.3f});
    LaneSweep none;
    EXPECT_FALSE(none.Begin(true, false, true, {})) << "no lane points before they are first active";
    tw.RunFrames(1);
    EXPECT_FALSE(none.Begin(false, false, false, {}));
    EXPECT_FALSE(none.Begin(true, true, true, {}));
    LaneSweep sweep;
    ASSERT_TRUE(sweep.Begin(true, false, true, {4, 0, 0}));
    EXPECT_EQ(sweep.leftNow, glm::vec3(-4, 1, 2.7f));
    for (int step = 1; step <= 33; ++step) {
        sweep.Step();
        EXPECT_FALSE(sweep.Done()) << step;
    }
    sweep.Step();
    EXPECT_TRUE(sweep.Done());
    EXPECT_EQ(sweep.leftNow, glm::vec3(4, 1, 2.7f));
    EXPECT_EQ(sweep.rightNow, glm::vec3(4, 1, -1.3f));
}

// The laser boss's eyes and the shooter's guns follow the announced lanes: one lane draws both
// sides onto it, two lanes split them.
TEST_F(FightScene, BeamsAndGunsSweepOntoTheAnnouncedLanes) {
    StartFight(BossType::Laser, false);
    Fight().Started = false;
    GManLaser& eyes = *Boss()->GetComponent<GManLaser>();
    GManLaserVisualsHandler& visuals = *Boss()->GetComponent<GManLaserVisualsHandler>();
    const GManLaserPoints& points = *GManLaserPoints::Instance;
    const glm::vec3 left = points.left.Get()->GetTransform().Position(), mid = points.mid.Get()->GetTransform().Position(),
                    right = points.right.Get()->GetTransform().Position();
    struct Case {
        bool l, m, r;
        glm::vec3 leftAim, rightAim;
    };
    for (const Case& c : {Case{true, false, true, left, right}, Case{false, true, false, mid, mid}, Case{true, true, false, left, mid}}) {
        eyes.Ability(c.l, c.m, c.r);
        tw.RunSeconds(0.45);
        EXPECT_FALSE(visuals._laserEnabled) << "half a second after the announcement";
        tw.RunSeconds(0.2);
        EXPECT_TRUE(visuals._laserEnabled);
        tw.RunFrames(30);
        const auto end = [&](int i) { return GManLaserVisualsHandler::EndOf(*eyes._laserLineRenderers[static_cast<std::size_t>(i)].Get()); };
        // The beams were put on target at the last step; the bobbing boss has carried them a little.
        EXPECT_LT(glm::distance(end(0), c.leftAim + eyes._offset), 0.15f);
        EXPECT_LT(glm::distance(end(3), c.rightAim + eyes._offset), 0.15f);
        EXPECT_LT(glm::distance(visuals._leftHit.Get()->GetTransform().Position(), end(0) + visuals._hitOffset), 1e-3f);
        tw.RunFrames(3);
        EXPECT_FALSE(visuals._laserEnabled) << "the beams go out after the sweep";
        EXPECT_FALSE(eyes._laserLineRenderers[0].Get()->Enabled());
    }

    TerGun& guns = *Boss()->GetComponent<TerGun>();
    guns.Ability(false, false, true);
    tw.RunSeconds(0.65);
    EXPECT_TRUE(guns._particlesMuzzle[0].Get()->ActiveSelf());
    tw.RunFrames(30);
    const glm::vec3 aim = right + guns._offset;
    const eng::Transform& gun = guns._right.Get()->GetTransform();
    EXPECT_GT(glm::dot(gun.Forward(), glm::normalize(aim - gun.Position())), 0.999f);
    EXPECT_FALSE(guns._particlesMuzzle[0].Get()->ActiveSelf());
}

TEST_F(FightScene, TheBossStopsListeningWhenItGoes) {
    StartFight(BossType::Laser);
    const int listeners = Shooter(0).Attacked.Count();
    EXPECT_EQ(listeners, 2) << "the eyes and the guns";
    RunOutCountdown();
    tw.RunSeconds(3.2);
    ASSERT_EQ(Boss(), nullptr);
    EXPECT_EQ(Shooter(0).Attacked.Count(), 0);
}

} // namespace
