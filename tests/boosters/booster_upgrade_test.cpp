/*
 * Drives the booster upgrade panel through the real menu scene and checks what its rows show and
 * what a purchase changes. Open prepares the saved levels, loads the menu, sets the wallet and
 * presses the button that shows the panel; the tests then read a row's widgets or click its buy
 * button. Expected prices and durations come from the loaded booster data, so a change of balance
 * there does not by itself break them. Wallet, saved level and row are compared after each
 * purchase or refusal.
 */
#include <gtest/gtest.h>

#include <string>

#include "boosters/BoosterUpgrade.h"
#include "content/Content.h"
#include "content/Templates.h"
#include "content/game_scenes.h"
#include "platform/core/GameObject.h"
#include "platform/services/Audio.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Widgets.h"
#include "run/Money.h"

namespace {

// Pip colours are compared exactly, so a changed shade in the panel must be repeated here.
constexpr glm::vec4 NEXT{1, 0.8f, 0.2f, 1};
constexpr glm::vec4 BOUGHT{0.3f, 0.82f, 0.42f, 1};
constexpr glm::vec4 LATER{0.3f, 0.32f, 0.38f, 1};

// The menu's booster panel as the player opens it, its rows drawn from data/boosters.json.
struct UpgradeFixture : ::testing::Test {
    eng::TestWorld tw{gametest::GameScenes()};
    // Entry 1 matches BoosterRow1 and the key BoosterLevelBlaster, which is why the tests look at
    // row 1.
    const BoosterConfig& blaster = content::Library::Get().Data().boosters.configs[1];

