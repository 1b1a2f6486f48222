#pragma once

namespace eng {
class AnimatorController;
}

class PoseClipSet;

namespace content {

// The hero's booster states: riding the toilet ("Toilet"), running with the blaster held out
// ("Gun") and flying with the jetpack ("Fly"), each entered from the run while its flag is set
// and left when it clears.
void AddBoosterStates(eng::AnimatorController& controller);
void AddBoosterPoses(PoseClipSet& set);

} // namespace content
