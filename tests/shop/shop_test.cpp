/*
 * Runs the menu scene in simulated time and checks what the shop's tabs show, what a purchase does
 * to the wallet and the saved ownership, and when the screen follows. All but one of the cases
 * start from a fixture that has already opened the shop, so the hero tab is filled when they
 * begin. Ownership is an integer stored under "Skin" or "Toilet" plus the item's name; cases write
 * those keys directly, then reopen a tab to have its cards chosen again. Time passes only when a
 * case runs frames or seconds, so the order of purchase, wait and check matters.
 */
#include <algorithm>

#include "shop_fixture.h"

#include "common/TextFormat.h"
#include "platform/services/Audio.h"
#include "platform/ui/Widgets.h"
#include "common/LanguageController.h"
#include "shop/Shop.h"
#include "shop/ShopItemUI.h"

namespace {

// The base set-up must come first: it loads the scene that holds the controller and the button
// used here. A failed ASSERT in SetUp keeps the test body from running, so the cases can use
// `shop` without a null check.
struct ShopTabs : MenuWorld {
    Shop* shop = nullptr;
    void SetUp() override {
        MenuWorld::SetUp();
        shop = tw.Get<Shop>("ShopController");
        ASSERT_NE(shop, nullptr);
        ASSERT_TRUE(tw.PressButton("ShopButton"));
        tw.RunSeconds(0.25);
    }
    // Hero and toilet cards share one grid, so the component type tells them apart. A bought card
    // still counts here until its object is switched off at the end of its farewell.
    std::vector<ShopItemUI*> HeroCards() { return Shown<ShopItemUI>("ShopGrid"); }
    std::vector<ShopToiletUI*> ToiletCards() { return Shown<ShopToiletUI>("ShopGrid"); }
    int Placeholders() { return ShownCount("ShopGrid", "ShopAllOwned"); }
    // Writes only the saved keys. Cards already on show stay, so call OpenShop afterwards to have
    // the tab leave the owned heroes out.
    void OwnAllHeroes() {
        for (const Hero& h : Heroes::Instance->HeroesList()) eng::Prefs::SetInt("Skin" + h.Name, 1);
    }
};

TEST_F(ShopTabs, TheSetUpOwnsTheDefaultsSellsTheRestCheapestFirstAndHidesTheWindow) {
    EXPECT_EQ(eng::Prefs::GetInt("Skin" + HeroAt(0).Name), 1);
    EXPECT_EQ(eng::Prefs::GetInt("Toilet" + ToiletAt(0).Name), 1);
    std::vector<int> indexes;
    for (ShopItemUI* card : HeroCards()) indexes.push_back(card->_item->Index);
    // Hero 1 is listed at 900 (720) and comes before hero 2, listed at 1000 (800); heroes 0
    // and 8 are never offered.
    ASSERT_GE(indexes.size(), 2u);
    EXPECT_EQ(indexes[0], 1);
    EXPECT_EQ(indexes[1], 2);
    EXPECT_EQ(std::count(indexes.begin(), indexes.end(), 0), 0);
    EXPECT_EQ(std::count(indexes.begin(), indexes.end(), 8), 0);
    // Two fewer than the catalogue, for heroes 0 and 8. Together with the two zero counts above,
    // this catches any other hero that goes missing.
    EXPECT_EQ(indexes.size(), Heroes::Instance->HeroesList().size() - 2);
    for (std::size_t i = 1; i < indexes.size(); ++i)
        EXPECT_LE(HeroAt(indexes[i - 1]).FinalPrice(), HeroAt(indexes[i]).FinalPrice());
}

// Builds its own world because the fixture's 0.3 s wait would already be past the moment under
// test. The checks fall at 0.05 s and 0.15 s, on either side of the fill at 0.1 s.
TEST(ShopSetUp, RunsAtTheMenusLoadWhileTheWindowIsHidden) {
    eng::TestWorld tw(gametest::GameScenes());
    tw.LoadScene(content::MENU_SCENE);
    tw.RunSeconds(0.05);
    int cards = 0;
    for (eng::Transform* t : tw.Find("ShopGrid")->GetTransform().Children()) cards += t->GetGameObject().ActiveSelf();
    EXPECT_EQ(cards, 0);
    tw.RunSeconds(0.1);
    // Counts ActiveSelf, the card's own flag, since the hidden window above makes every card
    // inactive in the hierarchy. The sum carries on from the first count, which was expected to be
    // 0.
    for (eng::Transform* t : tw.Find("ShopGrid")->GetTransform().Children()) cards += t->GetGameObject().ActiveSelf();
    EXPECT_GT(cards, 0) << "the hero tab is filled 0.1 s after the load";
    EXPECT_FALSE(tw.Find("ShopWindow")->ActiveSelf()) << "and the window stays hidden until the player opens the shop";
    EXPECT_EQ(eng::Prefs::GetInt("Skin" + Heroes::Instance->HeroesList().front().Name), 1);
}

TEST_F(ShopTabs, HeroEightIsNeverOfferedOwnedOrNotNorAreToiletsZeroFiveAndSix) {
    // Clearing the key makes hero 8 unowned, so its absence can't be put down to ownership.
    eng::Prefs::SetInt("Skin" + HeroAt(8).Name, 0);
    shop->OpenShop();
    for (ShopItemUI* card : HeroCards()) EXPECT_NE(card->_item->Index, 8);
    shop->OpenToilets();
    std::vector<int> toilets;
    for (ShopToiletUI* card : ToiletCards()) toilets.push_back(card->_item->Index);
    EXPECT_EQ(toilets.size(), ToiletSkins::Instance->Skins().size() - 3);
    for (int never : Shop::NEVER_SOLD_TOILETS) EXPECT_EQ(std::count(toilets.begin(), toilets.end(), never), 0) << never;
    EXPECT_EQ(HeroCards().size(), 0u) << "the toilet tab holds toilet cards only";
}

TEST_F(ShopTabs, WithEverySellableHeroOwnedTheTabShowsOnlyThePlaceholder) {
    OwnAllHeroes();
    shop->OpenShop();
    EXPECT_EQ(HeroCards().size(), 0u);
    EXPECT_EQ(Placeholders(), 1);
}

TEST_F(ShopTabs, BuyingWithExactlyThePriceLeavesNothingOwnsTheItemAndCommitsBothAtOnce) {
    ShopItemUI* card = HeroCards().front();
    // A copy, so the name and price checked later don't depend on the card once it is sold.
    const Hero hero = *card->_item;
    SetCoins(hero.FinalPrice());
    // Lets the wallet change from SetCoins be committed first; otherwise it would blur the count
    // of commits the purchase causes.
    tw.RunFrames(1);
    const int commits = tw.Store().CommitCount();
    const int presses = tw.Audio().CountOf("PressButton");
    card->Buy();
    EXPECT_EQ(Money::Instance->Coins(), 0);
    EXPECT_EQ(eng::Prefs::GetInt("Skin" + hero.Name), 1);
    EXPECT_EQ(tw.Audio().CountOf("PressButton"), presses + 1);
    tw.RunFrames(1);
    EXPECT_EQ(tw.Store().CommitCount(), commits + 1) << "the coins and the hero land in one commit";
    EXPECT_EQ(CommittedInt("Coin"), 0);
    EXPECT_EQ(CommittedInt("Skin" + hero.Name), 1);
    EXPECT_EQ(eng::Prefs::GetInt("CurrentHero"), 0) << "a purchase does not choose the hero";
}

TEST_F(ShopTabs, TheBoughtCardSwellsShrinksAndGoesAndASecondPressChargesNothing) {
    ShopItemUI* card = HeroCards().front();
    // Enough for two purchases, so a refused second press can't be explained by an empty wallet.
    SetCoins(card->_item->FinalPrice() * 2);
    const std::size_t before = shop->_shopItemList.size();
    eng::GameObject& object = card->GetGameObject();
    card->Buy();
    EXPECT_EQ(shop->_shopItemList.size(), before - 1) << "the shop drops the card at once";
    EXPECT_FALSE(card->_priceButton->interactable) << "the card's button is off through its farewell";
    const int coins = Money::Instance->Coins();
    // Calls Buy directly, past the disabled button, so the refusal has to come from the card
    // itself.
    card->Buy();
    EXPECT_EQ(Money::Instance->Coins(), coins) << "a second press during the farewell charges nothing";
    // The farewell is sampled at 0.2 s (swollen to about 1.1), 0.4 s (below half size but still
    // active) and 0.52 s (switched off).
    tw.RunSeconds(0.2);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.1f, 0.02f);
    tw.RunSeconds(0.2);
    EXPECT_LT(object.GetTransform().LocalScale().x, 0.5f);
    EXPECT_TRUE(object.ActiveSelf());
    tw.RunSeconds(0.12);
    EXPECT_FALSE(object.ActiveSelf()) << "gone half a second after the purchase";
    EXPECT_EQ(HeroCards().size(), before - 1);
}

