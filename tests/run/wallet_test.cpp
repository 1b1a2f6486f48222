/*
 * Checks the wallet, its two balances, the labels that follow them and the ledger that counts coin
 * flow. A wallet is built from a small prefab and loads its saved balances on its first frame, so
 * the tests choose whether to act before or after that frame. Changes then go out through events
 * to the labels and into the saved keys. Saved values have to be planted before the wallet loads,
 * and the ledger is shared by the process, so its test clears it at both ends.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Tally.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Widgets.h"
#include "run/Money.h"
#include "run/MoneyText.h"

namespace {

// Keeps one counter per event, so a test can tell which balance was announced and how often.
struct WalletFixture : ::testing::Test {
    eng::TestWorld tw;
    int changes = 0;
    int donateChanges = 0;

    // Returns the wallet before its first frame, with nothing loaded or saved yet. Tests that want
    // a settled wallet run a frame themselves.
    Money& MakeWallet(int startCoins = 100) {
        eng::Prefab managers{"Managers", [startCoins](eng::GameObject& root) {
                                 root.AddComponent<Money>().StartCoins = startCoins;
                             }};
        Money* made = tw.GetWorld().Instantiate(managers).GetComponent<Money>();
        // The counters are attached before any frame runs, so they also catch the announcement
        // made by the load.
        made->MoneyChanged.Add([this] { ++changes; });
        made->DonateMoneyChanged.Add([this] { ++donateChanges; });
        return *made;
    }
};

} // namespace

TEST_F(WalletFixture, FirstStartGrantsStartCoinsAndAnnouncesTheLoadOnce) {
    Money& money = MakeWallet(250);
    // Creating the wallet writes nothing; the grant reaches the saved key with the first frame.
    EXPECT_FALSE(eng::Prefs::HasKey("Coin"));
    tw.RunFrames(1);
    EXPECT_EQ(money.Coins(), 250);
    EXPECT_EQ(eng::Prefs::GetInt("Coin"), 250);
    EXPECT_EQ(money.DonateCoins(), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(donateChanges, 1);
    // Further frames must stay silent: the load is announced once, not repeated on each update.
    tw.RunFrames(3);
    EXPECT_EQ(changes, 1);
}

// The start coins are a grant for a missing key only; with 7 saved, the 250 is ignored and not
// added.
TEST_F(WalletFixture, SavedBalancesWinOverStartCoins) {
    eng::Prefs::SetInt("Coin", 7);
    eng::Prefs::SetInt("DonateCoin", 3);
    Money& money = MakeWallet(250);
    tw.RunFrames(1);
    EXPECT_EQ(money.Coins(), 7);
    EXPECT_EQ(money.DonateCoins(), 3);
}

namespace {

// Both balances follow the same rules; only their key, event and refusal line differ.
struct Balance {
    // Also used as the test-name suffix, so it must be unique and free of spaces.
    const char* name;
    const char* key;
    // Part of the log line expected when a spend exceeds the balance.
    const char* refusal;
    // AddMoney and SpendMoney also have forms that take a tag; the exact type here, one int,
    // selects the untagged form when the table takes their address.
    void (Money::*add)(int);
    void (Money::*spend)(int);
    bool (Money::*canSpend)(int) const;
    int (Money::*read)() const;
};
void PrintTo(const Balance& c, std::ostream* os) { *os << c.name; }

const Balance BALANCES[] = {
    {"Coins", "Coin", "Value is bigger than current money", &Money::AddMoney, &Money::SpendMoney, &Money::CanSpendMoney,
     &Money::Coins},
    {"DonateCoins", "DonateCoin", "Not enough donate coins", &Money::AddDonateMoney, &Money::SpendDonateMoney,
     &Money::CanSpendDonateMoney, &Money::DonateCoins},
};

// Runs each rule once per row of the table, with a new fixture and wallet each time.
class BalanceRules : public WalletFixture, public ::testing::WithParamInterface<Balance> {};

} // namespace

TEST_P(BalanceRules, SpendingTheWholeBalanceWorksAndOneMoreIsRefused) {
    const Balance& b = GetParam();
    // Starting from 0 makes the amounts added in the test the whole balance, for either currency.
    Money& money = MakeWallet(0);
    tw.RunFrames(1);
    (money.*b.add)(50);
    EXPECT_TRUE((money.*b.canSpend)(50));
    EXPECT_FALSE((money.*b.canSpend)(51));
    (money.*b.spend)(51);
    // A refused spend takes nothing, not even the part the wallet could cover, and the saved value
    // stays the same.
    EXPECT_EQ((money.*b.read)(), 50);
    EXPECT_EQ(eng::Prefs::GetInt(b.key), 50);
    EXPECT_TRUE(tw.GetLog().Contains(b.refusal));
    (money.*b.spend)(50);
    EXPECT_EQ((money.*b.read)(), 0);
    EXPECT_EQ(eng::Prefs::GetInt(b.key), 0);
}

TEST_P(BalanceRules, AddingNothingStillAnnouncesAndSaves) {
    const Balance& b = GetParam();
    Money& money = MakeWallet(0);
    tw.RunFrames(1);
    // The load may already have written the key, so it is removed first; finding it again proves
    // that adding 0 saves.
    eng::Prefs::DeleteKey(b.key);
    // Adding up both counters lets one check serve either balance, since a change must raise
    // exactly one event.
    const int before = changes + donateChanges;
    (money.*b.add)(0);
    EXPECT_EQ(changes + donateChanges, before + 1);
    EXPECT_TRUE(eng::Prefs::HasKey(b.key));
}

// A huge reward must not wrap the balance round to a negative number.
TEST_P(BalanceRules, BalanceSaturatesInsteadOfOverflowing) {
    const Balance& b = GetParam();
    Money& money = MakeWallet(0);
    tw.RunFrames(1);
    (money.*b.add)(100);
    (money.*b.add)(INT_MAX);
    // 100 + INT_MAX does not fit in an int, so the balance stops at INT_MAX, in memory and in the
    // save alike.
    EXPECT_EQ((money.*b.read)(), INT_MAX);
    EXPECT_EQ(eng::Prefs::GetInt(b.key), INT_MAX);
    (money.*b.spend)(INT_MIN);
    // Taking away INT_MIN would mean adding 2147483648, which is also out of range; the full
    // balance must come through unchanged.
    EXPECT_EQ((money.*b.read)(), INT_MAX);
}

INSTANTIATE_TEST_SUITE_P(Wallet, BalanceRules, ::testing::ValuesIn(BALANCES),
                         [](const auto& p) { return std::string(p.param.name); });

// Paying before the wallet's first frame must add to the saved balance, not replace it.
TEST_F(WalletFixture, ChangeBeforeTheFirstFrameKeepsTheSavedBalance) {
    eng::Prefs::SetInt("Coin", 500);
    Money& money = MakeWallet(100);
    money.AddMoney(10);
    // 500 + 10: the saved balance is already in place when the payment is made, without waiting
    // for a frame.
    EXPECT_EQ(money.Coins(), 510);
    tw.RunFrames(1);
    // The first frame must not load over the payment or grant start coins on top of it.
    EXPECT_EQ(money.Coins(), 510);
    EXPECT_EQ(eng::Prefs::GetInt("Coin"), 510);
}

// A damaged save's balance: a negative or wrong-typed "Coin" or "DonateCoin" reads as 0, with a
// line in the log naming the key, and the wallet goes on from there.
TEST_F(WalletFixture, ANegativeOrWrongTypedSavedBalanceReadsAsZeroWithALine) {
    // A way to damage a key, and the ending of the log line that reports what the key held.
    struct Case {
        const char* name;
        void (*save)(const char* key);
        const char* held;
    };
    const Case cases[] = {
        {"negative", [](const char* key) { eng::Prefs::SetInt(key, -2147478873); }, "(it holds -2147478873)"},
        {"text", [](const char* key) { eng::Prefs::SetString(key, "62936"); }, "(it holds the text \"62936\")"},
        {"float", [](const char* key) { eng::Prefs::SetFloat(key, 4303.0f); }, "(it holds the float 4303.000000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own world and wallet by hand instead of using the fixture's, so a
        // damaged value is met by a newly made wallet.
        eng::TestWorld world;
        c.save("Coin");
        c.save("DonateCoin");
        eng::Prefab managers{"Managers", [](eng::GameObject& root) { root.AddComponent<Money>().StartCoins = 100; }};
        Money& money = *world.GetWorld().Instantiate(managers).GetComponent<Money>();
        // Three frames with a single expected line per key show that the damage is reported once,
        // not on each frame.
        world.RunFrames(3);
        // A damaged key still counts as present: the balance becomes 0, not the 100 start coins.
        EXPECT_EQ(money.Coins(), 0);
        EXPECT_EQ(money.DonateCoins(), 0);
        for (const char* key : {"Coin", "DonateCoin"})
            EXPECT_EQ(world.GetLog().Count("Saved \"" + std::string(key) + "\" is not a whole number from 0 to 2147483647 " + c.held), 1)
                << key << ::testing::PrintToString(world.GetLog().Lines());
        // The next change writes a proper whole number over the damaged value, whatever type it
        // had.
        money.AddMoney(25);
        EXPECT_EQ(eng::Prefs::GetInt("Coin"), 25);
    }
}

TEST_F(WalletFixture, ASecondWalletDestroysItselfAndTheFirstKeepsItsState) {
    Money& first = MakeWallet(100);
    tw.RunFrames(1);
    first.AddMoney(5);
    const eng::Ref<Money> firstRef(&first);
    // The different start amount would show up if the second wallet replaced or reset the first
    // one's balance.
    eng::Prefab again{"Managers", [](eng::GameObject& root) { root.AddComponent<Money>().StartCoins = 999; }};
    // The reference is to the whole object, which must go, not just its wallet component. A plain
    // pointer would dangle after the next frame.
    const eng::Ref<eng::GameObject> second(&tw.GetWorld().Instantiate(again));
    tw.RunFrames(1);
    EXPECT_FALSE(second);
    ASSERT_TRUE(firstRef);
    EXPECT_EQ(Money::Instance, &first);
    const int before = changes;
    first.AddMoney(1);
    // 100 + 5 from before the duplicate, + 1 after it; the first wallet's events still work too.
    EXPECT_EQ(first.Coins(), 106);
    EXPECT_EQ(changes, before + 1);
}

namespace {

// Both pointers name the label made last, so a test with two labels must keep its own reference to
// the first.
struct LabelFixture : WalletFixture {
    eng::Label* label = nullptr;
    MoneyText* text = nullptr;
    // The type argument picks which balance is shown and must derive from MoneyText, because the
    // result is stored as one.
    template <class Shown = MoneyText> void MakeLabel(bool active = true) {
        eng::GameObject& o = tw.GetWorld().CreateObject("Balance");
        o.SetActive(active);
        label = &o.AddComponent<eng::Label>();
        text = &o.AddComponent<Shown>();
        text->_text = label;
    }
};

} // namespace

TEST_F(LabelFixture, LabelShowsTheBalanceShortlyAfterItIsEnabledAndFollowsIt) {
    Money& money = MakeWallet(300);
    MakeLabel();
    EXPECT_EQ(label->text, "");
    tw.RunFrames(2);
    EXPECT_EQ(label->text, "300");
    // No frame runs between the spend and the check: the label is updated by the event, not by
    // polling.
    money.SpendMoney(120);
    EXPECT_EQ(label->text, "180");
}

TEST_F(LabelFixture, LabelHiddenBeforeItsDelayStillSubscribesAndUpdatesWhileHidden) {
    Money& money = MakeWallet(300);
    MakeLabel();
    // Hidden before any frame has run, so the delayed subscription is still pending and must
    // complete on an inactive object.
    text->GetGameObject().SetActive(false);
    tw.RunFrames(2);
    EXPECT_EQ(label->text, "300");
    money.AddMoney(1);
    EXPECT_EQ(label->text, "301");
}

// Nothing spends donate coins; the session's summary counts what came in, as the balance moved.
TEST_F(WalletFixture, DonateCoinsAreCountedAsTheyComeIn) {
    Money& money = MakeWallet(100);
    tw.RunFrames(1);
    money.AddDonateMoney(3);
    money.AddDonateMoney(9);
    money.SpendDonateMoney(50); // refused
    EXPECT_EQ(money.DonateCoins(), 12);
    // The tally holds 3 + 9; the refused spend leaves no mark on it.
    EXPECT_EQ(tw.Counts().Get("wallet.donate"), 12);
}

// The gems label follows the donate balance only, and the coin label the coins only.
TEST_F(LabelFixture, TheGemsLabelShowsTheDonateBalanceAndFollowsItAlone) {
    eng::Prefs::SetInt("DonateCoin", 7);
    Money& money = MakeWallet(300);
    MakeLabel<DonateMoneyText>();
    // Taken before the second MakeLabel call, which points label at the coin label.
    eng::Label& gems = *label;
    MakeLabel();
    eng::Label& coins = *label;
    tw.RunFrames(2);
    EXPECT_EQ(gems.text, "7");
    EXPECT_EQ(coins.text, "300");
    money.AddDonateMoney(5);
    EXPECT_EQ(gems.text, "12");
    EXPECT_EQ(coins.text, "300");
    money.SpendMoney(100);
    EXPECT_EQ(gems.text, "12");
    EXPECT_EQ(coins.text, "200");
    const int handlers = money.DonateMoneyChanged.Count();
    // This label is hidden after it has subscribed, and it leaves the event at once, with no frame
    // in between.
    gems.GetGameObject().SetActive(false);
    EXPECT_EQ(money.DonateMoneyChanged.Count(), handlers - 1) << "hidden, it leaves the donate event";
}

// The hidden label above is still subscribed; destroying it must take it out of the event.
TEST_F(LabelFixture, DestroyedHiddenLabelLeavesTheWalletEvent) {
    Money& money = MakeWallet(300);
    MakeLabel();
    text->GetGameObject().SetActive(false);
    tw.RunFrames(2);
    const int handlers = money.MoneyChanged.Count();
    eng::Destroy(text->GetGameObject());
    // Destruction is completed by the frame, so the handler count is read after it. A handler left
    // behind would be called on a destroyed label by the AddMoney below.
    tw.RunFrames(1);
    EXPECT_EQ(money.MoneyChanged.Count(), handlers - 1);
    money.AddMoney(1);
    EXPECT_EQ(money.Coins(), 301);
}

// The ledger counts what the wallet actually changed by: a saturated add only its real part, a
// refused spend nothing, and the untagged forms under "other".
TEST_F(WalletFixture, LedgerCountsTheChangeMadeUnderItsTag) {
    CoinLedger& ledger = CoinLedger::Process();
    // The ledger belongs to the process, not to the test world, so counts from earlier tests have
    // to be cleared.
    ledger.Clear();
    Money& money = MakeWallet(100);
    tw.RunFrames(1);
    money.AddMoney(40, CoinSource::Quests);
    money.AddMoney(5);
    money.SpendMoney(30, CoinSink::HeroLevels);
    money.SpendMoney(500, CoinSink::Heroes); // refused: more than the wallet holds
    money.SpendMoney(10);
    EXPECT_EQ(ledger.Of(CoinSource::Quests), 40);
    EXPECT_EQ(ledger.Of(CoinSource::Other), 5);
    EXPECT_EQ(ledger.Of(CoinSink::HeroLevels), 30);
    EXPECT_EQ(ledger.Of(CoinSink::Heroes), 0);
    EXPECT_EQ(ledger.Of(CoinSink::Other), 10);
    // In: 40 + 5, out: 30 + 10, so the net is 5 and the wallet holds 105. The start grant of 100
    // is not in the ledger and is added by hand.
    EXPECT_EQ(money.Coins(), 100 + ledger.Net());

    money.AddMoney(INT_MAX, CoinSource::Runs);
    EXPECT_EQ(money.Coins(), INT_MAX);
    // The wallet held 105, so only INT_MAX - 105 fitted; booking the full amount would break the
    // balance check below.
    EXPECT_EQ(ledger.Of(CoinSource::Runs), static_cast<long long>(INT_MAX) - 105);
    EXPECT_EQ(money.Coins(), 100 + ledger.Net());
    ledger.Clear();
}
