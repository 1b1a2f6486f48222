#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Registry.h"

namespace eng {
class Label;
}
class Money;

// Shows the wallet's coin balance.
class MoneyText : public eng::Component {
public:
    eng::Ref<eng::Label> _text;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void UpdateText();

protected:
    // The balance shown and the event that announces its changes.
    virtual int Balance(const Money& money) const;
    virtual eng::Event<>& Changed(Money& money) const;

private:
    void Unsubscribe();
    // Exceeds one when the label is re-enabled before an earlier delayed subscription lands.
    int _subscriptions = 0;
};

// Shows the donate-coin balance (the gems cases pay), in the same way.
class DonateMoneyText final : public MoneyText {
protected:
    int Balance(const Money& money) const override;
    eng::Event<>& Changed(Money& money) const override;
};
