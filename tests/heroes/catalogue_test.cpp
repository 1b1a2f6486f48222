/*
 * Runs the menu scene with the shipped catalogue and checks prices, saved choices, ownership, hero
 * upgrades and the one-time "Vantuz Man" carry-over. The tests write raw values into the key-value
 * store, then read them back through the catalogue singletons, HeroProgress or the upgrade panel's
 * labels. The store and the wallet are the shared state: a test that changes progress behind an
 * open panel calls SetHero() so the panel reads it again, while coin changes reach the panel by
 * themselves. The carry-over tests load the scene themselves, because their saved values have to
 * be in place before the catalogue starts.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "content/Content.h"
#include "content/Templates.h"
#include "content/game_scenes.h"
#include "heroes/HeroProgress.h"
#include "heroes/Heroes.h"
#include "heroes/SavedValues.h"
#include "heroes/ToiletSkins.h"
#include "heroes/UpgradeController.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryStore.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Widgets.h"
#include "run/Money.h"

namespace {

// The menu scene with the shipped catalogue, its hero screen on show.
struct Menu : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so each one starts with its own TestWorld.
    eng::TestWorld tw{gametest::GameScenes()};
    // The 0.3 s outlast the 0.2 s the carry-over waits after the scene starts, so it cannot change
    // the wallet or the store halfway through a test. A failed ASSERT here keeps the test body
    // from running on null singletons.
    void SetUp() override {
        tw.LoadScene(content::MENU_SCENE);
        tw.RunSeconds(0.3);
        ASSERT_NE(Heroes::Instance, nullptr);
        ASSERT_NE(ToiletSkins::Instance, nullptr);
    }
    // The checked at() throws for an index outside the list; a negative one turns into a huge
    // std::size_t and throws as well.
    const Hero& HeroAt(int i) { return Heroes::Instance->HeroesList().at(static_cast<std::size_t>(i)); }
    // Opens the hero screen through its button, as a player does, and runs a frame before handing
    // out the panel's controller. Progress stored after this call is not on the panel until
    // SetHero() is called.
    UpgradeController& Upgrade() {
        tw.PressButton("HeroButton");
        tw.RunFrames(1);
        return *tw.Get<UpgradeController>("HeroUpgrade");
    }
    // Sets the wallet by adding the difference, which may be negative: going from 1000 coins to
    // 399 adds -601. Going through AddMoney() is also what lets an open panel notice the change.
    void SetCoins(int coins) { Money::Instance->AddMoney(coins - Money::Instance->Coins()); }
};

// A hero's price is 80% rounded to the nearest whole number: 1 gives 0.8 and sells at 1, 3 gives
// 2.4 and sells at 2, 7 gives 5.6 and sells at 6. A toilet with the same Price keeps it unchanged.
TEST(FinalPrice, HeroesSellAtEightyPercentRoundedAndToiletsAtTheirPrice) {
    struct Case {
        int price, hero;
    };
    for (const Case c : {Case{1000, 800}, Case{1250, 1000}, Case{900, 720}, Case{0, 0}, Case{1, 1}, Case{3, 2}, Case{7, 6}}) {
        Hero h;
        h.Price = c.price;
        EXPECT_EQ(h.FinalPrice(), c.hero) << c.price;
        Toilet t;
        t.Price = c.price;
        EXPECT_EQ(t.FinalPrice(), c.price);
    }
}

// The setters must write the item's index to the store, and the getters must look the item up from
// that index again. Both sides are checked, so a choice held only in memory would fail.
TEST_F(Menu, TheChoiceIsReadFromTheStoreOnEveryRead) {
    EXPECT_EQ(Heroes::Instance->CurrentHero().Index, 0) << "nothing stored: hero 0";
    EXPECT_EQ(ToiletSkins::Instance->CurrentToilet().Index, 0);
    Heroes::Instance->SetCurrentHero(HeroAt(3));
    EXPECT_EQ(eng::Prefs::GetInt("CurrentHero"), 3);
    EXPECT_EQ(Heroes::Instance->CurrentHero().Name, HeroAt(3).Name);
    ToiletSkins::Instance->SetCurrentToilet(ToiletSkins::Instance->Skins().at(2));
    EXPECT_EQ(eng::Prefs::GetInt("CurrentToilet"), 2);
    EXPECT_EQ(ToiletSkins::Instance->CurrentToilet().Index, 2);
}

// One damaged or oddly typed saved choice. The write is a function because each case uses a
// different Prefs setter and may run only once the test's world exists.
struct BadChoice {
    const char* name;
    std::function<void()> store;
    int index;
    const char* log; // "" when the value reads quietly
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failures; without it the struct would be shown as raw bytes.
void PrintTo(const BadChoice& c, std::ostream* os) { *os << c.name; }

// WithParamInterface is used instead of TestWithParam because Menu is already a ::testing::Test,
// and a second Test base would be ambiguous.
class SavedChoiceFallbacks : public Menu, public ::testing::WithParamInterface<BadChoice> {};

// A saved hero index that the catalogue does not hold, or of another type, never reads past the
// list: the first hero stands in (with a line in the log), or a whole number kept as another type
// is read for what it says.
TEST_P(SavedChoiceFallbacks, GiveTheFirstHeroOrWhatTheValueSays) {
    // The value is written after the scene has started, so the fallback has to work at the moment
    // of reading and not just at load.
    GetParam().store();
    // Clearing the log after the write means that a warning found below can only come from the
    // read under test.
    tw.GetLog().Clear();
    EXPECT_EQ(Heroes::Instance->CurrentHero().Index, GetParam().index);
    if (*GetParam().log) {
        EXPECT_TRUE(tw.GetLog().Contains(eng::LogLevel::Warning, GetParam().log)) << GetParam().name;
    }
}

// Index 15 is one past the last valid index, 14. The float 5.0 and the text "9" hold whole numbers
// and give 5 and 9, while 2.5 and "speaker" do not and give hero 0. The last argument turns each
// name into part of the test's name, so names must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, SavedChoiceFallbacks,
    ::testing::Values(BadChoice{"PastTheEnd", [] { eng::Prefs::SetInt("CurrentHero", 15); }, 0, "outside 0 to 14"},
                      BadChoice{"Negative", [] { eng::Prefs::SetInt("CurrentHero", -2); }, 0, "outside 0 to 14"},
                      BadChoice{"FloatOfAnIndex", [] { eng::Prefs::SetFloat("CurrentHero", 5.0f); }, 5, "not stored as a whole number"},
                      BadChoice{"TextOfAnIndex", [] { eng::Prefs::SetString("CurrentHero", "9"); }, 9, "not stored as a whole number"},
                      BadChoice{"Text", [] { eng::Prefs::SetString("CurrentHero", "speaker"); }, 0, "is not a whole number"},
                      BadChoice{"FloatFraction", [] { eng::Prefs::SetFloat("CurrentHero", 2.5f); }, 0, "is not a whole number"}),
    [](const ::testing::TestParamInfo<BadChoice>& c) { return std::string(c.param.name); });

// The purchase's flash is spawned where the panel is, unturned, and not as its child: a turned
// panel does not turn it, and the panel going does not take it along.
TEST_F(Menu, TheUpgradeFlashStandsOverThePanelOnItsOwn) {
    const Hero& hero = HeroAt(0);
    UpgradeController& u = Upgrade();
    eng::GameObject& panel = *tw.Find("HeroUpgrade");
    // The panel is tilted so that a flash taking over its rotation would show it; with an upright
    // panel the rotation check below would pass either way.
    panel.GetTransform().SetLocalEulerAngles({0, 0, 20});
    // Level 1 with exactly its target experience, together with the 300 coins below, is the least
    // that lets the purchase go through.
    HeroProgress::Store(hero, 1, hero.XPTarget);
    u.SetHero();
    SetCoins(300);
    ASSERT_TRUE(tw.PressButton("UpgradeBuyButton"));
    eng::GameObject* flash = tw.Find("UpgradeFlash(Clone)");
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->GetTransform().IsChildOf(panel.GetTransform()));
    const glm::quat turn = flash->GetTransform().Rotation();
    // A quaternion and its negative are the same rotation, so "unturned" may read as w = 1 or w =
    // -1. The panel's 20 degree turn would give cos(10°), about 0.985, far outside the tolerance.
    EXPECT_NEAR(std::abs(turn.w), 1, 1e-5) << "no rotation";
    const glm::vec2 centre = flash->GetComponent<eng::UiRect>()->CanvasRect().Center();
    const glm::vec2 panelCentre = panel.GetComponent<eng::UiRect>()->CanvasRect().Center();
    EXPECT_NEAR(centre.x, panelCentre.x, 0.5f);
    EXPECT_NEAR(centre.y, panelCentre.y, 0.5f);
    // One frame is enough for the panel's removal to take effect and short enough that the flash
    // has not yet run out by itself.
    tw.GetWorld().Destroy(panel);
    tw.RunFrames(1);
    EXPECT_NE(tw.Find("UpgradeFlash(Clone)"), nullptr) << "it outlives the panel";
}

// The buy button is green only when a press would buy, and follows the wallet while shown.
TEST_F(Menu, TheUpgradeButtonIsGreenOnlyWhenAPressWouldBuy) {
    const Hero& hero = HeroAt(0);
    UpgradeController& u = Upgrade();
    const eng::Image& button = *tw.Get<eng::Image>("UpgradeBuyButton");
    // Entry 1 is the colour for a press that would buy, entry 0 the one for a press that would be
    // refused. They must differ, or the comparisons below would prove nothing.
    const glm::vec4 green = u._colorButtonBuy.at(1), grey = u._colorButtonBuy.at(0);
    ASSERT_NE(green, grey);
    HeroProgress::Store(hero, 1, hero.XPTarget);
    u.SetHero();
    SetCoins(299);
    EXPECT_EQ(button.color, grey) << "coins short";
    // SetHero() is deliberately not called here: the colour has to change from the wallet's change
    // alone.
    SetCoins(300);
    EXPECT_EQ(button.color, green) << "the wallet's change is followed";
    // The 300 coins stay in the wallet, so the single missing point of experience is the only
    // reason left for grey.
    HeroProgress::Store(hero, 1, hero.XPTarget - 1);
    u.SetHero();
    EXPECT_EQ(button.color, grey) << "experience short";
}

// Ownership is a whole number under a key made of a prefix and the item's name. A float 1.0 or a
// text "1" counts as owned; the text "yes" and a stored 0 do not.
TEST_F(Menu, AnOwnedItemSavedAsAnotherTypeStaysOwned) {
    const Hero& hero = HeroAt(5);
    eng::Prefs::SetFloat(OwnershipKey(hero), 1.0f);
    EXPECT_TRUE(IsOwned(hero));
    // IsOwned() is more than a query here: reading the float also replaces it in the store with
    // the integer 1.
    EXPECT_EQ(eng::Prefs::GetInt(OwnershipKey(hero)), 1) << "written back as the whole number";
    const Toilet& toilet = ToiletSkins::Instance->Skins().at(3);
    eng::Prefs::SetString(OwnershipKey(toilet), "1");
    EXPECT_TRUE(IsOwned(toilet));
    eng::Prefs::SetString(OwnershipKey(hero), "yes");
    EXPECT_FALSE(IsOwned(hero));
    eng::Prefs::SetInt(OwnershipKey(hero), 0);
    EXPECT_FALSE(IsOwned(hero));
    // The prefixes keep a hero and a toilet of the same name apart. Saves depend on these exact
    // keys, so changing one would lose what players own.
    EXPECT_EQ(OwnershipKey(hero), "Skin" + hero.Name);
    EXPECT_EQ(OwnershipKey(toilet), "Toilet" + toilet.Name);
}

// The panel alone fills in the missing level: opening it must show level 1 and also write that 1
// to the store.
TEST_F(Menu, AHeroWithNoSavedLevelShowsLevelOnePriceThreeHundredAndStoresIt) {
    UpgradeController& u = Upgrade();
    const Hero& hero = HeroAt(0);
    EXPECT_EQ(u.level, 1);
    EXPECT_EQ(eng::Prefs::GetInt("current_level" + hero.Name), 1);
    EXPECT_EQ(u.price, 300);
    EXPECT_EQ(u.xpTarget, hero.XPTarget);
    EXPECT_EQ(tw.LabelText("UpgradePrice"), "300");
    EXPECT_EQ(tw.LabelText("UpgradeLevel"), "1 level");
    EXPECT_EQ(tw.LabelText("UpgradeXpText"), "0 / " + std::to_string(hero.XPTarget));
    EXPECT_EQ(tw.LabelText("UpgradeHeroName"), hero.Name);
}

// Level n asks for n times the hero's XPTarget, and the price goes from 300 at level 1 to 400 at
// level 2. A purchase takes off only what the level asked for, so experience beyond it counts
// towards the next level.
TEST_F(Menu, UpgradesNeedTheCoinsAndTheExperienceAndCarryTheSurplus) {
    const Hero& hero = HeroAt(0);
    UpgradeController& u = Upgrade();
    // Exactly enough of both: the level goes up and nothing is left.
    HeroProgress::Store(hero, 1, hero.XPTarget);
    u.SetHero();
    SetCoins(300);
    ASSERT_TRUE(tw.PressButton("UpgradeBuyButton"));
    EXPECT_EQ(u.level, 2);
    EXPECT_EQ(u.xp, 0);
    EXPECT_EQ(Money::Instance->Coins(), 0);
    EXPECT_EQ(eng::Prefs::GetInt("current_level" + hero.Name), 2);
    EXPECT_EQ(eng::Prefs::GetInt("current_xp" + hero.Name), 0);
    EXPECT_EQ(tw.LabelText("UpgradePrice"), "400");
    ASSERT_NE(tw.Find("UpgradeFlash(Clone)"), nullptr) << "the bought level flashes over the panel";
    // The flash removes itself within 0.6 s, so repeated purchases do not pile up objects over the
    // panel.
    tw.RunSeconds(0.6);
    EXPECT_EQ(tw.Find("UpgradeFlash(Clone)"), nullptr);
    // Experience short, then coins short: refused without a change.
    SetCoins(1000);
    tw.PressButton("UpgradeBuyButton");
    EXPECT_EQ(u.level, 2);
    EXPECT_EQ(Money::Instance->Coins(), 1000);
    // Level 2 asks for 2 * XPTarget, so this leaves 7 to spare. With enough experience, the 399
    // coins below, one short of 400, are what refuses the purchase.
    HeroProgress::Store(hero, 2, 2 * hero.XPTarget + 7);
    u.SetHero();
    SetCoins(399);
    tw.PressButton("UpgradeBuyButton");
    EXPECT_EQ(u.level, 2);
    // Enough of both with experience to spare: the surplus is what the panel reads next.
    SetCoins(400);
    tw.PressButton("UpgradeBuyButton");
    EXPECT_EQ(u.level, 3);
    EXPECT_EQ(HeroProgress::Experience(hero), 7);
    EXPECT_EQ(tw.LabelText("UpgradeLevel"), "3 level");
    EXPECT_EQ(tw.LabelText("UpgradeXpText"), "7 / " + std::to_string(3 * hero.XPTarget));
    EXPECT_EQ(tw.Get<eng::Slider>("UpgradeXp")->Value(), 7);
}

// One damaged saved progress and what should be read from it. The write takes the hero because the
// level and experience keys depend on which hero they are for.
struct BadProgress {
    const char* name;
    std::function<void(const Hero&)> store;
    int level, xp;
};
void PrintTo(const BadProgress& c, std::ostream* os) { *os << c.name; }

class SavedProgressFallbacks : public Menu, public ::testing::WithParamInterface<BadProgress> {};

// Damaged levels and experience read as a level never stored (so level 1) and no experience.
TEST_P(SavedProgressFallbacks, ReadAsLevelOneAndNoExperience) {
    const Hero& hero = HeroAt(6);
    GetParam().store(hero);
    EXPECT_EQ(HeroProgress::Level(hero), GetParam().level);
    EXPECT_EQ(HeroProgress::Experience(hero), GetParam().xp);
    // The price is worked out from the level as read, so a bad level must not lead to a free or
    // negative upgrade.
    EXPECT_GT(HeroProgress::UpgradePrice(HeroProgress::Level(hero)), 0);
}

// Only values without a usable number fall back: -4, INT_MAX and "x" give level 1, and -30 gives
// no experience. The float 4.0 still reads as level 4 and the text "12" as 12 experience.
INSTANTIATE_TEST_SUITE_P(
    Values, SavedProgressFallbacks,
    ::testing::Values(BadProgress{"NegativeLevel", [](const Hero& h) { eng::Prefs::SetInt(HeroProgress::LevelKey(h), -4); }, 1, 0},
                      BadProgress{"HugeLevel", [](const Hero& h) { eng::Prefs::SetInt(HeroProgress::LevelKey(h), INT_MAX); }, 1, 0},
                      BadProgress{"LevelAsText", [](const Hero& h) { eng::Prefs::SetString(HeroProgress::LevelKey(h), "x"); }, 1, 0},
                      BadProgress{"LevelAsFloat", [](const Hero& h) { eng::Prefs::SetFloat(HeroProgress::LevelKey(h), 4.0f); }, 4, 0},
                      BadProgress{"NegativeXp", [](const Hero& h) { eng::Prefs::SetInt(HeroProgress::XpKey(h), -30); }, 1, 0},
                      BadProgress{"XpAsText", [](const Hero& h) { eng::Prefs::SetString(HeroProgress::XpKey(h), "12"); }, 1, 12}),
    [](const ::testing::TestParamInfo<BadProgress>& c) { return std::string(c.param.name); });

// The saved state of the old and the new hero before the menu starts, followed by the new hero's
// expected state and the coins paid.
struct CarryOver {
    const char* name;
    bool ownsOld, ownsNew;
    int oldLevel, newLevel, oldXp, newXp;
    bool ownsNewAfter;
    int levelAfter, xpAfter, coins;
};
void PrintTo(const CarryOver& c, std::ostream* os) { *os << c.name; }

// Not built on Menu, whose SetUp() loads the scene: the saves below must be written before the
// catalogue starts.
class VantuzCarryOver : public ::testing::TestWithParam<CarryOver> {};

// "Vantuz Man" became "Plunger Man": his owners get the new hero with the better of the two
// progresses, and those who had bought both get 18000 coins, once.
TEST_P(VantuzCarryOver, RunsOnceAtTheCatalogueStart) {
    const CarryOver& c = GetParam();
    eng::TestWorld tw(gametest::GameScenes());
    eng::Prefs::SetInt("SkinVantuz Man", c.ownsOld ? 1 : 0);
    eng::Prefs::SetInt("SkinPlunger Man", c.ownsNew ? 1 : 0);
    eng::Prefs::SetInt("current_levelVantuz Man", c.oldLevel);
    eng::Prefs::SetInt("current_levelPlunger Man", c.newLevel);
    eng::Prefs::SetInt("current_xpVantuz Man", c.oldXp);
    eng::Prefs::SetInt("current_xpPlunger Man", c.newXp);
    tw.LoadScene(content::MENU_SCENE);
    // Taken after loading but before the carry-over runs, so the payment is checked as a
    // difference and does not depend on the starting wallet.
    const int start = Money::Instance->Coins();
    tw.RunSeconds(0.15);
    EXPECT_EQ(Money::Instance->Coins(), start) << "the carry-over waits 0.2 s";
    // This brings the total to 0.35 s, past the 0.2 s wait.
    tw.RunSeconds(0.2);
    EXPECT_EQ(eng::Prefs::GetInt("SkinPlunger Man"), c.ownsNewAfter ? 1 : 0);
    EXPECT_EQ(eng::Prefs::GetInt("current_levelPlunger Man"), c.levelAfter);
    EXPECT_EQ(eng::Prefs::GetInt("current_xpPlunger Man"), c.xpAfter);
    EXPECT_EQ(Money::Instance->Coins(), start + c.coins);
    // The pop-up must appear exactly when coins were paid, and stay away when only the hero or
    // nothing was carried over.
    EXPECT_EQ(tw.Find("CoinPopUp(Clone)") != nullptr, c.coins > 0);
    if (c.coins > 0) {
        EXPECT_EQ(tw.LabelText("PopUpText"), "+18000");
    }
    // A second start (the next launch) changes nothing.
    Heroes::Instance->GiveVantuz();
    EXPECT_EQ(Money::Instance->Coins(), start + c.coins);
    EXPECT_EQ(eng::Prefs::GetInt("current_levelPlunger Man"), c.levelAfter);
}

// The mark that the carry-over ran, kept as a float or a text by an older build or a hand-edited
// save, still counts: the 18000 coins are not paid again.
TEST(VantuzCarryOverMark, KeptAsAnotherTypeStillCounts) {
    // Both heroes are owned in each round, the one case that pays coins, so an unrecognised mark
    // would show up as 18000 more in the wallet.
    for (const bool asText : {true, false}) {
        eng::TestWorld tw(gametest::GameScenes());
        eng::Prefs::SetInt("SkinVantuz Man", 1);
        eng::Prefs::SetInt("SkinPlunger Man", 1);
        if (asText) eng::Prefs::SetString("VantuzReward", "1");
        else eng::Prefs::SetFloat("VantuzReward", 1.0f);
        tw.LoadScene(content::MENU_SCENE);
        const int start = Money::Instance->Coins();
        tw.RunSeconds(0.4);
        EXPECT_EQ(Money::Instance->Coins(), start) << (asText ? "text" : "float");
        EXPECT_EQ(tw.Find("CoinPopUp(Clone)"), nullptr);
    }
}

// In "Both" the better level and the better experience are picked separately: levels 2 and 4 give
// 4, experience 70 and 10 gives 70. In "NewOnly" the old level 9 is ignored because the old hero
// was never owned, so level 3 and experience 20 stay.
INSTANTIATE_TEST_SUITE_P(Owners, VantuzCarryOver,
                         ::testing::Values(CarryOver{"OldOnly", true, false, 5, 0, 40, 0, true, 5, 40, 0},
                                           CarryOver{"Both", true, true, 2, 4, 70, 10, true, 4, 70, 18000},
                                           CarryOver{"NewOnly", false, true, 9, 3, 90, 20, true, 3, 20, 0},
                                           CarryOver{"Neither", false, false, 9, 0, 90, 0, false, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<CarryOver>& c) { return std::string(c.param.name); });

} // namespace
