#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "content/Templates.h"
#include "content/game_scenes.h"
#include "platform/core/World.h"
#include "platform/services/Tally.h"
#include "platform/testing/TestWorld.h"
#include "run/ChunkSpawner.h"
#include "run/Movement.h"
#include "run/Player.h"
#include "run/RunnerChunk.h"

// The bot's judgement in the road's tight spots, each laid out on an otherwise empty road.
namespace {

struct TightSpot {
    const char* name;
    std::vector<content::ChunkItem> items; // x from the hero
};
void PrintTo(const TightSpot& c, std::ostream* os) { *os << c.name; }

content::ChunkItem At(content::ItemKind kind, int lane, float x, content::BarrierShape shape = content::BarrierShape::Low) {
    content::ChunkItem item;
    item.kind = kind;
    item.lane = lane;
    item.x = x;
    item.shape = shape;
    return item;
}

class BotInATightSpot : public ::testing::TestWithParam<TightSpot> {
protected:
    eng::TestWorld tw{gametest::GameScenes()};
    std::unique_ptr<content::Library> library;
};

TEST_P(BotInATightSpot, GetsThrough) {
    tw.LoadScene(content::GAME_SCENE);
    std::vector<eng::GameObject*> chunks;
    tw.GetWorld().FindGameObjectsWithTag("Chunk", chunks);
    for (eng::GameObject* c : chunks) tw.GetWorld().Destroy(*c);
    app::Autoplay::Options options;
    options.mistakeChance = 0; // judgement, not luck
    app::Autoplay bot(options);
    auto frames = [&](int n) {
        for (int i = 0; i < n && !Player::Instance->_death; ++i) {
            bot.Update(tw.GetWorld());
            tw.RunFrames(1);
        }
    };
    // Past the scene's first seconds, in which cars leave the road.
    frames(8 * 60);
    ASSERT_EQ(bot.CurrentPhase(), app::Autoplay::Phase::Running);
    ChunkSpawner& spawner = *Movement::Instance->Spawner();
    content::GameData data = content::Library::Get().Data();
    data.chunks.chunks = {content::ChunkLayout{"Spot", GetParam().items}};
    library = std::make_unique<content::Library>(data);
    eng::GameObject& chunk = tw.GetWorld().Instantiate(*library->Chunks()[0]);
    const float heroX = Movement::Instance->Target()->GetTransform().Position().x;
    chunk.GetTransform().SetPosition({heroX, 0, spawner.GetTransform().Position().z});
    chunk.GetComponent<RunnerChunk>()->spawner = &spawner;
    frames(4 * 60);
    EXPECT_FALSE(Player::Instance->_death) << "cars " << tw.Counts().Get("run.death.car") << ", walls " << tw.Counts().Get("run.death.wall")
                                            << ", at lane " << Movement::Instance->posSide;
}

using content::BarrierShape;
using content::ItemKind;

INSTANTIATE_TEST_SUITE_P(
    Cases, BotInATightSpot,
    ::testing::Values(
        // Two low barriers too close to jump both: the second is dodged.
        TightSpot{"DodgesABarrierItCannotJumpInTime",
                  {At(ItemKind::Barrier, 0, 12), At(ItemKind::Barrier, 0, 15)}},
        // The same pair with a wall beside it on the right: the dodge goes left.
        TightSpot{"DodgesTheOtherWayWhenOneSideIsWalled",
                  {At(ItemKind::Barrier, 0, 12), At(ItemKind::Barrier, 0, 15), At(ItemKind::Barrier, 1, 15, BarrierShape::Wall)}}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
