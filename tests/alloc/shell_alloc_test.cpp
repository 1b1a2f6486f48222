#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "content/Content.h"
#include "heroes/DescriptionController.h"
#include "platform/core/GameObject.h"
#include "platform/services/KeyValueStore.h"
#include "platform/ui/Widgets.h"
#include "shell/Menu.h"

namespace {

struct PanelButtons {
    const char* open;
    const char* close;
};

// Every panel the main screen opens, with the button that closes it again.
const PanelButtons PANELS[] = {
    {"SettingsButton", "SettingsClose"}, {"ShopButton", "ShopClose"},         {"InventoryButton", "InventoryClose"},
    {"CasesButton", "CaseClose"},        {"DailyButton", "DailyClose"},       {"QuestsButton", "QuestsClose"},
    {"BoostersButton", "BoostersCloseButton"}, {"ChipsButton", "ChipsClose"},       {"EasterButton", "EasterClose"},
    {"DonateButton", "DonateClose"},
};

struct WarmMenu : ::testing::Test, alloc_test::GameWorld {
    void Press(const char* name) {
        eng::GameObject* o = world.Find(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(o->GetComponent<eng::Button>()->Click()) << name;
    }
    void OpenAndClose(const PanelButtons& panel) {
        Press(panel.open);
        Frames(20);
        Press(panel.close);
        Frames(20);
    }
    void SetUp() override {
        world.LoadSceneNow(content::MENU_SCENE);
        Frames(5);
        Press("NoticeOk");
        Frames(20);
        for (const PanelButtons& panel : PANELS) OpenAndClose(panel);
    }
};

// After a panel's first open, opening and closing it again (its scale or slide, the camera move,
// the delayed hide, the press sound, the counters) runs on warm pools.
TEST_F(WarmMenu, OpeningAndClosingAPanelAgainAllocatesNothing) {
    for (const PanelButtons& panel : PANELS) EXPECT_EQ(alloc_test::Counted([&] { OpenAndClose(panel); }), 0u) << panel.open;
}

TEST_F(WarmMenu, SwitchingTheSettingsBackAndForthAllocatesNothing) {
    Press("SettingsButton");
    Frames(20);
    for (const char* name : {"MusicSwitch", "SoundSwitch", "BadGraphicsSwitch"}) {
        Press(name);
        Press(name);
        Frames(2);
    }
    const std::size_t allocations = alloc_test::Counted([&] {
        for (const char* name : {"MusicSwitch", "SoundSwitch", "BadGraphicsSwitch"}) {
            Press(name);
            Frames(2);
            Press(name);
            Frames(2);
        }
    });
    EXPECT_EQ(allocations, 0u);
}

// The hero screen with its ability description open, and the video offer over the chips panel:
// steady frames under either take nothing from the heap.
TEST_F(WarmMenu, SteadyFramesOnTheHeroScreenAndUnderTheVideoOfferAllocateNothing) {
    eng::Prefs::SetInt("SkinSpeaker Man", 1);
    eng::Prefs::SetInt("CurrentHero", 4);
    Press("HeroButton");
    Frames(20);
    // As the inventory does when a hero is chosen.
    DescriptionController* description = world.Find("HeroDescription")->GetComponent<DescriptionController>();
    description->SetHeroName(4);
    Press("AbilityInfoButton");
    Frames(30);
    ASSERT_TRUE(description->isWindowOpen);
    const std::string& shown = world.Find("AbilityDescriptionText")->GetComponent<eng::Label>()->text;
    ASSERT_FALSE(shown.empty());
    ASSERT_EQ(shown, description->englishDescriptionArray[4]);
    EXPECT_EQ(alloc_test::Counted([&] { Frames(60); }), 0u) << "the hero screen and its description";
    Press("AbilityDescriptionClose");
    Press("HeroScreenClose");
    Frames(20);

    Press("ChipsButton");
    Frames(20);
    Press("ChipsWatch1");
    Frames(30);
    const eng::GameObject* offer = world.Find("AdWindowWatch");
    ASSERT_TRUE(offer && offer->ActiveInHierarchy()) << "the offer is up";
    EXPECT_EQ(alloc_test::Counted([&] { Frames(60); }), 0u) << "under the video offer";
}

// The first start's notice, and the other game's window on the second return to the menu: steady
// frames under either take nothing from the heap.
TEST(MenuWindows, SteadyFramesUnderTheNoticeAndThePromotionAllocateNothing) {
    alloc_test::GameWorld game;
    game.world.LoadSceneNow(content::MENU_SCENE);
    game.Frames(30);
    ASSERT_NE(game.world.Find("NoticeOk"), nullptr);
    EXPECT_EQ(alloc_test::Counted([&] { game.Frames(60); }), 0u) << "under the notice";
    for (int i = 0; i < 2; ++i) {
        game.world.LoadSceneNow(content::MENU_SCENE);
        game.Frames(30);
    }
    const eng::GameObject* promo = game.world.Find("PromoLater");
    ASSERT_TRUE(promo && promo->ActiveInHierarchy()) << "the second return shows the window";
    EXPECT_EQ(alloc_test::Counted([&] { game.Frames(60); }), 0u) << "under the other game's window";
}

} // namespace
