#pragma once

#include "content/data/HeroData.h"

namespace eng {
class GameObject;
}

namespace content {

// A toilet skin from primitives, its seat at about 0.5 above the root: the same model serves the
// menu stage and the toilet ride.
void BuildToiletSkin(eng::GameObject& root, const ToiletLook& look);

} // namespace content