TEST_F(ShopTabs, BuyingTheLastCardShowsThePlaceholderAtOnceBesideTheFarewell) {
    OwnAllHeroes();
    // Hero 1 becomes the only sellable hero not owned, which leaves exactly one card.
    eng::Prefs::SetInt("Skin" + HeroAt(1).Name, 0);
    shop->OpenShop();
    ASSERT_EQ(HeroCards().size(), 1u);
    SetCoins(100000);
    HeroCards().front()->Buy();
    EXPECT_EQ(Placeholders(), 1);
    EXPECT_EQ(HeroCards().size(), 1u) << "the bought card still plays its farewell";
    tw.RunSeconds(0.6);
    EXPECT_EQ(HeroCards().size(), 0u);
    EXPECT_EQ(Placeholders(), 1);
}

TEST_F(ShopTabs, AShortWalletOrAnItemOwnedMeanwhileBuysNothingSilently) {
    ShopItemUI* card = HeroCards().front();
    const Hero hero = *card->_item;
    SetCoins(hero.FinalPrice() - 1);
    const int presses = tw.Audio().CountOf("PressButton");
    card->Buy();
    EXPECT_EQ(Money::Instance->Coins(), hero.FinalPrice() - 1);
    EXPECT_EQ(eng::Prefs::GetInt("Skin" + hero.Name), 0);
    EXPECT_EQ(tw.Audio().CountOf("PressButton"), presses);

    // Granted elsewhere (a daily bonus) while the tab stood open: the card sells nothing.
    SetCoins(hero.FinalPrice());
    eng::Prefs::SetInt("Skin" + hero.Name, 1);
    card->Buy();
    EXPECT_EQ(Money::Instance->Coins(), hero.FinalPrice());
    shop->OpenShop();
    for (ShopItemUI* c : HeroCards()) EXPECT_NE(c->_item->Index, hero.Index) << "it drops out when the tab opens again";
}

