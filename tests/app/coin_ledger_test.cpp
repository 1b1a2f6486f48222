#include <gtest/gtest.h>

#include <string>

#include "app/Headless.h"
#include "bosses/BossFightManager.h"
#include "content/data/Data.h"
#include "platform/services/Clock.h"
#include "platform/services/Services.h"
#include "run/CoinLedger.h"

namespace {

long long Total(const app::HeadlessReport& report, const std::string& name) {
    long long total = 0;
    for (const app::RunResult& r : report.runs) total += r.Count(name);
    return total;
}

} // namespace

// Ten runs four hours apart inside the New Year event: the bot claims the daily bonus and the
// event's gifts, takes the free case, opens dropped cases, redeems the coin code, watches a chips
// video, finishes quests, fights bosses and shops. Every coin the wallet got or spent is in the
// ledger under the place the game's own counters say it came from.
TEST(CoinLedgerSession, WalletIsTheStartPlusTheLedgerAndEachSourceMatchesItsCounter) {
    CoinLedger& ledger = CoinLedger::Process();
    ledger.Clear();
    app::HeadlessOptions o;
    o.seed = 1;
    o.runs = 10;
    o.clockStep = 4 * 3600;
    o.configureServices = [](eng::Services& services) {
        static_cast<eng::FixedClock&>(*services.clock).Set(*eng::Clock::ParseUtcDate("2026-12-24") + 12 * 3600);
    };
    const app::HeadlessReport report = app::RunHeadless(o, nullptr);

    EXPECT_EQ(report.wallet, content::Data().tuning.startCoins + ledger.Net());
    const struct {
        CoinSource source;
        const char* counter;
    } counted[] = {
        {CoinSource::DailyBonus, "rewards.daily.coins"}, {CoinSource::EventGifts, "rewards.event.coins"},
        {CoinSource::Quests, "quests.coins"},            {CoinSource::Chips, "shop.chips.coins"},
        {CoinSource::PromoCodes, "shop.promo.coins"},
    };
    for (const auto& c : counted) {
        EXPECT_GT(ledger.Of(c.source), 0) << CoinLedger::Name(c.source);
        EXPECT_EQ(ledger.Of(c.source), Total(report, c.counter)) << CoinLedger::Name(c.source);
    }
    // The case counter holds the opened cases' coins and the free case's.
    EXPECT_GT(ledger.Of(CoinSource::Cases), 0);
    EXPECT_GT(ledger.Of(CoinSource::FreeCase), 0);
    EXPECT_EQ(ledger.Of(CoinSource::Cases) + ledger.Of(CoinSource::FreeCase), Total(report, "cases.coins"));
    EXPECT_EQ(ledger.Of(CoinSource::BossFights), BossFightManager::REWARD_COINS * Total(report, "bosses.paid"));
    EXPECT_GT(ledger.Of(CoinSource::BossFights), 0);
    long long runCoins = 0;
    for (const app::RunResult& r : report.runs) runCoins += r.coins;
    EXPECT_EQ(ledger.Of(CoinSource::Runs) + ledger.Of(CoinSource::BossFights), runCoins);
    EXPECT_EQ(ledger.Of(CoinSink::Heroes) + ledger.Of(CoinSink::Toilets), Total(report, "shop.coins.spent"));
    EXPECT_GT(ledger.Of(CoinSink::Heroes), 0);
    EXPECT_GT(ledger.Of(CoinSink::Toilets), 0);
    EXPECT_EQ(ledger.Of(CoinSource::Other), 0) << "every source the bot reaches is tagged";
    EXPECT_EQ(ledger.Of(CoinSink::Other), 0);
    ledger.Clear();
}
