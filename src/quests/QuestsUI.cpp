/*
 * Shows the current quests in the menu. The panel publishes itself as Instance in Awake; Quests
 * pushes new sets and the countdown through it, and the executor pushes progress. Start fetches a
 * set that was ready before the panel loaded. Each row remembers its quest, so UpdateNames can
 * rebuild the titles without being handed the set again.
 */
#include "quests/QuestsUI.h"

#include <algorithm>
#include <cstdio>

#include "common/LanguageController.h"
#include "common/TextFormat.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"
#include "quests/QuestConfig.h"
#include "quests/Quests.h"

namespace {

const char* Suffix(const QuestConfig& quest) {
    if (const auto* boosters = dynamic_cast<const PickupBoostersSO*>(&quest)) {
        static constexpr const char* NAMES[] = {"JETPACK", "SCOREMULTIPLAYER", "TOILET", "BLASTER"};
        const int i = static_cast<int>(boosters->BoosterType);
        // The enum's number indexes the table, so the order of the names matters; a number outside
        // it gives no suffix.
        return i >= 0 && i < 4 ? NAMES[i] : "";
    }
    if (const auto* boss = dynamic_cast<const DefeatBossSO*>(&quest)) {
        static constexpr const char* NAMES[] = {"SHOOTER", "SPAWNER", "LASER"};
        const int i = static_cast<int>(boss->BossToDefeat);
        return i >= 0 && i < 3 ? NAMES[i] : "";
    }
    return "";
}

void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (eng::GameObject* o = object.Get()) o->SetActive(shown);
}

} // namespace

void QuestObjectUI::SetQuest(const QuestConfig* quest) {
    _quest = quest;
    if (!quest) return;
    UpdateName();
    Show(_questContainer, quest->Active);
    Show(_questCompleted, !quest->Active);
    // The texts and the bar of a closed quest are left as they were, since their container has
    // just been hidden.
    if (!quest->Active) return;
    // Progress may be stored beyond the target, so 17 of 15 is shown as 15/15 and the bar stops at
    // its end.
    const int shown = std::min(quest->CurrentProgress, quest->TargetProgress);
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d", shown, quest->TargetProgress);
    if (eng::Label* label = _questDescription.Get()) TextFormat::AssignIfChanged(label->text, text);
    std::snprintf(text, sizeof text, "%d", quest->Reward());
    if (eng::Label* label = _reward.Get()) TextFormat::AssignIfChanged(label->text, text);
    if (eng::Slider* slider = _slider.Get()) {
        // At least 1, so that a target of 0 does not leave the bar with an empty range.
        slider->maxValue = static_cast<float>(std::max(1, quest->TargetProgress));
        slider->SetValueWithoutNotify(static_cast<float>(shown));
    }
}

void QuestObjectUI::UpdateName() {
    eng::Label* label = _questName.Get();
    if (!label || !_quest) return;
    const std::string& name = LanguageController::DisplayName(_quest->Name, _quest->RussianName);
    const char* suffix = Suffix(*_quest);
    // Built in place: the label keeps room for its longest title, so a title shown again takes no heap.
    char text[160];
    // Both formats use both arguments; the second avoids a trailing space when there is no suffix.
    // A title over 159 bytes is cut to fit.
    std::snprintf(text, sizeof text, *suffix ? "%s %s" : "%s%s", name.c_str(), suffix);
    TextFormat::AssignIfChanged(label->text, text);
}

void QuestsUI::Awake() { Instance = this; }

void QuestsUI::Start() {
    // Anything but a full set is left for Quests to push later through SetQuests.
    if (Quests::Instance && Quests::Instance->_generatedQuests.size() == Quests::SET_SIZE) SetQuests(Quests::Instance->_generatedQuests);
}

void QuestsUI::OnDestroy() {
    // Another panel may have taken Instance in its own Awake by now, and that one must stay
    // registered.
    if (Instance == this) Instance = nullptr;
}

// Stops at the shorter of the two lists; rows beyond the set keep what they showed.
void QuestsUI::SetQuests(const std::vector<QuestConfig*>& quests) {
    for (std::size_t i = 0; i < _questObjects.size() && i < quests.size(); ++i)
        if (QuestObjectUI* row = _questObjects[i].Get()) row->SetQuest(quests[i]);
}

void QuestsUI::UpdateNames() {
    for (const eng::Ref<QuestObjectUI>& row : _questObjects)
        if (QuestObjectUI* r = row.Get()) r->UpdateName();
}

void QuestsUI::UpdateTime(std::int64_t seconds) {
    // A period that has already run out gives negative seconds, which are shown as 0.
    if (eng::Label* label = _timeToUpdate.Get()) TextFormat::AssignIfChanged(label->text, TextFormat::Countdown(std::max<std::int64_t>(seconds, 0)));
}
