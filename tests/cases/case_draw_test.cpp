/*
 * Draws rewards from small hand-made tables thousands of times and checks ranges, shares and
 * fallbacks, then checks the waiting time of a case, the text of its countdown and the shares of
 * the shipped tables. The fixture installs a seeded random source and a settable clock as the
 * current ones, so a run repeats exactly. Tables are built from the fixture's heroes by Group,
 * wrapped into a Case by CaseOf and drawn through Reward. The last test installs its own random
 * source and takes heroes and kinds from the content data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "cases/Case.h"
#include "cases/CaseText.h"
#include "content/data/Data.h"
#include "content/data/CaseData.h"
#include "heroes/Hero.h"
#include "platform/services/Clock.h"
#include "platform/services/Random.h"

namespace {

// The draw reads the clock and the random source the world would give it.
struct DrawWorld : ::testing::Test {
    eng::Random random{7};
    eng::FixedClock clock{1780315200};
    // Groups keep raw pointers into this vector, so it must not grow once a test has called Group;
    // SetUp fills it before the test body runs.
    std::vector<Hero> heroes;
    void SetUp() override {
        eng::Random::SetCurrent(&random);
        eng::Clock::SetCurrent(&clock);
        for (int i = 0; i < 6; ++i) {
            Hero h;
            h.Index = i;
            h.Name = "Hero" + std::to_string(i);
            // Hero i gives at most i + 1 experience: hero 0 always exactly 1, hero 2 from 1 to 3.
            // The row checks on CountHero rest on this.
            h.XPMaxPerCase = i + 1;
            heroes.push_back(h);
        }
    }
    // The current random source and clock are members of this fixture, so the global pointers are
    // cleared before the members are destroyed.
    void TearDown() override {
        eng::Random::SetCurrent(nullptr);
        eng::Clock::SetCurrent(nullptr);
    }
    // A negative member becomes a null entry, which is how a table holds a hero it could not
    // resolve. The chance is in percent.
    HeroReward Group(std::vector<int> members, float chance) {
        HeroReward g;
        for (int m : members) g.Heroes.push_back(m < 0 ? nullptr : &heroes[static_cast<std::size_t>(m)]);
        g.ChanceDrop = chance;
        return g;
    }
    Case CaseOf(CaseReward table) {
        CaseSO kind;
        kind.Rewards = std::make_shared<CaseReward>(std::move(table));
        return Case(kind);
    }
};

TEST_F(DrawWorld, AmountsFollowTheirRangesAndTheDonateChance) {
    struct Row {
        int minChips, maxChips, chanceDonate, hero;
        int chipsLow, chipsHigh; // seen over the draws
        bool donates, neverDonates;
    };
    // Upper bounds are exclusive: 50 to 51 can only give 50, and 0 to 4 gives 0 to 3. Equal
    // bounds, 10 and 10, give that number.
    for (const Row row : {Row{50, 51, 0, 0, 50, 50, false, true}, Row{50, 51, 100, 0, 50, 50, true, false},
                          Row{10, 10, 0, 0, 10, 10, false, true}, Row{0, 4, 100, 2, 0, 3, true, false}}) {
        CaseReward t;
        t.Hero.push_back(Group({row.hero}, 100));
        t.MinChips = row.minChips;
        t.MaxChips = row.maxChips;
        t.MinDonate = 3;
        t.MaxDonate = 5;
        t.ChanceDonate = row.chanceDonate;
        const Case c = CaseOf(t);
        // The start values lie outside every range in the rows, so the first draw replaces both.
        int low = 1 << 30, high = -1;
        bool donated = false, notDonated = false;
        // With four possible amounts, the chance that 400 draws miss a given one is 0.75 to the
        // power 400, practically nil, so the exact low and high can be demanded.
        for (int i = 0; i < 400; ++i) {
            const RewardCalculated r = c.Reward();
            low = std::min(low, r.Chips);
            high = std::max(high, r.Chips);
            (r.Donate > 0 ? donated : notDonated) = true;
            if (r.Donate > 0) {
                EXPECT_TRUE(r.Donate == 3 || r.Donate == 4) << r.Donate;
            }
            EXPECT_GE(r.CountHero, 1);
            EXPECT_LE(r.CountHero, row.hero + 1) << "XPMaxPerCase is the top of the experience";
        }
        EXPECT_EQ(low, row.chipsLow);
        EXPECT_EQ(high, row.chipsHigh);
        EXPECT_EQ(donated, row.donates);
        EXPECT_EQ(notDonated, row.neverDonates);
    }
}

TEST_F(DrawWorld, NoDonateChanceMakesNoDonateAmountDraw) {
    CaseReward t;
    t.Hero.push_back(Group({0}, 100));
    t.ChanceDonate = 0;
    const Case c = CaseOf(t);
    // The draws in their order: the group, the hero in it, the coins, the donate roll, the
    // experience; a donate amount would come before the experience.
    eng::Random replay{7};
    // Must be the first use of the fixture's random source, since the replay starts from the same
    // seed, 7.
    c.Reward();
    replay.Range(0.0f, 100.0f);
    replay.Range(0, 1);
    replay.Range(0, 0);
    replay.Range(0, 100);
    // The experience bound is exclusive too: XPMaxPerCase 1 makes the range 1 to 2.
    replay.Range(1, 2);
    // The next raw numbers agree only if both sources have advanced equally, so an extra, missing
    // or reordered kind of draw in Reward shows up here.
    EXPECT_EQ(random.NextU32(), replay.NextU32());
}

TEST_F(DrawWorld, AHeroWithOneExperienceAtMostGetsExactlyOne) {
    CaseReward t;
    t.Hero.push_back(Group({0}, 100)); // XPMaxPerCase 1
    const Case c = CaseOf(t);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(c.Reward().CountHero, 1);
}

// Whatever order the groups are stored in, the 70 group gives its heroes about 70 % of the time.
TEST_F(DrawWorld, GroupSharesDoNotDependOnTheirOrder) {
    for (const bool reversed : {false, true}) {
        CaseReward t;
        t.Hero.push_back(Group({0, 1}, 70));
        t.Hero.push_back(Group({2}, 30));
        if (reversed) std::swap(t.Hero[0], t.Hero[1]);
        const Case c = CaseOf(t);
        int first = 0;
        constexpr int N = 20000;
        // Heroes 0 and 1 belong only to the 70 group, so the index tells which group was picked.
        for (int i = 0; i < N; ++i) first += c.Reward().Hero->Index < 2 ? 1 : 0;
        // One standard deviation is sqrt(0.7 * 0.3 / 20000), about 0.0032, so the margin is
        // between four and five of them.
        EXPECT_NEAR(first / static_cast<double>(N), 0.7, 0.015) << (reversed ? "reversed" : "as written");
    }
}

// Tables that would give no hero as written: a case always gives one of its own heroes.
TEST_F(DrawWorld, ATableThatNamesAHeroAlwaysGivesOne) {
    struct Row {
        const char* what;
        std::vector<HeroReward> groups;
        std::vector<int> allowed;
    };
    const std::vector<Row> rows{
        {"groups total 50", {Group({0}, 30), Group({1}, 20)}, {0, 1}},
        {"an empty group", {Group({}, 90), Group({3}, 10)}, {3}},
        {"an unknown saved hero", {Group({-1, 4}, 100)}, {4}},
        {"only unknown heroes in the likelier group", {Group({-1}, 80), Group({5}, 20)}, {5}},
        {"every chance 0", {Group({0}, 0), Group({1}, 0)}, {0, 1}},
    };
    for (const Row& row : rows) {
        CaseReward t;
        t.Hero = row.groups;
        const Case c = CaseOf(t);
        std::map<int, int> seen;
        for (int i = 0; i < 2000; ++i) {
            const RewardCalculated r = c.Reward();
            ASSERT_NE(r.Hero, nullptr) << row.what;
            ++seen[r.Hero->Index];
        }
        for (const auto& [hero, n] : seen)
            EXPECT_NE(std::find(row.allowed.begin(), row.allowed.end(), hero), row.allowed.end()) << row.what << ": hero " << hero;
        // The loop above rules out heroes that are not allowed; equal sizes then mean that each
        // allowed one came at least once.
        EXPECT_EQ(seen.size(), row.allowed.size()) << row.what << ": every hero of the table can come";
    }
    // The draw's very top, 100, picks the last group rather than none.
    CaseReward t;
    t.Hero = {Group({0}, 60), Group({1}, 40)};
    // The groups split the roll at 60: 59.99 still falls to the first, 60 itself already to the
    // second, which also takes 100.
    const std::vector<HeroGroupOdds> order = DrawOrder(t);
    ASSERT_NE(PickGroup(order, 100.0f), nullptr);
    EXPECT_EQ(PickGroup(order, 100.0f)->heroes[0]->Index, 1);
    EXPECT_EQ(PickGroup(order, 59.99f)->heroes[0]->Index, 0);
    EXPECT_EQ(PickGroup(order, 60.0f)->heroes[0]->Index, 1);
}

TEST_F(DrawWorld, TheWaitEndsOnItsLastSecondAndVideosShortenIt) {
    Case c;
    c.TimeToOpen = 3600;
    c.OpenStarted = true;
    c.TimeStartOpen = clock.UnixSeconds() - 1;
    // The clock now reads 3599 seconds after the start, one short of the wait; the Advance below
    // reaches 3600, and the case opens at equality.
    clock.Set(c.TimeStartOpen + c.TimeToOpen - 1);
    EXPECT_FALSE(c.CanOpen()) << "one second before the end";
    EXPECT_EQ(c.RemainingSeconds(), 1);
    clock.Advance(1);
    EXPECT_TRUE(c.CanOpen());
    EXPECT_EQ(c.RemainingSeconds(), 0);

    Case d;
    d.TimeToOpen = 4 * 3600;
    d.OpenStarted = true;
    d.TimeStartOpen = clock.UnixSeconds() - 1;
    clock.Advance(3600);
    // 3601 seconds have been waited and 10799 remain, so taking off 14400 overshoots the end.
    d.ReduceTime(14400);
    EXPECT_TRUE(d.CanOpen()) << "a wait lowered below the time already waited is over at once";
    EXPECT_EQ(d.RemainingSeconds(), 0) << "and shows no negative countdown";
}

// Times near the end of 32-bit seconds (2038) and a clock set back.
TEST_F(DrawWorld, TimesKeepTheirSixtyFourBitsAndTheCountdownStaysInItsWait) {
    // This is 647 seconds before the largest signed 32-bit value: the wait's end lies beyond it,
    // and the Advance below carries the clock past it as well.
    clock.Set(2147483000);
    Case c;
    c.TimeToOpen = 86400;
    c.OpenStarted = true;
    c.TimeStartOpen = clock.UnixSeconds() - 1;
    clock.Advance(3600);
    EXPECT_FALSE(c.CanOpen()) << "no wrap round past 2038";
    EXPECT_EQ(c.RemainingSeconds(), 86400 - 3600 - 1);
    // The clock now stands 860399 seconds before the start, so wait minus elapsed time would be
    // 946799; the countdown is capped at 86400.
    clock.Advance(-10 * 86400);
    EXPECT_FALSE(c.CanOpen());
    EXPECT_EQ(c.RemainingSeconds(), 86400) << "a clock set back shows the whole wait, no more";
}

TEST(CaseText, CountdownsShowHoursMinutesSecondsAndDaysFromADay) {
    struct Row {
        std::int64_t seconds;
        const char* text;
    };
    // 3723 is 3600 + 2 * 60 + 3. Negative input shows as zero, and the day prefix starts at
    // exactly 86400, one second after 23:59:59.
    for (const Row r : {Row{3723, "01:02:03"}, Row{0, "00:00:00"}, Row{-5, "00:00:00"}, Row{14400, "04:00:00"}, Row{86399, "23:59:59"},
                        Row{86400, "1d 00:00:00"}, Row{3 * 86400 + 3723, "3d 01:02:03"}})
        EXPECT_EQ(CaseText::Countdown(r.seconds), r.text) << r.seconds;
}

// The shipped kinds, drawn many times with a fixed seed: each group's share, the donate share
// and the coin range match what the data says. The bounds are about five standard deviations.
TEST(CaseRewardShares, EveryShippedKindGivesWhatItsTableSays) {
    eng::Random random{20260601};
    eng::Random::SetCurrent(&random);
    std::vector<Hero> heroes;
    for (const content::HeroData& data : content::Data().heroes.heroes) {
        Hero h;
        h.Index = static_cast<int>(heroes.size());
        h.Name = data.Name;
        h.XPMaxPerCase = data.XPMaxPerCase;
        heroes.push_back(h);
    }
    const std::vector<CaseSO> kinds = content::MakeCaseKinds(content::CaseKinds(), heroes);
    ASSERT_EQ(kinds.size(), 4u);
    constexpr int N = 40000;
    for (const CaseSO& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        const Case c(kind);
        std::map<const HeroReward*, int> groupCount;
        int donated = 0, minChips = 1 << 30, maxChips = -1;
        for (int i = 0; i < N; ++i) {
            const RewardCalculated r = c.Reward();
            ASSERT_NE(r.Hero, nullptr);
            // The result names a hero but no group, so the group is found through the hero. A hero
            // listed in two groups would count for both and lift their shares above their chances.
            for (const HeroReward& g : kind.Rewards->Hero)
                if (std::find(g.Heroes.begin(), g.Heroes.end(), r.Hero) != g.Heroes.end()) ++groupCount[&g];
            donated += r.Donate > 0 ? 1 : 0;
            minChips = std::min(minChips, r.Chips);
            maxChips = std::max(maxChips, r.Chips);
            EXPECT_LE(r.CountHero, r.Hero->XPMaxPerCase);
        }
        float total = 0;
        for (const HeroReward& g : kind.Rewards->Hero) total += g.ChanceDrop;
        EXPECT_FLOAT_EQ(total, 100) << "the shipped tables total 100";
        for (std::size_t j = 0; j < kind.Rewards->Hero.size(); ++j) {
            const HeroReward& g = kind.Rewards->Hero[j];
            // A group that was never drawn has no entry yet; the lookup adds it with 0, so it is
            // measured as a share of 0.
            const double p = g.ChanceDrop / 100.0, share = groupCount[&g] / static_cast<double>(N);
            // For a 70 % group the deviation is sqrt(0.21 / 40000), about 0.0023, which allows
            // about 0.0115 either way. At 0 or 100 % the deviation is zero and only the tiny
            // constant remains.
            EXPECT_NEAR(share, p, 5 * std::sqrt(p * (1 - p) / N) + 1e-9) << "group of " << g.ChanceDrop;
            ::testing::Test::RecordProperty(kind.Name + " group " + std::to_string(j) + " (" + std::to_string(static_cast<int>(g.ChanceDrop)) + "%)",
                                            std::to_string(share));
        }
        ::testing::Test::RecordProperty(kind.Name + " donate (" + std::to_string(kind.Rewards->ChanceDonate) + "%)",
                                        std::to_string(donated / static_cast<double>(N)));
        const double pd = kind.Rewards->ChanceDonate / 100.0;
        EXPECT_NEAR(donated / static_cast<double>(N), pd, 5 * std::sqrt(pd * (1 - pd) / N) + 1e-9) << "donate share";
        // Meeting both ends exactly needs coin ranges that are narrow against N. Among 1000
        // amounts a given one is practically never missed; among 40000 it would be missed about
        // one time in three.
        EXPECT_EQ(minChips, kind.Rewards->MinChips);
        EXPECT_EQ(maxChips, kind.Rewards->MaxChips - 1) << "the coin bound is exclusive";
    }
    eng::Random::SetCurrent(nullptr);
}

} // namespace
