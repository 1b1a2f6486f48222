#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// Where the wallet's coins come from and where they go, so a long session can say what paid for
// what. Every change of the wallet is counted under one of these.
enum class CoinSource : std::uint8_t { Runs, BossFights, DailyBonus, EventGifts, Quests, Cases, FreeCase, Chips, PromoCodes, Other };
enum class CoinSink : std::uint8_t { Heroes, Toilets, BoosterLevels, HeroLevels, Accessories, Other };

struct CoinLedger {
    static constexpr std::size_t SOURCES = static_cast<std::size_t>(CoinSource::Other) + 1;
    static constexpr std::size_t SINKS = static_cast<std::size_t>(CoinSink::Other) + 1;

    std::array<long long, SOURCES> earned{};
    std::array<long long, SINKS> spent{};

    long long& operator[](CoinSource s) { return earned[static_cast<std::size_t>(s)]; }
    long long& operator[](CoinSink s) { return spent[static_cast<std::size_t>(s)]; }
    long long Of(CoinSource s) const { return earned[static_cast<std::size_t>(s)]; }
    long long Of(CoinSink s) const { return spent[static_cast<std::size_t>(s)]; }
    long long Earned() const;
    long long Spent() const;
    long long Net() const { return Earned() - Spent(); }
    void Clear() { *this = CoinLedger{}; }
    // Counts `amount` of what `from` got under `to` instead (no more than `from` holds).
    void Move(CoinSource from, CoinSource to, long long amount);

    // Short lower-case names for reports and columns ("runs", "boss_fights", ...).
    static const char* Name(CoinSource s);
    static const char* Name(CoinSink s);

    // The process's ledger: every wallet of every world counts here, restarts included.
    static CoinLedger& Process();
};
