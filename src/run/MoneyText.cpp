#include "run/MoneyText.h"

#include <string>

#include "common/DelayTimer.h"
#include "platform/ui/Widgets.h"
#include "run/Money.h"

// The wallet loads when first active; the short delay lets it do so before the first read.
void MoneyText::OnEnable() {
    DelayTimer::RunWithDelay(
        [self = eng::Ref<MoneyText>(this)] {
            MoneyText* text = self.Get();
            if (!text || !Money::Instance) return;
            text->Changed(*Money::Instance).Add(text, &MoneyText::UpdateText);
            ++text->_subscriptions;
            text->UpdateText();
        },
        0.01f);
}

void MoneyText::OnDisable() { Unsubscribe(); }

// A label hidden before its delayed subscription landed is still subscribed; it must not stay
// behind in the wallet's event once it is gone.
void MoneyText::OnDestroy() {
    while (_subscriptions > 0) Unsubscribe();
}

void MoneyText::Unsubscribe() {
    if (_subscriptions == 0) return;
    --_subscriptions;
    if (Money::Instance) Changed(*Money::Instance).Remove(this, &MoneyText::UpdateText);
}

void MoneyText::UpdateText() {
    if (eng::Label* label = _text.Get(); label && Money::Instance) label->text = std::to_string(Balance(*Money::Instance));
}

int MoneyText::Balance(const Money& money) const { return money.Coins(); }

eng::Event<>& MoneyText::Changed(Money& money) const { return money.MoneyChanged; }

int DonateMoneyText::Balance(const Money& money) const { return money.DonateCoins(); }

eng::Event<>& DonateMoneyText::Changed(Money& money) const { return money.DonateMoneyChanged; }
