/*
 * Keeps both spellings of a name and writes the one LanguageController picks into the label. Set,
 * enabling and the LanguageChanged event all end in Refresh, and the subscription lasts only while
 * the component is enabled.
 */
#include "shell/LocalizedName.h"

#include "common/LanguageController.h"
#include "common/TextFormat.h"
#include "platform/ui/Widgets.h"

void LocalizedName::Set(std::string_view name, std::string_view russianName) {
    Name.assign(name);
    RussianName.assign(russianName);
    Refresh();
}

void LocalizedName::Awake() {
    Name.reserve(NAME_ROOM);
    RussianName.reserve(NAME_ROOM);
    if (eng::Label* label = _text.Get()) label->text.reserve(NAME_ROOM);
}

void LocalizedName::Refresh() {
    if (eng::Label* label = _text.Get()) TextFormat::AssignIfChanged(label->text, LanguageController::DisplayName(Name, RussianName));
}

void LocalizedName::OnEnable() {
    if (!_subscribedTo && LanguageController::Instance) {
        _subscribedTo = LanguageController::Instance;
        _subscribedTo->LanguageChanged.Add(this, &LocalizedName::Refresh);
    }
    // Needed even after subscribing: the language may have changed while this was disabled and not
    // listening.
    Refresh();
}

// A controller that is no longer the live one went with its event.
void LocalizedName::OnDisable() {
    // The saved pointer is only compared here, and used once it is known to be the live
    // controller.
    if (_subscribedTo && _subscribedTo == LanguageController::Instance)
        _subscribedTo->LanguageChanged.Remove(this, &LocalizedName::Refresh);
    _subscribedTo = nullptr;
}
