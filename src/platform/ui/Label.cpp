#include "platform/services/Localization.h"
#include "platform/ui/Widgets.h"

namespace eng {

// Before its OnEnable has been delivered (a label being built), a new key waits for it: a label
// that subscribed then would never hear its OnDisable if a parent is hidden before it wakes.
void Label::SetLocalizationKey(std::string_view key) {
    localizationKey.assign(key);
    if (const Localization* loc = Localization::Current(); loc && loc->IsInitialized()) text.reserve(loc->LongestText(key));
    if (!_live) return;
    Unsubscribe();
    OnEnable();
}

Label::~Label() { Unsubscribe(); }

void Label::OnEnable() {
    _live = true;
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

void Label::OnDisable() {
    _live = false;
    Unsubscribe();
}

void Label::Relocalize() {
    // Until the tables are in, the label keeps the text it was made with rather than its key.
    // Written only on change, so showing a panel again costs no allocation.
    if (localizationKey.empty() || !_subscribedTo || !_subscribedTo->IsInitialized()) return;
    const std::string_view translated = _subscribedTo->Text(localizationKey);
    if (text != translated) text.assign(translated);
}

void Label::Unsubscribe() {
    // Only while the localization that was subscribed to is still the running one; a replaced
    // service is gone with its handlers.
    if (_subscribedTo && _subscribedTo == Localization::Current())
        _subscribedTo->SelectedLocaleChanged.Remove(this, &Label::Relocalize);
    _subscribedTo = nullptr;
}

} // namespace eng