TEST_F(ShopTabs, ThePriceColourFollowsTheWalletAndIsRightWhenTheCardShows) {
    ShopItemUI* card = HeroCards().front();
    const int price = card->_item->FinalPrice();
    SetCoins(price - 1);
    EXPECT_EQ(card->_backgroundButtonPriceText->color, card->_buttonPriceInactiveColor);
    // Reaching the price exactly is enough: for a card at 720, 719 coins give the inactive colour
    // and 720 the active one.
    Money::Instance->AddMoney(1);
    EXPECT_EQ(card->_backgroundButtonPriceText->color, card->_buttonPriceActiveColor);
    ASSERT_TRUE(tw.PressButton("ShopClose"));
    tw.RunSeconds(0.3);
    Money::Instance->SpendMoney(1);
    ASSERT_TRUE(tw.PressButton("ShopButton"));
    // No time runs between the press and this check, so the colour must be refreshed as the card
    // is shown, not a frame later.
    EXPECT_EQ(card->_backgroundButtonPriceText->color, card->_buttonPriceInactiveColor)
        << "a card shown again after the wallet changed behind the closed shop";
}

TEST_F(ShopTabs, CardsShowNameRarityPriceAndTintAndHeroNamesFollowTheLanguage) {
    ShopItemUI* card = HeroCards().front();
    const Hero& hero = HeroAt(card->_item->Index);
    EXPECT_EQ(card->_nameText->text, hero.Name);
    EXPECT_EQ(card->_priceText->text, std::to_string(hero.FinalPrice()));
    EXPECT_EQ(card->_rarityText->text, RarityName(hero.ItemRarity));
    EXPECT_EQ(card->_icon->sprite, hero.ShopIcon);
    const glm::vec4 tint = ToColor32(card->_rarityColor.at(static_cast<std::size_t>(hero.ItemRarity)));
    EXPECT_EQ(card->_backgroundImage->color, tint);
    EXPECT_EQ(card->_rarityImage->color, tint);
    // The tab isn't reopened, so cards already on show must change their text themselves.
    LanguageController::Instance->SetRussian();
    EXPECT_EQ(card->_nameText->text, hero.RussianName);
    EXPECT_EQ(card->_rarityText->text, RarityName(hero.ItemRarity)) << "rarity names stay in English";
    shop->OpenToilets();
    ShopToiletUI* toilet = ToiletCards().front();
    EXPECT_EQ(toilet->_nameText->text, ToiletAt(toilet->_item->Index).Name) << "toilets have one name";
}

