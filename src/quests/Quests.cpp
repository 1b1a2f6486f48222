/*
 * Keeps the current set of quests and decides when the next one is drawn. Awake either restores
 * the saved set, if its period is still running, or leaves the set empty; from then on Tick calls
 * UpdateTime, which draws through NewSet when the period has run out. The kinds and the progress
 * are stored under separate keys, kinds first, because RestoreProgress needs the quests that
 * RestoreSet has found. The executor and the panel get pointers to the same definitions, so a
 * change made through one is seen by the others.
 */
#include "quests/Quests.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "common/PersistentInstance.h"
#include "common/SavedTime.h"
#include "platform/services/Clock.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/Tally.h"
#include "quests/QuestConfig.h"
#include "quests/QuestsExecutor.h"
#include "quests/QuestsUI.h"

namespace {

std::int64_t Now() {
    const eng::Clock* clock = eng::Clock::Current();
    return clock ? clock->UnixSeconds() : 0;
}

} // namespace

void Quests::Awake() {
    // A store that fails the claim stops here, before it can reset the definitions that the
    // claimed one is using.
    if (!ClaimPersistentInstance(*this)) return;
    _generatedQuests.reserve(SET_SIZE);
    // The definitions outlive this store: a new application run starts them afresh.
    for (QuestConfig* quest : _questsSO) {
        quest->TargetProgress = 0;
        quest->CurrentProgress = 0;
        quest->Active = false;
    }
    _lastTime = SavedTime::ReadNotAfter(_timeKey, Now());
    // With 14400 seconds and a set drawn 1000 seconds ago, 13400 remain and the set is restored.
    // At 0 or below nothing is restored, and the draw waits until UpdateTime finds a loaded panel.
    if (_remainingTime() > 0) {
        if (RestoreSet()) {
            // Passing false hands over the pointers without drawing targets; RestoreProgress then
            // fills those same objects.
            if (QuestsExecutor* executor = _executor.Get()) executor->InitializeQuests(_generatedQuests, false);
            RestoreProgress();
        } else {
            NewSet();
        }
    }
}

void Quests::Start() {
    // Only the component that holds Instance ticks, so a duplicate does not draw or save sets of
    // its own.
    if (Instance == this) StartRoutine(Tick());
}

void Quests::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

std::int64_t Quests::_remainingTime() const { return _nextTimeReset() - Now(); }

eng::Routine Quests::Tick() {
    for (;;) {
        UpdateTime();
        co_await eng::WaitForSeconds{TICK_SECONDS};
    }
}

void Quests::UpdateTime() {
    // The period rolls over only while a quest panel is loaded (the menu).
    if (!QuestsUI::Instance) return;
    _questsUI = QuestsUI::Instance;
    _lastTime = SavedTime::ReadNotAfter(_timeKey, Now());
    // At exactly 0 the period has not run out yet: its new set comes on the tick a second later.
    if (_remainingTime() < 0) NewSet();
    // If NewSet has just run, _lastTime is already Now() - 1, so within the same second the panel
    // gets 14399 for a period of 14400, not a negative number.
    if (QuestsUI* ui = _questsUI.Get()) ui->UpdateTime(_toNextReset().count());
}

// The order matters: GenerateQuests picks the kinds, InitializeQuests with true draws their
// targets, and only then are there values for SaveProgress to write and for the panel to show.
void Quests::NewSet() {
    _lastTime = Now() - 1;
    SavedTime::Write(_timeKey, _lastTime);
    GenerateQuests();
    if (QuestsExecutor* executor = _executor.Get()) executor->InitializeQuests(_generatedQuests, true);
    SaveProgress();
    if (QuestsUI::Instance) QuestsUI::Instance->SetQuests(_generatedQuests);
    eng::Tally::Count("quests.draw");
}

std::vector<QuestConfig*> Quests::GenerateQuests() {
    _generatedQuests.clear();
    // The whole pool is closed, not just the previous set. The chosen quests become active again
    // when the executor calls Generate on them.
    for (QuestConfig* quest : _questsSO) quest->Active = false;
    // Compares kinds, not pointers, so two definitions of one kind cannot share a set.
    auto taken = [this](const QuestConfig* q) {
        return std::any_of(_generatedQuests.begin(), _generatedQuests.end(), [q](const QuestConfig* g) { return g->Type == q->Type; });
    };
    eng::Random* random = eng::Random::Current();
    while (_generatedQuests.size() < SET_SIZE) {
        // Three different kinds: with fewer left in the pool the draw would never end.
        if (std::none_of(_questsSO.begin(), _questsSO.end(), [&](const QuestConfig* q) { return !taken(q); })) {
            eng::Debug::LogWarning("Quests: the pool has " + std::to_string(_generatedQuests.size()) + " kinds of quest; a set needs 3");
            break;
        }
        QuestConfig* drawn = _questsSO[static_cast<std::size_t>(random ? random->Range(0, static_cast<int>(_questsSO.size())) : 0)];
        if (!taken(drawn)) _generatedQuests.push_back(drawn);
    }
    char text[64] = {};
    std::size_t n = 0;
    for (const QuestConfig* quest : _generatedQuests)
        n += static_cast<std::size_t>(std::snprintf(text + n, sizeof text - n, "%d,", static_cast<int>(quest->Type)));
    // PlayGames, ReachScore and PickupChips are stored as "4,0,2,". The trailing comma does no
    // harm, since RestoreSet stops when nothing is left after it.
    eng::Prefs::SetString(_savedQuestsKey, std::string_view(text, n));
    return _generatedQuests;
}

