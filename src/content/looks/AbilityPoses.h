#pragma once

class PoseClipSet;

namespace content {

// The ability layer's moves (see AbilityMoves.h): upper-body poses played over the run.
void AddAbilityPoses(PoseClipSet& set);

} // namespace content
