#pragma once
#include <memory>

#include "content/data/Data.h"
#include "platform/core/Registry.h"

namespace eng {
class AnimatorController;
class GameObject;
}

class PoseClipSet;

namespace content {

// Hero run bodies: the state machine every hero shares (flags "Run" and "Idle", triggers "Jump",
// "JumpUp", "Slide", "SittingSlide", the lane hop, the slide's pass-through events and the jump's
// landing) with an "Ability" layer over it for the heroes' ability moves, and a figure of
// primitives jointed at the hips, shoulders and neck, posed by the clips.
std::shared_ptr<const eng::AnimatorController> MakeHeroController();

// The ability layer's index, and the animation parameters the abilities set on it.
inline constexpr int ABILITY_LAYER = 1;

// The joints and anchors of a built figure, for the props and effects hung on it.
struct HeroRig {
    eng::Ref<eng::GameObject> model;
    eng::Ref<eng::GameObject> torso;
    eng::Ref<eng::GameObject> head;
    eng::Ref<eng::GameObject> rightHand; // at the right hand, for what it holds
    eng::Ref<eng::GameObject> back;      // behind the chest, for what it carries
};

// The figure alone (menu stage and run alike): limbs, head, headgear and props of the look, an
// Animator on `root` and the PoseAnimator that poses it.
HeroRig BuildHeroFigure(eng::GameObject& root, const HeroLook& look, std::shared_ptr<const eng::AnimatorController> controller,
                        std::shared_ptr<const PoseClipSet> poses);

// The run body: the figure plus the contact volume, the animation events' receiver and the
// blaster in the hand (shown while the booster is on).
HeroRig BuildHeroBody(eng::GameObject& root, const HeroData& hero, std::shared_ptr<const eng::AnimatorController> controller,
                      std::shared_ptr<const PoseClipSet> poses);

// The pursuer's figure and its "Shoot" state.
std::shared_ptr<const eng::AnimatorController> MakePursuerController();
void BuildPursuerBody(eng::GameObject& root, std::shared_ptr<const eng::AnimatorController> controller);

} // namespace content
