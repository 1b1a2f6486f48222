#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
}

// What a new player is told in the first moments of a run: "Tap to start" until the first tap,
// then, on the very first run, the three swipes one after another (change lanes, jump, slide), each
// until the player does it or for a few seconds. "SwipeHintsDone" keeps one bit per swipe: a swipe is
// marked the moment it is done, and all three once the first run ends, so later runs show none.
class RunHints : public eng::Component {
public:
    static constexpr const char* KEY = "SwipeHintsDone";
    enum Swipe { LANES = 0, JUMP = 1, SLIDE = 2, SWIPES = 3 };
    static constexpr int ALL_DONE = (1 << SWIPES) - 1;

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
    void OnDestroy() override;

private:
    void FirstRunOver();
    bool Followed(int swipe) const;
    void Show(int swipe);
    void Hide();

    int _done = 0;
    bool _started = false;
    int _shownThisRun = 0;
    int _current = -1;
    float _wait = 0;
    float _shownFor = 0;
    float _laneAtShow = 0;
};
