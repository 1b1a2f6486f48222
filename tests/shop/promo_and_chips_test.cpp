/*
 * Covers the comparison of codes without regard to case, the promo codes themselves and the coin
 * packages paid for watching videos. The code cases type into the field, call CheckPromo and
 * compare the wallet, the pop-ups and the PromoKey marks that say a code is used. The video cases
 * name a package in the saves and report a finished video, then follow its count up to the
 * payment. In both, the saved marks and counts decide whether a reward is due, so damaged ones get
 * cases too.
 */
#include "shop_fixture.h"

#include "common/CaseFold.h"
#include "common/LanguageController.h"
#include "platform/services/ScriptedAdsSdk.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"
#include "shop/ADChips.h"
#include "common/ADChipsPopUp.h"
#include "shop/AccessoriesManager.h"
#include "shop/PromocodeHandler.h"

namespace {

TEST(CaseFold, MatchesLettersOfEitherCaseInBothAlphabets) {
    // Letters are paired one to one, so ß does not match SS. Cyrillic ЛЕТО is not Latin LETO, a
    // trailing space counts, and a byte that is not valid UTF-8 matches itself but not another
    // such byte.
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } CASES[] = {{"Welcome", "WELCOME", true}, {"лето", "ЛЕТО", true},       {"ЁЛКА", "ёлка", true},     {"Straße", "STRASSE", false},
                 {"ÀÉÎ", "àéî", true},        {"code", "code ", false},     {"", "", true},             {"a", "", false},
                 {"ЛЕТО", "LETO", false},      {"\xFF", "\xFF", true},       {"\xFF", "\xFE", false}};
    for (const auto& c : CASES) EXPECT_EQ(CaseFold::EqualsIgnoreCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

struct PromoWindow : MenuWorld {
    PromocodeHandler* handler = nullptr;
    _AccessoriesManager* accessories = nullptr;
    void SetUp() override {
        MenuWorld::SetUp();
        ASSERT_TRUE(tw.PressButton("PromoButton"));
        tw.RunSeconds(0.25);
        handler = tw.Get<PromocodeHandler>("PromoWindow(Clone)");
        ASSERT_NE(handler, nullptr);
        accessories = handler->acsManager.Get();
        ASSERT_NE(accessories, nullptr);
    }
    void Type(const std::string& code) {
        ASSERT_TRUE(tw.TypeInto("PromoField", code));
        handler->CheckPromo();
    }
    std::vector<ADChipsPopUp*> PopUps() {
        std::vector<ADChipsPopUp*> out;
        tw.GetWorld().ForEachObject([&](eng::GameObject& o) {
            if (auto* p = o.GetComponent<ADChipsPopUp>(); p && !o.IsDestroyPending()) out.push_back(p);
        });
        return out;
    }
    // A table of our own, so the cases do not depend on the shipped codes.
    void UseCodes(std::vector<Promocode> codes) {
        handler->_promocodes = std::move(codes);
        // The window has already started with its first table, so Awake is run again by hand to
        // store a mark for the new codes.
        handler->Awake();
    }
};

Promocode Coins(const char* key, int amount) {
    Promocode c;
    c.Key = key;
    c.GiveChips = true;
    c.ChipsAmount = amount;
    return c;
}

TEST_F(PromoWindow, ACoinCodePaysOnceInAnyCaseAndEveryTryClearsTheField) {
    UseCodes({Coins("Gold", 150)});
    EXPECT_TRUE(eng::Prefs::HasKey("PromoKeyGold")) << "every code's key is stored at start";
    SetCoins(0);
    Type("gOLD");
    EXPECT_EQ(Money::Instance->Coins(), 150);
    // The mark is kept under the table's spelling, Gold, not under what was typed; otherwise gOLD
    // and GOLD would each pay.
    EXPECT_EQ(eng::Prefs::GetInt("PromoKeyGold"), 1);
    EXPECT_EQ(tw.Get<eng::InputField>("PromoField")->Text(), "");
    Type("GOLD");
    EXPECT_EQ(Money::Instance->Coins(), 150) << "a used code pays nothing";
    EXPECT_EQ(tw.Get<eng::InputField>("PromoField")->Text(), "");
    Type("nope");
    EXPECT_EQ(Money::Instance->Coins(), 150);
}

TEST_F(PromoWindow, ACodeOfCoinsAndAnAccessoryPaysBothShowsBothPopUpsAndIsUsedInTheSameCommit) {
    Promocode both = Coins("ЛЕТО", 50);
    both.OpenAccessory = true;
    both.AccessoryID = 4;
    UseCodes({both});
    SetCoins(10);
    tw.RunFrames(1);
    Type("лето");
    EXPECT_EQ(Money::Instance->Coins(), 60);
    EXPECT_TRUE(accessories->Owns(4));
    EXPECT_EQ(eng::Prefs::GetString("OwnedItems"), "4");
    // The accessory's flush took the coins, the item and the used mark together.
    EXPECT_EQ(CommittedInt("PromoKeyЛЕТО"), 1);
    EXPECT_EQ(CommittedInt("Coin"), 60);
    const std::vector<ADChipsPopUp*> popUps = PopUps();
    ASSERT_EQ(popUps.size(), 2u);
    EXPECT_TRUE(popUps[0]->heroPanel->ActiveSelf()) << "the accessory's pop-up first";
    EXPECT_EQ(popUps[0]->ItemSprite->sprite, accessories->Accessories[4]->icon);
    EXPECT_EQ(popUps[1]->_text->text, "+50");
    LanguageController::Instance->SetRussian();
    EXPECT_EQ(popUps[0]->_text->text, "Аксессуар открыт") << "the pop-up's words follow the language";
}

TEST_F(PromoWindow, AnEmptyFieldNeverMatchesAndAnEmptyCodeIsNeverRedeemed) {
    UseCodes({Coins("", 500), Coins("X", 5)});
    SetCoins(0);
    Type("");
    EXPECT_EQ(Money::Instance->Coins(), 0);
    // An empty code's mark would be stored as plain PromoKey; its absence shows that the row was
    // passed over.
    EXPECT_FALSE(eng::Prefs::HasKey("PromoKey"));
}

TEST_F(PromoWindow, AnAccessorysOwnCodeUnlocksItOnceWithItsPopUp) {
    // No table is set here: the code comes from the accessory itself, and its used mark takes the
    // same PromoKey form.
    const AccessoryItem& item = *accessories->Accessories[6];
    ASSERT_FALSE(accessories->Owns(6));
    Type(item.promo);
    EXPECT_TRUE(accessories->Owns(6));
    EXPECT_EQ(eng::Prefs::GetInt("PromoKey" + item.promo), 1);
    const std::vector<ADChipsPopUp*> popUps = PopUps();
    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps[0]->ItemSprite->sprite, item.icon);
    Type(item.promo);
    EXPECT_EQ(PopUps().size(), 1u) << "a used code shows nothing";
}

// A used mark kept as text (an older build, a hand-edited save) still counts as used.
TEST_F(PromoWindow, AUsedMarkSavedAsAnotherTypeNeverPaysTheCodeAgain) {
    UseCodes({Coins("Gold", 150)});
    // UseCodes has just stored a mark for Gold; it is removed first, so that the text 1 is the
    // only value there.
    eng::Prefs::DeleteKey("PromoKeyGold");
    eng::Prefs::SetString("PromoKeyGold", "1");
    SetCoins(0);
    Type("gold");
    EXPECT_EQ(Money::Instance->Coins(), 0);
    EXPECT_TRUE(tw.GetLog().Contains("PromoKeyGold"));
}

TEST(PromoField, ThePlaceholderSpeaksThePlayersLanguage) {
    for (const auto& [russian, placeholder] : {std::pair{false, "CODE"}, std::pair{true, "КОД"}}) {
        // Each language gets a world of its own, and both code fields, in the promo window and in
        // the accessory window, are looked at in it.
        eng::TestWorld tw{gametest::GameScenes()};
        tw.LoadScene(content::MENU_SCENE);
        tw.RunSeconds(0.3);
        if (russian) LanguageController::Instance->SetRussian();
        ASSERT_TRUE(tw.PressButton("PromoButton"));
        EXPECT_EQ(tw.Get<eng::InputField>("PromoField")->placeholder, placeholder);
        ASSERT_TRUE(tw.PressButton("InventoryButton"));
        tw.RunFrames(1);
        ASSERT_TRUE(tw.PressButton("AccessoryHolder1Locked"));
        EXPECT_EQ(tw.Get<eng::InputField>("AccessoryCodeField")->placeholder, placeholder);
    }
}

struct Chips : MenuWorld {
    ADChips* chips = nullptr;
    void SetUp() override {
        MenuWorld::SetUp();
        chips = tw.GetWorld().FindObjectOfType<ADChips>(true);
        ASSERT_NE(chips, nullptr);
    }
    // As if the chosen package's video was watched to the end.
    void Watch(int package) {
        // The chosen package travels through the saves: a watch button writes its number under
        // ADChips, and OnADFinished goes by what it finds there.
        eng::Prefs::SetInt("ADChips", package);
        chips->OnADFinished();
    }
};

TEST_F(Chips, PackageTwoPaysOnItsSecondVideoAndCountsTheFirst) {
    // Package 2 needs two videos: the first raises its count from 0 to 1, the second pays 200 and
    // sets it back to 0.
    SetCoins(0);
    Watch(2);
    EXPECT_EQ(Money::Instance->Coins(), 0);
    EXPECT_EQ(eng::Prefs::GetInt("ADChipsCount2"), 1);
    EXPECT_EQ(chips->_textChips2->text, "1/2");
    Watch(2);
    EXPECT_EQ(Money::Instance->Coins(), 200);
    EXPECT_EQ(eng::Prefs::GetInt("ADChipsCount2"), 0);
    EXPECT_EQ(chips->_textChips2->text, "0/2");
    Watch(4);
    EXPECT_EQ(Money::Instance->Coins(), 200) << "no such package";
}

TEST_F(Chips, AChosenPackageThatIsNoneChangesNothingAndSaysSo) {
    SetCoins(0);
    eng::Prefs::SetInt("ADChipsCount2", 1);
    Watch(7);
    EXPECT_EQ(Money::Instance->Coins(), 0);
    EXPECT_EQ(eng::Prefs::GetInt("ADChipsCount2"), 1);
    EXPECT_TRUE(tw.GetLog().Contains("\"ADChips\" holds 7"));
}

TEST_F(Chips, ADamagedCountIsClampedSoThePackageNeitherLocksNorNeverPays) {
    // Package 3 pays 500 on its third video, so a saved 2 pays with the next one. 99 and the
    // largest int must act like 2; adding 1 to the largest int without a clamp would overflow. -7
    // must not pay yet, as with a count that has just begun.
    const struct {
        int saved;
        int coinsAfterOneVideo;
    } CASES[] = {{-7, 0}, {2, 500}, {99, 500}, {2147483647, 500}};
    for (const auto& c : CASES) {
        SetCoins(0);
        eng::Prefs::SetInt("ADChipsCount3", c.saved);
        Watch(3);
        EXPECT_EQ(Money::Instance->Coins(), c.coinsAfterOneVideo) << c.saved;
    }
    eng::Prefs::SetString("ADChipsCount5", "lots");
    Watch(5);
    EXPECT_EQ(eng::Prefs::GetInt("ADChipsCount5"), 1) << "a count that is no number starts again";
}

TEST_F(Chips, AWatchButtonOffersTheVideoAndTheVideoPaysThroughTheOffer) {
    SetCoins(0);
    ASSERT_TRUE(tw.PressButton("ChipsButton"));
    tw.RunSeconds(0.25);
    EXPECT_EQ(chips->_textChips3->text, "0/3") << "the counts show when the panel does";
    ASSERT_TRUE(tw.PressButton("ChipsWatch1"));
    EXPECT_EQ(eng::Prefs::GetInt("ADChips"), 1);
    tw.RunSeconds(0.25);
    // Choosing a package only opens the offer. The coins are looked for after the ad has been
    // reported as started, rewarded and closed, in that order, and a few frames have run.
    tw.Ads().SetLoaded(true);
    ASSERT_TRUE(tw.PressButton("AdWindowWatch"));
    tw.Ads().ReportShowStarted();
    tw.Ads().ReportRewarded();
    tw.Ads().ReportClosed();
    tw.RunFrames(3);
    EXPECT_EQ(Money::Instance->Coins(), 100);
    ASSERT_EQ(tw.Counts().Get("shop.chips.paid"), 1);
    ADChipsPopUp* popUp = tw.GetWorld().FindObjectOfType<ADChipsPopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->_text->text, "+100");
}

} // namespace
