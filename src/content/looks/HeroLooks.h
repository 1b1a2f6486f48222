#pragma once

#include "content/data/HeroData.h"

namespace eng {
class GameObject;
}

namespace content {

struct HeroRig;

// The parts that tell the heroes apart, hung on a built figure: what sits on the shoulders (a
// face, a camera, a television, a speaker, a moon or an alien head), what is worn on it, and
// what the hero carries. The head pivot's origin is the neck; the figure faces local +z.
void BuildHead(eng::GameObject& head, const HeroLook& look);
// How high the head reaches above the neck, for what sits on top of it.
float HeadTop(HeroHead head);
void BuildHeadgear(eng::GameObject& head, const HeroLook& look);
void BuildProp(const HeroRig& rig, const HeroLook& look);

// The name of the small television a hero carries on the back (prop "tv").
inline constexpr const char* TV_PROP = "TvProp";

} // namespace content
