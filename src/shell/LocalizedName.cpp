#include "shell/LocalizedName.h"

#include "common/TextFormat.h"
#include "platform/ui/Widgets.h"
#include "shell/LanguageController.h"

void LocalizedName::Set(std::string name, std::string russianName) {
    Name = std::move(name);
    RussianName = std::move(russianName);
    Refresh();
}

void LocalizedName::Refresh() {
    if (eng::Label* label = _text.Get()) TextFormat::AssignIfChanged(label->text, LanguageController::DisplayName(Name, RussianName));
}

void LocalizedName::OnEnable() {
    if (!_subscribedTo && LanguageController::Instance) {
        _subscribedTo = LanguageController::Instance;
        _subscribedTo->LanguageChanged.Add(this, &LocalizedName::Refresh);
    }
    Refresh();
}

// A controller that is no longer the live one went with its event.
void LocalizedName::OnDisable() {
    if (_subscribedTo && _subscribedTo == LanguageController::Instance)
        _subscribedTo->LanguageChanged.Remove(this, &LocalizedName::Refresh);
    _subscribedTo = nullptr;
}
