#pragma once
#include "app/AutoplaySkill.h"

namespace app {

// Takes the revive offer in a share of the runs: looks at the offer for a moment, presses the
// video button and watches the video to the end. Of the offers it turns down it answers every
// second with "No, thanks" and lets the countdown run out on the others.
class AutoplayRevive : public AutoplaySkill {
public:
    explicit AutoplayRevive(float share) : _share(share) {}
    void Reset(Autoplay& bot) override;
    bool Act(Autoplay& bot, eng::World& world) override;

private:
    float _share;
    bool _decided = false;
    bool _take = false;
    int _wait = 0;
    int _presses = 0;
    bool _answerNo = false;
    int _declined = 0; // over the whole session: the two ways of turning it down take turns
};

} // namespace app
