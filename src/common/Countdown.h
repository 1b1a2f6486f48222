#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Registry.h"

namespace eng {
class Label;
}

// A countdown timer: started from a duration set in hours, minutes and seconds,
// it lowers the remaining time by the frame time (game time) and shows it as "hh:mm:ss" like every
// countdown label of the game (whole days are not shown). At 0.02 s
// or less it rests at 0, stops, raises Ended and hides its object. The remaining time may be
// read and written at any moment, running or not.
class Countdown : public eng::Component {
public:
    static constexpr double END_THRESHOLD = 0.02;

    int hours = 0;
    int minutes = 0;
    int seconds = 30;
    double remainingTime = 0;
    eng::Ref<eng::Label> display;
    eng::Event<> Ended;

    // Counts down from the configured duration.
    void StartTimer();
    void StopTimer() { _running = false; }
    bool IsRunning() const { return _running; }
    double Duration() const { return hours * 3600.0 + minutes * 60.0 + seconds; }

    void Update() override;

private:
    void Show();

    bool _running = false;
    // The second last written and the label it went to: the text changes once a second, not every frame.
    std::int64_t _shownSeconds = -1;
    const eng::Label* _shownOn = nullptr;
};
