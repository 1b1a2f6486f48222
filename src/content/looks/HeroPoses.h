#pragma once
#include <memory>

#include "common/PoseClip.h"

namespace content {

// The hero's motion for every state of the hero controller: the run cycle, the lane hop's tuck,
// the jump, both slides, the fall on death and the idle breathing.
std::shared_ptr<const PoseClipSet> MakeHeroPoses();

} // namespace content
