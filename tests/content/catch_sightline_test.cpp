#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/game_scenes.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/testing/TestWorld.h"
#include "run/Movement.h"
#include "run/Player.h"
#include "run/PoliceZubbo.h"

// The catch close-up looks back at the hero from a little ahead and to the side, across the
// barrier the hero ran into: what stands in its line of sight is put away when it comes on, and
// nothing else.
namespace {

struct Placed {
    const char* name;
    const char* tag;
    glm::vec3 offset; // from the hero's feet
    glm::vec3 size;
    bool hidden;
};

TEST(CatchSightline, TheCloseUpClearsWhatStandsBetweenItAndTheHeroOnly) {
    eng::TestWorld tw{gametest::GameScenes()};
    tw.LoadScene(content::GAME_SCENE);
    tw.Tap();
    tw.RunSeconds(0.5);
    eng::World& w = tw.GetWorld();
    const auto place = [&w](const Placed& p, glm::vec3 feet) -> eng::BoxCollider& {
        eng::GameObject& o = w.CreateObject(p.name);
        o.SetTag(p.tag);
        o.GetTransform().SetPosition(feet + p.offset);
        return o.AddComponent<eng::BoxCollider>(p.size, glm::vec3(0, p.size.y / 2, 0), true);
    };
    const Placed wall{"HitWall", "Obstacles", {1.0f, 0, 0}, {1, 2.6f, 2}, true};
    Player::Instance->OnTriggerEnter(place(wall, Movement::Instance->Target()->GetTransform().Position()));
    // The hero staggers back from the wall; the rest is placed from where the hero then stands.
    tw.RunSeconds(0.5);
    const glm::vec3 feet = Movement::Instance->Target()->GetTransform().Position();
    const Placed placed[] = {
        wall,
        {"CoinInView", "Coin", {2.25f, 1.5f, 1.5f}, {0.9f, 0.9f, 0.3f}, true}, // halfway to the close-up
        {"CarFarSide", "CarObstacle", {1.0f, 0, -4}, {2.4f, 1.5f, 1.6f}, false},
        {"WallPastTheCamera", "Obstacles", {9, 0, 0}, {1, 2.6f, 2}, false},
        {"WallBehind", "Obstacles", {-6, 0, 0}, {1, 2.6f, 2}, false},
    };
    for (const Placed& p : placed)
        if (p.name != wall.name) place(p, feet);
    PoliceZubbo::Instance->FinalLost();
    tw.RunSeconds(0.1);
    EXPECT_TRUE(tw.Find("HitWall")->ActiveSelf()) << "nothing goes before the close-up comes on";
    tw.RunSeconds(0.3);
    ASSERT_TRUE(tw.Find("CatchCamera")->ActiveInHierarchy());
    for (const Placed& p : placed) EXPECT_EQ(tw.Find(p.name)->ActiveSelf(), !p.hidden) << p.name;
}

} // namespace