// Rebuilds the set from the stored kinds, all or nothing: the first bad piece clears what was
// collected and returns false, and Awake then draws a new set.
bool Quests::RestoreSet() {
    const std::string saved = eng::Prefs::GetString(_savedQuestsKey, "");
    _generatedQuests.clear();
    std::string_view rest = saved;
    auto fail = [&](const std::string& why) {
        eng::Debug::LogWarning("Saved \"" + _savedQuestsKey + "\" (\"" + saved + "\") " + why + "; drawing a new set");
        _generatedQuests.clear();
        return false;
    };
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        // Empty pieces are passed over, so "4,,0,2" reads the same as "4,0,2".
        if (item.empty()) continue;
        int type = -1;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), type);
        // The number must fill the whole piece: for "2x" from_chars succeeds with 2 but stops
        // before the x, so the end test refuses it.
        if (error != std::errc() || end != item.data() + item.size()) return fail("holds \"" + std::string(item) + "\", not a number");
        auto found = std::find_if(_questsSO.begin(), _questsSO.end(), [type](const QuestConfig* q) { return static_cast<int>(q->Type) == type; });
        if (found == _questsSO.end()) return fail("names kind " + std::to_string(type) + ", which the pool lacks");
        if (std::find(_generatedQuests.begin(), _generatedQuests.end(), *found) != _generatedQuests.end())
            return fail("repeats kind " + std::to_string(type));
        _generatedQuests.push_back(*found);
    }
    // Catches lists whose pieces are all valid but too few or too many, such as "4,0,", and also
    // the empty string of a first start.
    if (_generatedQuests.size() != SET_SIZE) return fail("holds " + std::to_string(_generatedQuests.size()) + " quests, not 3");
    return true;
}

void Quests::RestoreProgress() {
    // With false as the last argument a syntax error gives a discarded value instead of an
    // exception. That value is not an array, so each quest is then generated again.
    const nlohmann::json saved = nlohmann::json::parse(eng::Prefs::GetString(_progressKey, ""), nullptr, false);
    for (QuestConfig* quest : _generatedQuests) {
        const nlohmann::json* entry = nullptr;
        if (saved.is_array())
            for (const nlohmann::json& e : saved)
                if (e.is_object() && e.value("type", -1) == static_cast<int>(quest->Type)) entry = &e;
        // Gives nothing for a field that is missing, not a whole number, below min or above
        // 1000000000, the same ceiling that Generate puts on a target.
        auto whole = [&](const char* field, int min) -> std::optional<int> {
            if (!entry || !entry->contains(field) || !(*entry)[field].is_number_integer()) return std::nullopt;
            const long long v = (*entry)[field].get<long long>();
            if (v < min || v > 1000000000) return std::nullopt;
            return static_cast<int>(v);
        };
        const std::optional<int> target = whole("target", 1), progress = whole("progress", 0), detail = whole("detail", -1);
        const bool active = entry && entry->contains("active") && (*entry)["active"].is_boolean();
        // SetDetail stands last because it writes to the quest: it runs only when the other fields
        // have passed. A DefeatBoss entry with detail 3 is refused here, while kinds without a
        // detail accept their saved -1.
        if (!target || !progress || !active || !detail || !quest->SetDetail(*detail)) {
            eng::Debug::LogWarning(std::string("Saved \"") + _progressKey + "\" has no sound entry for the " + QuestTypeName(quest->Type) +
                                   " quest; it starts again");
            quest->Generate();
            continue;
        }
        quest->TargetProgress = *target;
        quest->CurrentProgress = *progress;
        quest->Active = (*entry)["active"].get<bool>();
    }
    // Stores any targets generated above, so the next start finds the same ones instead of drawing
    // again.
    SaveProgress();
}

void Quests::SaveProgress() const {
    // Written by hand into a buffer of its own: a run's end saves it, and that frame takes no heap.
    char text[512];
    std::size_t n = 0;
    text[n++] = '[';
    for (const QuestConfig* quest : _generatedQuests) {
        // n is 1 right after the opening bracket, so the first entry gets no comma and the later
        // ones do.
        const int written = std::snprintf(text + n, sizeof text - n, "%s{\"type\":%d,\"target\":%d,\"progress\":%d,\"active\":%s,\"detail\":%d}",
                                          n > 1 ? "," : "", static_cast<int>(quest->Type), quest->TargetProgress, quest->CurrentProgress,
                                          quest->Active ? "true" : "false", quest->Detail());
        // One byte stays reserved for the closing bracket. If an entry does not fit, the stored
        // progress is left as it was instead of being replaced by cut-off JSON.
        if (written < 0 || static_cast<std::size_t>(written) >= sizeof text - n - 1) return;
        n += static_cast<std::size_t>(written);
    }
    text[n++] = ']';
    eng::Prefs::SetString(_progressKey, std::string_view(text, n));
}
