#pragma once
// The invariants of a series of days, checked after every run and session: shared by the default
// suite's week and the long series.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string>

#include "app/Days.h"
#include "content/data/Data.h"
#include "heroes/Heroes.h"
#include "heroes/HeroProgress.h"
#include "heroes/ToiletSkins.h"
#include "platform/core/World.h"
#include "platform/services/Clock.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Services.h"
#include "platform/services/Tally.h"
#include "run/CoinLedger.h"
#include "run/Money.h"

namespace daystest {

// A whole number kept as one: a key written as a float or a text reads differently twice.
inline bool HoldsInt(std::string_view key) {
    return eng::Prefs::HasKey(key) && eng::Prefs::GetInt(key, INT_MIN) == eng::Prefs::GetInt(key, INT_MIN + 1);
}

inline std::int64_t Now(eng::World& world) { return world.GetServices().clock->UnixSeconds(); }

// What the player sees of their progress, compared field by field.
inline void ExpectSameProgress(const app::DayRow& seen, const app::DayRow& expected) {
    EXPECT_EQ(seen.wallet, expected.wallet);
    EXPECT_EQ(seen.heroesOwned, expected.heroesOwned);
    EXPECT_EQ(seen.toiletsOwned, expected.toiletsOwned);
    EXPECT_EQ(seen.heroLevels, expected.heroLevels);
    EXPECT_EQ(seen.boosterLevels, expected.boosterLevels);
    EXPECT_EQ(seen.casesInSlots, expected.casesInSlots);
    EXPECT_EQ(seen.dailyStep, expected.dailyStep);
    EXPECT_EQ(seen.eventStreak, expected.eventStreak);
}

struct SeriesChecker {
    long long start = 0;
    std::set<std::string> heroes, toilets;
    std::map<std::string, int> heroLevels, boosterLevels;
    std::set<std::string> dailyDates, eventDates;
    long long dailyClaims = 0, draws = 0, questsDone = 0, dropped = 0, opened = 0;
    std::map<int, long long> caseVideos; // by day of the series
    app::DayRow lastEnd;
    bool hadEnd = false;
    int steps = 0;

    void Check(const app::DaysOptions::Step& step) {
        ++steps;
        SCOPED_TRACE("day " + std::to_string(step.day) + ", session " + std::to_string(step.session));
        eng::World& world = *step.world;
        ASSERT_NE(Money::Instance, nullptr);
        const long long wallet = Money::Instance->Coins();
        EXPECT_GE(wallet, 0);
        EXPECT_EQ(wallet, start + CoinLedger::Process().Net()) << "the wallet is its start plus the ledger";
        const eng::Tally& tally = *eng::Tally::Current();
        const std::string today = eng::Clock::FormatUtcDate(Now(world));

        // Every reward once: a daily gift and an event claim at most once on a date of the clock.
        const long long daily = tally.Get("rewards.daily.claim");
        EXPECT_LE(daily, 1);
        if (daily > 0) {
            EXPECT_TRUE(dailyDates.insert(today).second) << "a second daily gift on " << today;
        }
        dailyClaims += daily;
        EXPECT_LE(dailyClaims, 10) << "the ladder has ten gifts";
        const long long event = tally.Get("rewards.event.claim");
        EXPECT_LE(event, 1);
        if (event > 0) {
            EXPECT_TRUE(eventDates.insert(today).second) << "a second event claim on " << today;
        }
        // The first draw of a save comes with its start; each quest of a draw pays once.
        draws += tally.Get("quests.draw");
        for (std::size_t i = 0; i < tally.Size(); ++i)
            if (tally.At(i).Name().rfind("quests.done.", 0) == 0) questsDone += tally.At(i).value;
        EXPECT_LE(questsDone, 3 * (draws + 1));
        for (const char* kind : app::CASE_KINDS) {
            dropped += tally.Get(std::string("cases.drop.") + kind);
            opened += tally.Get(std::string("cases.opened.") + kind);
        }
        EXPECT_LE(opened, dropped) << "a case opens once";
        caseVideos[step.day] += tally.Get("cases.video");
        EXPECT_LE(caseVideos[step.day], 1) << "one video a day shortens a case's wait";
        if (step.run) {
            EXPECT_LE(tally.Get("run.revive"), 1) << "one revive video a run";
        }

        // What is owned only grows; levels never fall; four slots at most.
        app::DayRow state;
        app::ReadPlayerState(state);
        EXPECT_LE(state.casesInSlots, 4);
        for (const Hero& hero : Heroes::Instance->HeroesList()) {
            const bool owned = eng::Prefs::GetInt("Skin" + hero.Name) == 1;
            if (heroes.count(hero.Name)) {
                EXPECT_TRUE(owned) << hero.Name << " was lost";
            }
            if (owned) heroes.insert(hero.Name);
            const int level = eng::Prefs::GetInt(HeroProgress::LevelKey(hero), 0);
            EXPECT_GE(level, heroLevels[hero.Name]) << hero.Name;
            heroLevels[hero.Name] = level;
        }
        for (const Toilet& toilet : ToiletSkins::Instance->Skins()) {
            const bool owned = eng::Prefs::GetInt("Toilet" + toilet.Name) == 1;
            if (toilets.count(toilet.Name)) {
                EXPECT_TRUE(owned) << toilet.Name << " was lost";
            }
            if (owned) toilets.insert(toilet.Name);
        }
        for (const BoosterConfig& config : content::Data().boosters.configs) {
            const int level = eng::Prefs::GetInt(config.LevelKey());
            EXPECT_GE(level, boosterLevels[config.Name]);
            EXPECT_LE(level, config.MaxLevel);
            boosterLevels[config.Name] = level;
        }

        // Saved values keep their types and ranges.
        EXPECT_TRUE(HoldsInt("Coin"));
        EXPECT_GE(eng::Prefs::GetInt("Coin"), 0);
        if (eng::Prefs::HasKey("CurrentDay")) {
            EXPECT_TRUE(HoldsInt("CurrentDay"));
            EXPECT_GE(eng::Prefs::GetInt("CurrentDay"), 0);
            EXPECT_LE(eng::Prefs::GetInt("CurrentDay"), 10);
        }
        EXPECT_GE(state.eventStreak, 0);
        EXPECT_LE(state.eventStreak, 5);

        // A restart changes nothing the player sees.
        using When = app::DaysOptions::When;
        if (step.when == When::SessionStart && hadEnd) ExpectSameProgress(state, lastEnd);
        if (step.when == When::SessionEnd) {
            lastEnd = state;
            hadEnd = true;
        }
    }
};

// Plays the series with the checker on every step; the checker is returned for totals.
inline SeriesChecker PlayChecked(app::DaysOptions options, app::DaysResult* result = nullptr) {
    SeriesChecker checker;
    checker.start = content::Data().tuning.startCoins;
    options.onStep = [&](const app::DaysOptions::Step& step) { checker.Check(step); };
    app::DaysResult r = app::PlayDays(options, nullptr);
    if (result) *result = std::move(r);
    return checker;
}

inline app::DaysOptions Series(int days, int runsPerDay, const char* start) {
    app::DaysOptions o;
    o.days = days;
    o.runsPerDay = runsPerDay;
    o.seed = 5;
    o.start = *app::ParseDaysStart(start);
    o.clockJitter = true;
    // A bot that misses one hazard in seven keeps the runs short.
    o.bot.mistakeChance = 0.15f;
    return o;
}

} // namespace daystest