    // The saved levels are written before the scene loads, so the rows find them when they first
    // draw. The wallet is set by adding the difference: holding 30 with 100 asked for adds 70, and
    // holding more adds a negative amount. A failed assertion here leaves only Open, not the test
    // that called it.
    void Open(int coins, const std::function<void()>& saved = [] {}) {
        saved();
        tw.LoadScene(content::MENU_SCENE);
        Money::Instance->AddMoney(coins - Money::Instance->Coins());
        ASSERT_TRUE(tw.PressButton("BoostersButton")) << tw.LastError();
        tw.RunSeconds(0.3);
    }
    BoosterUpgrade& Row(int kind) { return *tw.Get<BoosterUpgrade>("BoosterRow" + std::to_string(kind)); }
    eng::GameObject& RowPart(int kind, const char* name) {
        return Row(kind).GetTransform().Find(name)->GetGameObject();
    }
    glm::vec4 Pip(int kind, int i) { return Row(kind)._levelsImage[static_cast<std::size_t>(i)]->color; }
    std::string Price(int kind) { return Row(kind)._priceButton->text; }
    glm::vec4 BuyColour(int kind) { return Row(kind)._buyButton->color; }
    const eng::Label& Duration(int kind) { return *Row(kind)._durationText; }
    // Goes through the Button component as a click would, so the result also tells whether the
    // button took the press.
    bool Buy(int kind) { return Row(kind)._buyButton->GetGameObject().GetComponent<eng::Button>()->Click(); }
    bool CoinShown(int kind) { return Row(kind)._priceCoin->ActiveSelf(); }
    // The default of -1 tells a key that was never written from a saved level 0.
    int Saved() { return eng::Prefs::GetInt("BoosterLevelBlaster", -1); }
};

TEST_F(UpgradeFixture, ARowWithNoSavedLevelOffersTheFirstLevel) {
    Open(100);
    EXPECT_EQ(Row(1).Level(), 0);
    EXPECT_EQ(Pip(1, 0), NEXT);
    for (int i = 1; i < blaster.MaxLevel; ++i) EXPECT_EQ(Pip(1, i), LATER) << i;
    // The two tables are indexed differently: at level 0 the upgrade costs Price[0] but brings
    // Duration[1], the duration of the level being bought.
    EXPECT_EQ(Duration(1).text, std::to_string(blaster.Duration[1]) + "s");
    EXPECT_EQ(Duration(1).GetTransform().Parent(), &Row(1)._levelsImage[0]->GetTransform()) << "shown on the next pip";
    EXPECT_EQ(Price(1), std::to_string(blaster.Price[0]));
    EXPECT_TRUE(CoinShown(1));
    EXPECT_EQ(BuyColour(1), Row(1)._colorButtonBuy[0]) << "100 coins cannot pay";
    EXPECT_FALSE(Row(1)._topDurationText->GetGameObject().ActiveSelf()) << "only at the top";
}

// Buying at exactly the price leaves nothing and raises the level by one; every row then shows
// what the wallet can still pay.
TEST_F(UpgradeFixture, BuyingAtExactlyThePriceRaisesTheLevelAndRecoloursEveryRow) {
    Open(blaster.Price[0]);
    EXPECT_EQ(BuyColour(1), Row(1)._colorButtonBuy[1]);
    EXPECT_EQ(BuyColour(0), Row(0)._colorButtonBuy[1]) << "the toilet ride costs as much";
    // Counted after Open, so a sound played while opening the panel does not enter the comparison.
    const int presses = tw.Audio().CountOf("PressButton");
    ASSERT_TRUE(Buy(1));
    EXPECT_EQ(Money::Instance->Coins(), 0);
    EXPECT_EQ(Saved(), 1);
    EXPECT_EQ(tw.Audio().CountOf("PressButton"), presses + 1);
    EXPECT_EQ(Pip(1, 0), BOUGHT);
    EXPECT_EQ(Pip(1, 1), NEXT);
    // Now at level 1, the row offers level 2: Duration[2], Price[1] and the second pip, index 1.
    EXPECT_EQ(Duration(1).text, std::to_string(blaster.Duration[2]) + "s");
    EXPECT_EQ(Duration(1).GetTransform().Parent(), &Row(1)._levelsImage[1]->GetTransform());
    EXPECT_EQ(Price(1), std::to_string(blaster.Price[1]));
    EXPECT_EQ(BuyColour(1), Row(1)._colorButtonBuy[0]);
    EXPECT_EQ(BuyColour(0), Row(0)._colorButtonBuy[0]) << "the other rows follow the wallet";
    EXPECT_EQ(blaster.GetDuration(), blaster.Duration[1]) << "the next blaster lasts the new level";
}

// Coins earned while the panel is closed count when it opens again: the rows redraw on opening,
// not only at their first.
TEST_F(UpgradeFixture, ReopeningThePanelShowsWhatTheWalletCanPayNow) {
    Open(100);
    // The starting colour is asserted first, so the last check proves a change and not a colour
    // that was there from the start.
    ASSERT_EQ(BuyColour(1), Row(1)._colorButtonBuy[0]);
    ASSERT_TRUE(tw.PressButton("BoostersCloseButton")) << tw.LastError();
    tw.RunSeconds(0.5);
    ASSERT_FALSE(Row(1).GetGameObject().ActiveInHierarchy());
    // The wallet now holds the price plus the first 100 coins, and no row was touched in between.
    Money::Instance->AddMoney(blaster.Price[0]);
    ASSERT_TRUE(tw.PressButton("BoostersButton")) << tw.LastError();
    tw.RunSeconds(0.3);
    EXPECT_EQ(BuyColour(1), Row(1)._colorButtonBuy[1]);
}

// The click's result is left aside, since what counts is that wallet, saved level, sound and price
// stay as they were. Saved() must still be -1: a refused purchase does not even write a level 0.
TEST_F(UpgradeFixture, OneCoinTooFewChangesNothingAndSaysNothing) {
    Open(blaster.Price[0] - 1);
    const int presses = tw.Audio().CountOf("PressButton");
    Buy(1);
    EXPECT_EQ(Money::Instance->Coins(), blaster.Price[0] - 1);
    EXPECT_EQ(Saved(), -1);
    EXPECT_EQ(Row(1).Level(), 0);
    EXPECT_EQ(tw.Audio().CountOf("PressButton"), presses);
    EXPECT_EQ(Price(1), std::to_string(blaster.Price[0]));
}

// The write waits in a function until Open calls it, when the fixture's world exists.
struct TopCase {
    const char* name;
    std::function<void()> saved;
};
void PrintTo(const TopCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class AtTheTop : public UpgradeFixture, public ::testing::WithParamInterface<TopCase> {};

// At the maximum level (or a saved level above it) the row shows "MAX LEVEL" with no coin sign over
// it, no next duration, every pip bought, and the buy button does nothing.
TEST_P(AtTheTop, ShowsMaxLevelAndRefusesToBuy) {
    // The wallet is full, so the refusal has to come from the level and not from a lack of coins.
    Open(100000, GetParam().saved);
    EXPECT_EQ(Row(1).Level(), blaster.MaxLevel);
    EXPECT_EQ(Price(1), "MAX LEVEL");
    EXPECT_FALSE(CoinShown(1));
    EXPECT_FALSE(Duration(1).GetGameObject().ActiveSelf());
    for (int i = 0; i < blaster.MaxLevel; ++i) EXPECT_EQ(Pip(1, i), BOUGHT) << i;
    // Index 1 is the colour of a row that can be paid for; the refusal shows in interactable, not
    // in this colour.
    EXPECT_EQ(BuyColour(1), Row(1)._colorButtonBuy[1]);
    // What the booster lasts now stays on show, on the last pip, and the button, with nothing to
    // buy, takes no press (it is drawn dimmed).
    const eng::Label& reached = *Row(1)._topDurationText;
    EXPECT_TRUE(reached.GetGameObject().ActiveInHierarchy());
    // The last level indexes the table directly, so the data needs MaxLevel + 1 durations.
    EXPECT_EQ(reached.text, std::to_string(blaster.Duration[static_cast<std::size_t>(blaster.MaxLevel)]) + "s");
    // IsChildOf leaves room for objects between the label and the last pip.
    EXPECT_TRUE(reached.GetTransform().IsChildOf(Row(1)._levelsImage.back()->GetTransform()));
    EXPECT_FALSE(Row(1)._buyButton->GetGameObject().GetComponent<eng::Button>()->interactable);
    EXPECT_FALSE(Buy(1));
    EXPECT_EQ(Money::Instance->Coins(), 100000);
    EXPECT_EQ(Row(1).Level(), blaster.MaxLevel);
}

// The saved 5 has to reach the blaster's MaxLevel: if the data gains a sixth level, the first case
// must follow. The 42 is read as the maximum.
INSTANTIATE_TEST_SUITE_P(Upgrades, AtTheTop,
                         ::testing::Values(TopCase{"Max", [] { eng::Prefs::SetInt("BoosterLevelBlaster", 5); }},
                                           TopCase{"AboveMax", [] { eng::Prefs::SetInt("BoosterLevelBlaster", 42); }}),
                         [](const ::testing::TestParamInfo<TopCase>& c) { return std::string(c.param.name); });

// Text that is no number falls back to level 0, so the row offers the first upgrade at Price[0].
TEST_F(UpgradeFixture, ASavedLevelOfTheWrongTypeReadsAsLevelZeroWithALogLine) {
    Open(100, [] { eng::Prefs::SetString("BoosterLevelBlaster", "many"); });
    EXPECT_EQ(Row(1).Level(), 0);
    EXPECT_EQ(Price(1), std::to_string(blaster.Price[0]));
    EXPECT_TRUE(tw.GetLog().Contains(eng::LogLevel::Warning, "BoosterLevelBlaster is not a whole number"));
}

// Row 0 is saved at level 5 to show the maximum text, while row 1 stays at level 0 to show a
// duration with its unit. The panel is neither closed nor reloaded between the switches, so the
// open rows must redraw themselves, and going back to English shows that it works both ways.
TEST_F(UpgradeFixture, TheRowFollowsTheLanguage) {
    Open(100, [] { eng::Prefs::SetInt("BoosterLevelToilet", 5); });
    tw.GetLocalization().SetSelectedLocale("ru");
    EXPECT_EQ(Price(0), "МАКС. УРОВЕНЬ");
    EXPECT_EQ(Duration(1).text, std::to_string(blaster.Duration[1]) + "с");
    EXPECT_EQ(tw.LabelText("BoostersCloseButton"), "Закрыть");
    tw.GetLocalization().SetSelectedLocale("en");
    EXPECT_EQ(Price(0), "MAX LEVEL");
    EXPECT_EQ(Duration(1).text, std::to_string(blaster.Duration[1]) + "s");
}

} // namespace
