#include <gtest/gtest.h>

#include <functional>

#include "app/Autoplay.h"
#include "bosses/BossFightManager.h"
#include "content/BoosterScene.h"
#include "content/Content.h"
#include "content/Templates.h"
#include "content/game_scenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/services/Tally.h"
#include "platform/testing/TestWorld.h"
#include "run/Movement.h"
#include "run/PoliceZubbo.h"
#include "run/RunnerChunk.h"

namespace {

long long Pickups(eng::TestWorld& tw) {
    long long n = 0;
    for (const char* kind : {"toilet", "blaster", "jetpack", "doublecoins"})
        n += tw.Counts().Get(std::string("boosters.pickup.") + kind);
    return n;
}

// On the clear start street, a pickup two lanes over draws the bot across to take it.
TEST(AutoplayBoosters, SteersAcrossToAPickupOnAClearRoad) {
    eng::TestWorld tw(gametest::GameScenes());
    app::Autoplay bot;
    tw.LoadScene(content::GAME_SCENE);
    auto frame = [&] {
        bot.Update(tw.GetWorld());
        tw.RunFrames(1);
    };
    for (int i = 0; i < 120 && !PoliceZubbo::Instance->wasStart; ++i) frame();
    ASSERT_TRUE(PoliceZubbo::Instance->wasStart);
    // Past the scene's opening seconds, in which pickups clear themselves away as in a boss fight.
    for (int i = 0; i < 60 * 8; ++i) frame();
    ASSERT_FALSE(BossFightManager::Instance->BossFight);

    // A clear road: the chunks' barriers and cars out of the way; the pickup goes 30 ahead, on the
    // chunk that lies there.
    const float heroX = Movement::Instance->Target()->GetTransform().Position().x;
    const float half = content::Library::Get().Data().tuning.road.chunkSize / 2;
    eng::GameObject* start = nullptr;
    std::vector<RunnerChunk*> chunks;
    tw.GetWorld().FindObjectsOfType(chunks);
    for (RunnerChunk* c : chunks) {
        eng::Transform& t = c->GetTransform();
        t.GetChild(content::OBSTACLE_GROUP)->GetGameObject().SetActive(false);
        t.GetChild(content::CAR_GROUP)->GetGameObject().SetActive(false);
        if (std::abs(t.Position().x - (heroX + 30)) <= half) start = &c->GetGameObject();
    }
    const float lane = Movement::Instance->posSide;
    ASSERT_NE(start, nullptr);
    const float laneWidth = content::Library::Get().Data().chunks.laneWidth;
    eng::GameObject& group = start->GetTransform().GetChild(content::BOOSTER_GROUP)->GetGameObject();
    eng::GameObject& pickup = tw.GetWorld().CreateObject("BoosterPickup", &group.GetTransform());
    // Two lanes over from the hero; lane 1 is the hero's right, towards world -z.
    const float across = lane > 0 ? -2.0f : 2.0f;
    pickup.GetTransform().SetPosition({heroX + 30, 0, start->GetTransform().Position().z - laneWidth * (lane / 2 + across / 2)});
    pickup.SetTag("Buster");
    pickup.AddComponent<eng::BoxCollider>(glm::vec3(1), glm::vec3(0, 1, 0), true);
    content::BuildBoosterPickup(pickup, content::Library::Get().Data().boosters.looks);

    for (int i = 0; i < 240 && Pickups(tw) == 0; ++i) frame();
    EXPECT_EQ(Pickups(tw), 1);
    EXPECT_EQ(Movement::Instance->posSide, lane + across) << "it moved over to the pickup's lane";
}

} // namespace
