#include "platform/services/Localization.h"
#include "platform/ui/Widgets.h"

namespace eng {

void Label::SetLocalizationKey(std::string key) {
    localizationKey = std::move(key);
    if (!IsActiveAndEnabled()) return;
    Unsubscribe();
    OnEnable();
}

void Label::OnEnable() {
    if (localizationKey.empty()) return;
    Localization* loc = Localization::Current();
    if (!loc) return;
    if (_subscribedTo != loc) {
        Unsubscribe();
        loc->SelectedLocaleChanged.Add(this, &Label::Relocalize);
        _subscribedTo = loc;
    }
    Relocalize();
}

void Label::OnDisable() { Unsubscribe(); }

void Label::Relocalize() {
    // Until the tables are in, the label keeps the text it was made with rather than its key.
    if (!localizationKey.empty() && _subscribedTo && _subscribedTo->IsInitialized())
        text = _subscribedTo->Get(localizationKey);
}

void Label::Unsubscribe() {
    // Only while the localization that was subscribed to is still the running one; a replaced
    // service is gone with its handlers.
    if (_subscribedTo && _subscribedTo == Localization::Current())
        _subscribedTo->SelectedLocaleChanged.Remove(this, &Label::Relocalize);
    _subscribedTo = nullptr;
}

} // namespace eng
