#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "run/CoinLedger.h"
#include "platform/services/Clock.h"
#include "platform/services/Services.h"
#include "platform/services/SqliteStore.h"

namespace {

// Returned by value, so a test can add a save path or a revive share to its own copy before
// playing.
app::HeadlessOptions Options(unsigned seed, int runs) {
    app::HeadlessOptions o;
    o.seed = seed;
    o.runs = runs;
    // A bot that misses one hazard in seven keeps the runs, and the tests, short.
    o.bot.mistakeChance = 0.15f;
    return o;
}

TEST(Headless, SameSeedPlaysTheSameRuns) {
    // Each session prints to its own stream, so comparing the whole texts catches a difference in
    // any printed detail.
    std::ostringstream first, second, other;
    const app::HeadlessReport a = app::RunHeadless(Options(3, 3), &first);
    const app::HeadlessReport b = app::RunHeadless(Options(3, 3), &second);
    app::RunHeadless(Options(4, 3), &other);
    EXPECT_EQ(first.str(), second.str());
    EXPECT_EQ(a.wallet, b.wallet);
    EXPECT_NE(first.str(), other.str()) << "the seed drives the road and the bot";
    ASSERT_EQ(a.runs.size(), 3u);
    for (const app::RunResult& r : a.runs) {
        EXPECT_GT(r.score, 0);
        // rfind with position 0 can match only at the start, so this accepts both "caught without
        // revive" and "caught after a revive".
        EXPECT_EQ(r.ending.rfind("caught", 0), 0u) << r.ending;
    }
}

TEST(Headless, TotalsAreOneJsonObjectAndTheWalletIsSaved) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("runner_headless_" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    app::HeadlessOptions o = Options(9, 2);
    o.savePath = file.string();
    const app::HeadlessReport report = app::RunHeadless(o, nullptr);
    int coins = 0;
    long long spent = 0, earned = 0;
    for (const app::RunResult& r : report.runs) {
        coins += r.coins;
        spent += r.Count("shop.coins.spent");
        earned += r.Count("shop.chips.coins") + r.Count("shop.promo.coins");
    }
    EXPECT_GT(coins, 0);
    EXPECT_GT(earned, 0) << "the bot watched a chips video and redeemed a code before its first run";
    const nlohmann::json totals = nlohmann::json::parse(app::FormatTotals(report));
    // The bot takes the first start's daily gift in its look round; finished quests, the free
    // case and opened cases pay too.
    const nlohmann::json& counts = totals["counts"];
    const long long rewards = counts.value("rewards.daily.coins", 0LL) + counts.value("rewards.event.coins", 0LL) +
                              counts.value("quests.coins", 0LL) + counts.value("cases.coins", 0LL);
    EXPECT_GT(counts.value("cases.coins", 0LL), 0) << "the bot took the free case";
    EXPECT_EQ(counts.value("rewards.daily.coins", 0LL), 100);
    const long long levels = report.ledger.Of(CoinSink::BoosterLevels) + report.ledger.Of(CoinSink::HeroLevels);
    EXPECT_GT(report.ledger.Of(CoinSink::BoosterLevels), 0) << "the bot buys booster levels in the menu";
    EXPECT_EQ(report.wallet, 100 + coins + rewards + earned - spent - levels)
        << "the start coins, the rewards, every run's coins and the shop's chips and codes, less the purchases and levels";
    EXPECT_EQ(totals["coinsSpentOn"]["booster_levels"], report.ledger.Of(CoinSink::BoosterLevels));
    EXPECT_EQ(totals["coinsEarnedBy"]["promo_codes"], report.ledger.Of(CoinSource::PromoCodes));

    EXPECT_EQ(totals["runs"], 2);
    EXPECT_EQ(totals["totalCoins"], coins);
    EXPECT_EQ(totals["coinsSpent"], spent);
    EXPECT_EQ(totals["wallet"], report.wallet);
    EXPECT_GT(totals["simulatedToWallRatio"].get<double>(), 0);

    {
        eng::SqliteStore reopened(file.string());
        EXPECT_EQ(reopened.GetInt("Coin"), report.wallet);
    }
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
    std::filesystem::remove(file.string() + ".lock");
}

// The bot watches the revive video in its share of the runs; the video plays on the simulated
// SDK's own thread, stepped with the frames, and every watched one revives.
TEST(Headless, TheBotTakesTheReviveOfferInItsShareOfRuns) {
    for (float share : {0.0f, 0.5f, 1.0f}) {
        app::HeadlessOptions o = Options(5, 8);
        o.bot.reviveShare = share;
        const app::HeadlessReport report = app::RunHeadless(o, nullptr);
        int revived = 0;
        long long videos = 0, revives = 0, offers = 0, declined = 0, expired = 0;
        for (const app::RunResult& r : report.runs) {
            revived += r.revived ? 1 : 0;
            EXPECT_EQ(r.ending, r.revived ? "caught after a revive" : "caught without revive");
            videos += r.Count("bot.revive.video");
            revives += r.Count("run.revive");
            offers += r.Count("run.revive.offered");
            declined += r.Count("run.revive.declined");
            expired += r.Count("run.revive.expired");
        }
        EXPECT_EQ(revives, videos) << "every video watched to the end revives";
        EXPECT_EQ(revived, revives);
        // One offer a run; each ends as a revive, a "No, thanks" or a countdown run out.
        EXPECT_EQ(offers, 8) << "share " << share;
        EXPECT_EQ(revives + declined + expired, offers) << "share " << share;
        if (share == 0) {
            EXPECT_EQ(declined, 4) << "the bot answers every second offer it turns down";
            EXPECT_EQ(expired, 4);
        }
        if (share == 0) {
            EXPECT_EQ(revived, 0);
        } else if (share == 1) {
            EXPECT_EQ(revived, 8);
        } else {
            EXPECT_GT(revived, 0);
            EXPECT_LT(revived, 8);
        }
    }
}

// The headless clock stands still during a run and moves on by the step before each later run.
TEST(Headless, TheClockStepMovesTheClockBetweenRuns) {
    for (std::int64_t step : {std::int64_t{0}, std::int64_t{14400}}) {
        app::HeadlessOptions o = Options(2, 3);
        o.clockStep = step;
        const app::HeadlessReport report = app::RunHeadless(o, nullptr);
        EXPECT_EQ(report.clockSeconds, eng::Services::HEADLESS_START_TIME + 2 * step) << "step " << step;
        EXPECT_EQ(nlohmann::json::parse(app::FormatTotals(report))["clock"], report.clockSeconds);
    }
}

// Between runs the bot goes through the menu with its cases; with the clock moved on a day
// between runs every wait is over by the next visit, so the cases that drop are opened.
TEST(Headless, WithTheClockMovedTheBotOpensItsCasesBetweenRuns) {
    app::HeadlessOptions o = Options(3, 8);
    o.bot.mistakeChance = 0.05f;
    o.clockStep = 86400;
    const app::HeadlessReport report = app::RunHeadless(o, nullptr);
    const nlohmann::json counts = nlohmann::json::parse(app::FormatTotals(report))["counts"];
    long long dropped = 0, opened = 0;
    for (const char* kind : {"alliance", "engineer", "mystical", "titan"}) {
        dropped += counts.value(std::string("cases.drop.") + kind, 0LL);
        opened += counts.value(std::string("cases.opened.") + kind, 0LL);
    }
    EXPECT_GT(dropped, 0) << counts.dump();
    EXPECT_GT(opened, 0) << counts.dump();
    EXPECT_LE(opened, dropped);
    EXPECT_EQ(counts.value("bot.cases.tap", 0LL), 3 * opened) << "three taps an opening";
    EXPECT_EQ(counts.value("cases.daily", 0LL), 8) << "the free case, once a visit a day apart";
}

// Landed inside the New Year event with a day between runs, the bot takes each day's rewards in
// the menu before the run, collects gifts on the road, and the summary counts it all.
TEST(Headless, WithAMovingClockTheBotTakesTheDailyRewardsAndTheSummaryCountsThem) {
    app::HeadlessOptions o = Options(3, 3);
    o.clockStep = 86400;
    o.configureServices = [](eng::Services& s) {
        dynamic_cast<eng::FixedClock&>(*s.clock).Set(*eng::Clock::ParseUtcDate("2026-12-22") + 12 * 3600);
    };
    const app::HeadlessReport report = app::RunHeadless(o, nullptr);
    const nlohmann::json rewards = nlohmann::json::parse(app::FormatTotals(report))["rewards"];
    EXPECT_EQ(rewards["dailyClaims"], 3);
    EXPECT_EQ(rewards["dailyCoins"], 100 + 150 + 200);
    EXPECT_EQ(rewards["eventClaims"], 3);
    EXPECT_EQ(rewards["eventCoins"], 10 + 15 + 20);
    EXPECT_GT(rewards["giftsNewYear"].get<int>(), 0);
    EXPECT_EQ(rewards["giftsEaster"], 0);
    // The first set is drawn as the menu first loads, before the runs' counters start; then one a day.
    EXPECT_EQ(rewards["questsDrawn"], 2);
    long long done = 0;
    for (const auto& [kind, n] : rewards["questsDone"].items()) done += n.get<long long>();
    EXPECT_EQ(rewards["questCoins"].get<long long>() > 0, done > 0);
}

// A run called off at the time limit never reaches its end, so the wallet never gets its coins:
// the totals count what the wallet got and name the stopped runs and their unpaid coins apart.
TEST(Headless, TotalCoinsAreWhatTheWalletGotAndStoppedRunsStandApart) {
    // Short runs with a bot that errs now and then: some are caught, some reach the limit.
    app::HeadlessReport report;
    int stopped = 0, caught = 0;
    for (unsigned seed = 1; seed <= 8 && (stopped == 0 || caught == 0); ++seed) {
        app::HeadlessOptions o = Options(seed, 6);
        o.maxRunSeconds = 30;
        report = app::RunHeadless(o, nullptr);
        stopped = caught = 0;
        for (const app::RunResult& r : report.runs) ++(r.Stopped() ? stopped : caught);
    }
    ASSERT_GT(stopped, 0);
    ASSERT_GT(caught, 0);
    long long unpaid = 0, paid = 0;
    for (const app::RunResult& r : report.runs) {
        paid += r.paid;
        if (r.Stopped()) {
            unpaid += r.coins;
            EXPECT_NE(app::FormatRunLine(1, r).find("stopped at the time limit (its coins not paid)"), std::string::npos);
        } else {
            EXPECT_GE(r.paid, r.coins) << "a caught run pays its coins";
        }
    }
    ASSERT_GT(unpaid, 0);
    const nlohmann::json totals = nlohmann::json::parse(app::FormatTotals(report));
    EXPECT_EQ(totals["totalCoins"], paid) << "what the wallet got in the runs";
    EXPECT_EQ(totals["stoppedRuns"]["runs"], stopped);
    EXPECT_EQ(totals["stoppedRuns"]["coinsNotPaid"], unpaid);
}

TEST(Headless, RunLinesSayHowTheRunEnded) {
    app::RunResult r;
    r.score = 1234;
    r.coins = 56;
    r.gameSeconds = 42.26;
    r.ending = "caught after a revive";
    // The time is rounded to one decimal: 42.26 prints as 42.3.
    EXPECT_EQ(app::FormatRunLine(2, r), "run 2: score 1234, coins 56, 42.3 s, caught after a revive");
}

} // namespace
