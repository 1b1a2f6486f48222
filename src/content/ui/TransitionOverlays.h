#pragma once
#include <vector>

#include "platform/core/Prefab.h"

namespace content {

// The three overlay templates the transition handler picks from.
std::vector<eng::Prefab> MakeTransitionOverlays();

} // namespace content
