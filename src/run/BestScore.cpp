/*
 * Keeps the best score in the preferences and shows it at the end of a run. Start subscribes to
 * the game manager's end event, and the handler compares, saves and updates the end window.
 */
#include "run/BestScore.h"

#include <limits>

#include "common/TextFormat.h"
#include "platform/core/GameObject.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/Tally.h"
#include "platform/ui/Widgets.h"
#include "run/GameManager.h"

int BestScore::Saved() {
    // Doubles as the fallback for an absent or unreadable value; HasKey then tells the two apart,
    // so a first run logs nothing.
    constexpr int WRONG = std::numeric_limits<int>::min();
    const int best = eng::Prefs::GetInt(KEY, WRONG);
    if (best == WRONG) {
        if (eng::Prefs::HasKey(KEY)) eng::Debug::Log("BestScore: the saved value is not a whole number; read as 0");
        return 0;
    }
    if (best < 0) {
        eng::Debug::Log("BestScore: the saved value is below 0; read as 0");
        return 0;
    }
    return best;
}

void BestScore::Start() {
    // Kept so that OnDestroy unsubscribes from this same manager even if Instance has changed.
    _manager = GameManager::Instance;
    if (GameManager* manager = _manager.Get()) manager->GameEnded.Add(this, &BestScore::OnGameEnded);
}

void BestScore::OnDestroy() {
    if (GameManager* manager = _manager.Get()) manager->GameEnded.Remove(this, &BestScore::OnGameEnded);
}

void BestScore::OnGameEnded(int score, int) {
    // Read before saving, because the banner and label need the old best.
    const int previous = Saved();
    const bool beaten = score > previous;
    if (beaten) {
        eng::Prefs::SetInt(KEY, score);
        eng::Tally::Count("run.best.raised");
    }
    // With no saved best, 500 is stored without the banner; a later 700 shows it, and another 700
    // does not.
    if (eng::GameObject* banner = _newRecord.Get()) banner->SetActive(beaten && previous > 0);
    if (eng::Label* label = _bestText.Get()) label->text = TextFormat::D6(beaten ? score : previous);
}

void BestScoreText::OnEnable() {
    if (eng::Label* label = _text.Get()) label->text = TextFormat::D6(BestScore::Saved());
}
