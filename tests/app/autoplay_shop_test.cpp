#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "content/game_scenes.h"
#include "content/data/Data.h"
#include "heroes/Heroes.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Tally.h"
#include "platform/testing/TestWorld.h"
#include "run/CoinLedger.h"
#include "run/Money.h"
#include "shop/AccessoriesManager.h"
#include "shop/AccessoryItem.h"

namespace {

// The bot's visit to the menu before a run, played through the menu's own buttons.
TEST(BotShopTrip, BuysCheapestFirstChoosesTheNewestHeroWearsAnAccessoryAndRedeemsACode) {
    eng::TestWorld tw(gametest::GameScenes());
    gametest::TodaysGiftTaken();
    tw.LoadScene(content::MENU_SCENE);
    tw.RunSeconds(0.3);
    Money::Instance->AddMoney(3000 - Money::Instance->Coins());
    CoinLedger::Process().Clear();
    app::Autoplay bot;
    int frames = 0;
    for (; frames < 60 * 120 && bot.ShopBetweenRuns(tw.GetWorld()); ++frames) tw.RunFrames(1);
    ASSERT_LT(frames, 60 * 120) << "the visit never ended";

    // 3000 buys Skater (720), Courier (800) and TV Man (1000), the three cheapest heroes, and the
    // toilets then cost more than the 480 left; the promo code pays 200 on top, and of the 680
    // the cheapest booster level takes 250 (double coins); every next one costs more than the 430 left.
    const std::vector<Hero>& heroes = Heroes::Instance->HeroesList();
    for (int i : {1, 2, 5}) EXPECT_EQ(eng::Prefs::GetInt("Skin" + heroes[static_cast<std::size_t>(i)].Name), 1) << heroes[static_cast<std::size_t>(i)].Name;
    EXPECT_EQ(tw.Counts().Get("shop.purchase"), 3);
    EXPECT_EQ(tw.Counts().Get("shop.coins.spent"), 2520);
    // The coins code, and the accessory's own code, which unlocks it through the promo table.
    EXPECT_EQ(tw.Counts().Get("shop.promo.redeemed"), 2);
    EXPECT_EQ(CoinLedger::Process().Of(CoinSink::BoosterLevels), 250);
    EXPECT_EQ(eng::Prefs::GetInt("BoosterLevelDoubleCoins"), 1);
    EXPECT_EQ(Money::Instance->Coins(), 3000 - 2520 + 200 - 250);
    EXPECT_EQ(Heroes::Instance->CurrentHero().Index, 5) << "the newest hero is the one the next run takes";

    const _AccessoriesManager* accessories = tw.GetWorld().FindObjectOfType<_AccessoriesManager>();
    ASSERT_NE(accessories, nullptr);
    const AccessoryItem* worn = accessories->holder1->item;
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->hero, 5);
    EXPECT_TRUE(accessories->Owns(worn->ID)) << "unlocked with its own code";
    EXPECT_EQ(eng::Prefs::GetInt(worn->name), 1) << "and put on";
    EXPECT_EQ(tw.Counts().Get("shop.chips.offer"), 1) << "the first visit asks for a chips video";
}

} // namespace

namespace {

// The spending policies: saving for the dearest hero buys nothing else while it cannot be paid,
// then that hero first; never buys nothing at all.
struct PolicyCase {
    app::BuyPolicy policy;
    int coins; // DEAREST_AND_SOME: the dearest hero's price and 300 more
    bool dearestOwned;
    bool anythingBought;
};

constexpr int DEAREST_AND_SOME = -1;

const Hero& DearestHero() {
    const Hero* dearest = nullptr;
    for (const Hero& hero : Heroes::Instance->HeroesList())
        if (hero.ShopItemUI && (!dearest || hero.FinalPrice() > dearest->FinalPrice())) dearest = &hero;
    return *dearest;
}

class BotPolicy : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(BotPolicy, SpendsAsItsPolicySays) {
    const PolicyCase& p = GetParam();
    eng::TestWorld tw(gametest::GameScenes());
    gametest::TodaysGiftTaken();
    tw.LoadScene(content::MENU_SCENE);
    tw.RunSeconds(0.3);
    const Hero& dearest = DearestHero();
    const int coins = p.coins == DEAREST_AND_SOME ? dearest.FinalPrice() + 300 : p.coins;
    Money::Instance->AddMoney(coins - Money::Instance->Coins());
    CoinLedger::Process().Clear();
    app::Autoplay::Options options;
    options.buy = p.policy;
    app::Autoplay bot(options);
    int frames = 0;
    for (; frames < 60 * 240 && bot.ShopBetweenRuns(tw.GetWorld()); ++frames) tw.RunFrames(1);
    ASSERT_LT(frames, 60 * 240) << "the visit never ended";

    EXPECT_EQ(eng::Prefs::GetInt("Skin" + dearest.Name) == 1, p.dearestOwned) << dearest.Name;
    const CoinLedger& ledger = CoinLedger::Process();
    EXPECT_EQ(ledger.Spent() > 0, p.anythingBought);
    if (p.policy == app::BuyPolicy::SaveForBest && p.dearestOwned) {
        EXPECT_EQ(ledger.Of(CoinSink::Heroes), dearest.FinalPrice()) << "the dearest hero, and no other, on this visit";
        EXPECT_EQ(ledger.Of(CoinSink::Toilets) + ledger.Of(CoinSink::BoosterLevels), 0) << "still saving for the next hero";
    }
}

INSTANTIATE_TEST_SUITE_P(Policies, BotPolicy,
                         ::testing::Values(PolicyCase{app::BuyPolicy::SaveForBest, 3000, false, false},
                                           PolicyCase{app::BuyPolicy::SaveForBest, DEAREST_AND_SOME, true, true},
                                           PolicyCase{app::BuyPolicy::Never, 1000000, false, false},
                                           PolicyCase{app::BuyPolicy::Cheapest, 1000000, true, true}));

} // namespace

namespace {

// A hero whose experience reached its next level is chosen in the inventory (so the hero screen
// of the next visit buys the level) when the policy buys levels, and not when it buys nothing.
TEST(BotShopTrip, ChoosesAHeroReadyForItsNextLevel) {
    for (const app::BuyPolicy policy : {app::BuyPolicy::Cheapest, app::BuyPolicy::Never}) {
        eng::TestWorld tw(gametest::GameScenes());
        gametest::TodaysGiftTaken();
        // Owned and ready before the menu opens, as a case's experience left it.
        const auto& ready = content::Data().heroes.heroes[1];
        eng::Prefs::SetInt("Skin" + ready.Name, 1);
        eng::Prefs::SetInt("current_xp" + ready.Name, ready.XPTarget);
        tw.LoadScene(content::MENU_SCENE);
        tw.RunSeconds(0.3);
        // Enough for everything the shop sells and the level after it.
        Money::Instance->AddMoney(200000 - Money::Instance->Coins());
        app::Autoplay::Options options;
        options.buy = policy;
        app::Autoplay bot(options);
        for (int frames = 0; frames < 60 * 120 && bot.ShopBetweenRuns(tw.GetWorld()); ++frames) tw.RunFrames(1);
        EXPECT_EQ(Heroes::Instance->CurrentHero().Name == ready.Name, policy == app::BuyPolicy::Cheapest) << ready.Name;
    }
}

} // namespace
