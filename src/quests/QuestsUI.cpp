#include "quests/QuestsUI.h"

#include "common/LanguageController.h"
#include "common/TextFormat.h"
#include "platform/ui/Widgets.h"

void QuestsUI::Awake() { Instance = this; }

void QuestsUI::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void QuestsUI::UpdateNames() {
    for (const Title& title : _titles)
        if (eng::Label* label = title.label.Get()) TextFormat::AssignIfChanged(label->text, LanguageController::DisplayName(title.Name, title.RussianName));
}
