#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
class Label;
}

// The pause window's two ways out. Continue counts 3, 2, 1 over the frozen game in real time and
// only then resumes the run (GameManager::Continue), so a thumb is back on the screen first; Back,
// the pause button or a lost focus during the count bring the pause window back. Menu asks first,
// since a run left this way pays none of its coins.
class PauseFlow : public eng::Component {
public:
    static constexpr int COUNT_FROM = 3;
    static constexpr float STEP_SECONDS = 1; // real time: the game stays frozen

    eng::Ref<eng::GameObject> _countdown; // shown while counting
    eng::Ref<eng::Label> _countdownText;
    eng::Ref<eng::GameObject> _leaveQuestion;

    // Bound to the pause window's Continue button.
    void StartResume();
    // Back during the count: the pause window again, the game still frozen.
    void BackToPause();
    bool Counting() const;
    // The pause window's Menu button, and the question's two answers.
    void AskLeave();
    void Stay();
    void Leave();

    void Update() override;

private:
    void ShowNumber();

    float _left = -1; // real seconds to the resume, or below 0 when not counting
    int _shown = 0;
};
