/*
 * Declares a label that follows the wallet's change event.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Label;
}

// Shows the wallet's coin balance.
class MoneyText : public eng::Component {
public:
    eng::Ref<eng::Label> _text;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void UpdateText();

private:
    void Unsubscribe();
    // Exceeds one when the label is re-enabled before an earlier delayed subscription lands.
    int _subscriptions = 0;
};
