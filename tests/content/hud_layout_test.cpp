#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/game_scenes.h"
#include "platform/core/GameObject.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/Widgets.h"

// The booster bars, up whenever a booster is on, lie under nothing else of the run's HUD: not a
// fight's banner, health bar, countdown or reward, nor the first runs' swipe hints.
namespace {

eng::Rect RectOf(eng::TestWorld& tw, const std::string& name) {
    const eng::GameObject* o = tw.Find(name);
    if (!o) ADD_FAILURE() << "no " << name;
    return o ? eng::UiFrame::Of(*o).CanvasRect() : eng::Rect{};
}

eng::Rect PillOf(eng::TestWorld& tw, const char* hint) {
    const eng::GameObject* o = tw.Find(hint);
    const eng::Transform* pill = o ? o->GetTransform().Find("HintPill") : nullptr;
    if (!pill) ADD_FAILURE() << "no pill on " << hint;
    return pill ? eng::UiFrame::Of(pill->GetGameObject()).CanvasRect() : eng::Rect{};
}

TEST(HudLayout, TheBoosterBarsStayClearOfTheFightsPiecesAndTheHints) {
    eng::TestWorld tw(gametest::GameScenes());
    tw.LoadScene(content::GAME_SCENE);
    for (int i = 0; i < 4; ++i) {
        const std::string bar = "BoosterBar" + std::to_string(i);
        for (const char* piece : {"BossNamePlate", "BossHealthBar", "BossTimer", "BossReward"})
            EXPECT_FALSE(eng::Overlaps(RectOf(tw, piece), RectOf(tw, bar))) << piece << " lies over " << bar;
        // Both show early in a first run.
        for (const char* hint : {"LanesHint", "JumpHint", "SlideHint"})
            EXPECT_FALSE(eng::Overlaps(PillOf(tw, hint), RectOf(tw, bar))) << hint << " lies over " << bar;
    }
}

} // namespace
