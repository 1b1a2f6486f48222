#pragma once
#include <memory>

#include "content/Data.h"

namespace eng {
class AnimatorController;
class GameObject;
}

namespace content {

class PoseClipSet;

// Hero run bodies: the state machine every hero shares (flags "Run" and "Idle", triggers "Jump",
// "JumpUp", "Slide", "SittingSlide", the lane hop, the slide's pass-through events and the jump's
// landing) and a figure of primitives jointed at the hips, shoulders and neck, posed by the clips.
std::shared_ptr<const eng::AnimatorController> MakeHeroController();
void BuildHeroBody(eng::GameObject& root, const HeroData& hero, std::shared_ptr<const eng::AnimatorController> controller,
                   std::shared_ptr<const PoseClipSet> poses);

// The pursuer's figure and its "Shoot" state.
std::shared_ptr<const eng::AnimatorController> MakePursuerController();
void BuildPursuerBody(eng::GameObject& root, std::shared_ptr<const eng::AnimatorController> controller);

} // namespace content