TEST_F(ShopTabs, TabsColourTheActiveButtonAndTheBoostersTabBorrowsTheBoosterRows) {
    shop->OpenBoosters();
    tw.RunFrames(1);
    EXPECT_FALSE(tw.Find("ShopGrid")->ActiveSelf());
    EXPECT_EQ(shop->_boostersButton->color, shop->_colorsButton[1]);
    EXPECT_EQ(shop->_skinsButton->color, shop->_colorsButton[0]);
    EXPECT_EQ(shop->_toiletsButton->color, shop->_colorsButton[0]);
    eng::GameObject* rows = tw.Find("BoosterRows");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->GetTransform().Parent(), &tw.Find("ShopBoosterWindow")->GetTransform());
    EXPECT_TRUE(rows->ActiveInHierarchy());
    int sets = 0;
    // Searches the whole world, so a second set left under the other window would be counted too.
    tw.GetWorld().ForEachObject([&](eng::GameObject& o) { sets += o.Name() == "BoosterRows"; });
    EXPECT_EQ(sets, 1) << "one set of rows, not a copy";

    ASSERT_TRUE(tw.PressButton("ShopClose"));
    tw.RunSeconds(0.3);
    ASSERT_TRUE(tw.PressButton("BoostersButton"));
    tw.RunFrames(1);
    EXPECT_EQ(rows->GetTransform().Parent(), &tw.Find("BoostersWindow")->GetTransform()) << "back in their own pop-up";
    shop->OpenShop();
    EXPECT_TRUE(tw.Find("ShopGrid")->ActiveSelf());
    EXPECT_EQ(shop->_skinsButton->color, shop->_colorsButton[1]);
}

} // namespace

namespace {

// The open shop lies over the menu's best score line; its wallet hides that line whole.
TEST_F(ShopTabs, TheWalletCoversTheMenusBestScoreLine) {
    tw.RunSeconds(1);
    const eng::Rect wallet = tw.Find("ShopWallet")->GetComponent<eng::UiRect>()->CanvasRect();
    const eng::Rect best = tw.Find("MenuBestScore")->GetComponent<eng::UiRect>()->CanvasRect();
    // Both are upright rectangles, so holding the two opposite corners means holding the whole
    // line.
    EXPECT_TRUE(wallet.Contains(best.min) && wallet.Contains(best.max))
        << "wallet " << wallet.min.x << "," << wallet.min.y << " to " << wallet.max.x << "," << wallet.max.y << "; best " << best.min.x << ","
        << best.min.y << " to " << best.max.x << "," << best.max.y;
}

} // namespace

namespace {

// Equal final prices keep the order the list has (the catalogue's), and keep it at every rebuild.
TEST_F(ShopTabs, EqualPricesKeepCatalogueOrder) {
    std::vector<Hero> list;
    for (int i : {3, 4, 5, 6}) list.push_back(HeroAt(i));
    // Changes copies only; the catalogue keeps its prices. With hero 6 at 900 and heroes 3, 4 and
    // 5 at 1000, the expected order is 6, 3, 4, 5.
    for (Hero& h : list) h.Price = 1000;
    list[3].Price = 900;
    shop->_shopItems = list;
    // The second pass rebuilds the tab from the same list, where a sort that shuffles ties could
    // give another order.
    for (int pass = 0; pass < 2; ++pass) {
        shop->OpenShop();
        std::vector<int> indexes;
        for (ShopItemUI* card : HeroCards()) indexes.push_back(card->_item->Index);
        EXPECT_EQ(indexes, (std::vector<int>{6, 3, 4, 5})) << "pass " << pass;
    }
}

} // namespace
