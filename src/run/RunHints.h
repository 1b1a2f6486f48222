#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
}

// What a new player is told in the first moments of a run: "Tap to start" until the first tap,
// then the swipes not learnt yet one after another (change lanes, jump, slide), each until the
// player does it or for a few seconds. "SwipeHintsDone" keeps one bit per swipe, set the moment the
// player makes that swipe (with or without its hint up) or once its hint was shown in SHOW_RUNS
// runs (counted under "SwipeHintShown" + the swipe's number): a player who crashes early is still
// taught the rest in the next runs.
class RunHints : public eng::Component {
public:
    static constexpr const char* KEY = "SwipeHintsDone";
    enum Swipe { LANES = 0, JUMP = 1, SLIDE = 2, SWIPES = 3 };
    static constexpr int ALL_DONE = (1 << SWIPES) - 1;
    static constexpr const char* SHOWN_KEYS[SWIPES] = {"SwipeHintShown0", "SwipeHintShown1", "SwipeHintShown2"};
    static constexpr int SHOW_RUNS = 3;

    eng::Ref<eng::GameObject> _tapToStart;
    std::array<eng::Ref<eng::GameObject>, SWIPES> _swipeHints;
    float _firstDelay = 1.0f;  // seconds of running before the first swipe hint
    float _gap = 0.6f;         // between two hints
    float _hintSeconds = 6.0f; // a hint not followed gives way to the next

    // The swipes done, as saved; bits beyond the three are dropped, with a log line.
    static int SavedDone();
    int Shown() const { return _current; } // the swipe whose hint is up, or -1

    void Start() override;
    void Update() override;

private:
    bool Made(int swipe) const;
    void MarkDone(int swipe);
    void Show(int swipe);
    void Hide();

    int _done = 0;
    int _shownThisRun = 0;
    int _current = -1;
    float _wait = 0;
    float _shownFor = 0;
    float _lane = 0; // the hero's lane last frame
};
