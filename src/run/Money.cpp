#include "run/Money.h"

#include <climits>
#include <cstdint>

#include "common/PersistentInstance.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Tally.h"

namespace {

constexpr const char* COIN_KEY = "Coin";
constexpr const char* DONATE_COIN_KEY = "DonateCoin";

// Balances saturate instead of wrapping round to a negative number.
int Saturate(std::int64_t value) {
    // The sum arrives in 64 bits, so INT_MAX plus 5 is still exact here and is cut back to
    // INT_MAX.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

void Money::Awake() { ClaimPersistentInstance(*this); }

void Money::Start() {
    // Only the component held in Instance loads and announces the balances.
    if (Instance != this) return;
    EnsureLoaded();
    if (MoneyChanged.HasHandlers()) MoneyChanged.Invoke();
    if (DonateMoneyChanged.HasHandlers()) DonateMoneyChanged.Invoke();
}

void Money::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// A change made before the first activation must build on the saved balance, not overwrite it.
void Money::EnsureLoaded() {
    if (_loaded) return;
    _loaded = true;
    if (!eng::Prefs::HasKey(COIN_KEY)) eng::Prefs::SetInt(COIN_KEY, StartCoins);
    // A damaged save's negative or wrong-typed balance reads as 0 (or the whole number it holds),
    // with a line in the log.
    _coins = eng::Prefs::ReadInt(COIN_KEY, 0, 0, INT_MAX);
    _donateCoins = eng::Prefs::ReadInt(DONATE_COIN_KEY, 0, 0, INT_MAX);
}

std::int64_t Money::Change(int& balance, std::int64_t delta, const char* key, eng::Event<>& changed) {
    EnsureLoaded();
    const int before = balance;
    balance = Saturate(balance + delta);
    changed.Invoke();
    eng::Prefs::SetInt(key, balance);
    return static_cast<std::int64_t>(balance) - before;
}

void Money::AddMoney(int value) { AddMoney(value, CoinSource::Other); }

void Money::SpendMoney(int value) { SpendMoney(value, CoinSink::Other); }

void Money::AddMoney(int value, CoinSource source) { CoinLedger::Process()[source] += Change(_coins, value, COIN_KEY, MoneyChanged); }

void Money::SpendMoney(int value, CoinSink sink) {
    EnsureLoaded();
    if (!CanSpendMoney(value)) {
        eng::Debug::Log("Value is bigger than current money");
        return;
    }
    CoinLedger::Process()[sink] -= Change(_coins, -static_cast<std::int64_t>(value), COIN_KEY, MoneyChanged);
}

// With 30 coins, 30 leaves 0 and is allowed, while 50 leaves -20 and is refused.
bool Money::CanSpendMoney(int value) const { return static_cast<std::int64_t>(_coins) - value >= 0; }

// Counted for the session's summary: nothing in the game spends them, so what came in is the story.
void Money::AddDonateMoney(int value) { eng::Tally::Count("wallet.donate", Change(_donateCoins, value, DONATE_COIN_KEY, DonateMoneyChanged)); }

void Money::SpendDonateMoney(int value) {
    EnsureLoaded();
    if (!CanSpendDonateMoney(value)) {
        eng::Debug::Log("Not enough donate coins");
        return;
    }
    Change(_donateCoins, -static_cast<std::int64_t>(value), DONATE_COIN_KEY, DonateMoneyChanged);
}

bool Money::CanSpendDonateMoney(int value) const { return static_cast<std::int64_t>(_donateCoins) - value >= 0; }
