#include <gtest/gtest.h>

#include <vector>

#include "boosters/Boost.h"
#include "boosters/Booster.h"
#include "boosters/BoosterEffects.h"
#include "boosters/Gun.h"
#include "content/Content.h"
#include "content/Templates.h"
#include "content/game_scenes.h"
#include "heroes/ToiletSkins.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Widgets.h"
#include "run/Movement.h"
#include "run/Player.h"
#include "run/PlayerBoost.h"

namespace {

struct BoosterScene : ::testing::Test {
    eng::TestWorld tw{gametest::GameScenes()};
    void SetUp() override {
        tw.LoadScene(content::GAME_SCENE);
        tw.RunFrames(2);
    }
    const BoostItem& Models() { return Player::Instance->boosts->BoostItems(); }
    eng::GameObject& Body() { return *Movement::Instance->Target(); }
};

// The game scene wires the controller: the four tables of data/boosters.json, a bar
// per booster whose group is the fill's grandparent (hidden until its booster starts), and the
// player's models, mounted on the hero body so they go where the hero goes.
TEST_F(BoosterScene, TheControllerHasItsTablesBarsAndModels) {
    const Boost& b = *Boost::Instance;
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_EQ(b._boosters[i], &content::Library::Get().Data().boosters.configs[i]);
        const eng::Image* fill = b.progressBarBoostUI[i].Get();
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->fillMethod, eng::FillMethod::Horizontal);
        const eng::GameObject& group = fill->GetTransform().Parent()->Parent()->GetGameObject();
        EXPECT_FALSE(group.ActiveSelf());
        EXPECT_TRUE(group.GetTransform().IsChildOf(tw.Find("Canvas")->GetTransform()));
    }
    ASSERT_EQ(Models().boostItems.size(), 4u);
    for (const auto& model : Models().boostItems) {
        EXPECT_FALSE(model->ActiveSelf());
        EXPECT_TRUE(model->GetTransform().IsChildOf(Body().GetTransform())) << model->Name() << " rides on the hero body";
    }
    EXPECT_EQ(Models().boostItems[1]->GetTransform().Parent()->Parent()->GetGameObject().Name(), "ArmR")
        << "the blaster in the right hand";
    EXPECT_EQ(Player::Instance->boosts->_toiletSkins.size(), ToiletSkins::Instance->Skins().size()) << "a skin per toilet";
}

// The blaster's trigger and the booster models follow the hero across the lanes.
TEST_F(BoosterScene, TheBlasterFollowsTheHerosLane) {
    eng::GameObject& trigger = *tw.Find("GunTrigger");
    ASSERT_NE(trigger.GetComponent<Gun>(), nullptr);
    tw.Tap();
    const float middle = trigger.GetComponent<eng::BoxCollider>()->WorldBounds().min.z;
    Movement::Instance->MoveRight();
    tw.RunSeconds(0.5);
    const eng::Aabb reach = trigger.GetComponent<eng::BoxCollider>()->WorldBounds();
    EXPECT_NEAR(middle - reach.min.z, content::Library::Get().Data().chunks.laneWidth, 0.05f);
    const float heroX = Body().GetTransform().Position().x;
    EXPECT_GT(reach.min.x, heroX + 3) << "it reaches ahead, not around the hero";
    EXPECT_GT(reach.max.x, heroX + 25);
}

// Every road pickup of the chunk templates shows a kind of the four, with a ready model for each
// toilet skin beyond the default one.
TEST_F(BoosterScene, RoadPickupsCarryTheFourLooks) {
    // Only the copies made here: the scene's own road carries pickups too.
    std::vector<Booster*> pickups;
    for (const eng::Prefab* chunk : content::Library::Get().Chunks())
        tw.GetWorld().Instantiate(*chunk).GetComponentsInChildren(pickups, true);
    std::size_t laid = 0;
    for (const content::ChunkLayout& layout : content::Library::Get().Data().chunks.chunks)
        for (const content::ChunkItem& item : layout.items) laid += item.kind == content::ItemKind::Booster ? 1 : 0;
    ASSERT_GT(laid, 0u);
    ASSERT_EQ(pickups.size(), laid) << "one per booster item of the chunk layouts";
    for (const Booster* pickup : pickups) {
        EXPECT_TRUE(pickup->GetGameObject().CompareTag("Buster"));
        EXPECT_EQ(pickup->_boosterMeshes.size(), 4u);
        EXPECT_EQ(pickup->_currentToilet.size(), ToiletSkins::Instance->Skins().size() - 1);
        EXPECT_NE(pickup->GetGameObject().GetComponent<eng::BoxCollider>(), nullptr);
    }
}

} // namespace
