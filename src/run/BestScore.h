#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class GameManager;
namespace eng {
class GameObject;
class Label;
} // namespace eng

// The best score on this device, saved under "BestScore". When a run ends with a score above it,
// the new best is saved and the end window says "New record!" (a first run has no record to
// beat). It lives on an object that stays active, since the end window wakes only at the end.
class BestScore : public eng::Component {
public:
    static constexpr const char* KEY = "BestScore";

    eng::Ref<eng::Label> _bestText;       // the end window's best score, after this run
    eng::Ref<eng::GameObject> _newRecord; // the end window's "New record!"

    // The saved best; a value of another type or below 0 reads as 0, with a log line.
    static int Saved();

    void Start() override;
    void OnDestroy() override;

private:
    void OnGameEnded(int score, int coins);
    eng::Ref<GameManager> _manager;
};

// A label that shows the saved best score whenever it is enabled (the menu's line).
class BestScoreText : public eng::Component {
public:
    eng::Ref<eng::Label> _text;
    void OnEnable() override;
};
