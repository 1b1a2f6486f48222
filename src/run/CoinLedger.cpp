/*
 * Sums the ledger's columns, shifts coins between sources and names the entries; Process() hands
 * out one ledger, built at its first call.
 */
#include "run/CoinLedger.h"

#include <algorithm>
#include <numeric>

long long CoinLedger::Earned() const { return std::accumulate(earned.begin(), earned.end(), 0LL); }

long long CoinLedger::Spent() const { return std::accumulate(spent.begin(), spent.end(), 0LL); }

void CoinLedger::Move(CoinSource from, CoinSource to, long long amount) {
    // Asked for 50 when the source holds 30, it moves 30; a negative amount or a source below 0
    // moves nothing.
    amount = std::clamp(amount, 0LL, std::max(0LL, (*this)[from]));
    (*this)[from] -= amount;
    (*this)[to] += amount;
}

const char* CoinLedger::Name(CoinSource s) {
    // The order must match CoinSource, whose value is the index.
    constexpr const char* NAMES[SOURCES] = {"runs",   "boss_fights", "daily_bonus", "event_gifts", "quests",
                                            "cases",  "free_case",   "chips",       "promo_codes", "other"};
    return NAMES[static_cast<std::size_t>(s)];
}

const char* CoinLedger::Name(CoinSink s) {
    constexpr const char* NAMES[SINKS] = {"heroes", "toilets", "booster_levels", "hero_levels", "accessories", "other"};
    return NAMES[static_cast<std::size_t>(s)];
}

CoinLedger& CoinLedger::Process() {
    static CoinLedger ledger;
    return ledger;
}
