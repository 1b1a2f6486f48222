#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "run/CoinLedger.h"

// The player's wallet: coins and donate coins, saved on every change. Every change of the coins is
// counted in the process's CoinLedger under where it came from or went.
class Money : public eng::Component {
public:
    static inline Money* Instance = nullptr;

    int StartCoins = 0; // set by the scene: the balance of a first start

    eng::Event<> MoneyChanged;
    eng::Event<> DonateMoneyChanged;

    int Coins() const { return _coins; }
    int DonateCoins() const { return _donateCoins; }

    // The untagged forms count under "other"; the game's own call sites say what paid or was bought.
    void AddMoney(int value);
    void SpendMoney(int value);
    void AddMoney(int value, CoinSource source);
    void SpendMoney(int value, CoinSink sink);
    bool CanSpendMoney(int value) const;
    void AddDonateMoney(int value);
    void SpendDonateMoney(int value);
    bool CanSpendDonateMoney(int value) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void EnsureLoaded();
    // The change actually made (a balance saturates at the int range).
    std::int64_t Change(int& balance, std::int64_t delta, const char* key, eng::Event<>& changed);

    int _coins = 0;
    int _donateCoins = 0;
    bool _loaded = false;
};
