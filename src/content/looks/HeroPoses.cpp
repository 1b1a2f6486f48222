#include "content/looks/HeroPoses.h"

#include "content/looks/AbilityPoses.h"

#include <string>

#include "content/looks/BoosterPoses.h"
#include "platform/animation/Crc32.h"

namespace content {

namespace {

// Angles as keyed for the left arm or leg, mirrored for the right: pitch is shared, yaw and roll
// turn the other way. Pitch below zero swings a hanging limb forward; roll below zero takes a
// left limb out to the side.
glm::vec3 Mirrored(glm::vec3 left) { return {left.x, -left.y, -left.z}; }

// One key of both arms (or legs) at once.
void Pair(PoseClip& clip, Limb left, float time, glm::vec3 leftAngles, glm::vec3 rightAngles) {
    clip.Key(left, time, leftAngles);
    clip.Key(left == Limb::ArmL ? Limb::ArmR : Limb::LegR, time, Mirrored(rightAngles));
}

void Symmetric(PoseClip& clip, Limb left, float time, glm::vec3 angles) { Pair(clip, left, time, angles, angles); }

constexpr float ARM_OUT = -6; // the arms' rest roll, hands clear of the hips

void AddRun(PoseClipSet& set) {
    PoseClip& c = set.Add("Run", true);
    // Each leg swings against the arm on its side; the other side mirrors it half a stride later.
    const glm::vec3 legForward{-32, 0, 0}, legBack{30, 0, 0};
    const glm::vec3 armForward{-45, 0, ARM_OUT}, armBack{35, 0, ARM_OUT};
    Pair(c, Limb::LegL, 0, legForward, legBack);
    Pair(c, Limb::LegL, 0.5f, legBack, legForward);
    Pair(c, Limb::LegL, 1, legForward, legBack);
    Pair(c, Limb::ArmL, 0, armBack, armForward);
    Pair(c, Limb::ArmL, 0.5f, armForward, armBack);
    Pair(c, Limb::ArmL, 1, armBack, armForward);
    // Straight legs spread at the ends of a stride: the hips dip there so the planted foot stays
    // on the road, and rise as the legs pass each other.
    c.Key(Limb::Torso, 0, {8, 0, 0}, -0.07f)
        .Key(Limb::Torso, 0.25f, {8, 0, 0}, 0.02f)
        .Key(Limb::Torso, 0.5f, {8, 0, 0}, -0.07f)
        .Key(Limb::Torso, 0.75f, {8, 0, 0}, 0.02f)
        .Key(Limb::Torso, 1, {8, 0, 0}, -0.07f);
    c.Key(Limb::Head, 0, {-6, 0, 0});
}

void AddLaneHop(PoseClipSet& set) {
    PoseClip& c = set.Add(eng::LANE_HOP_STATE_NAME, false);
    Symmetric(c, Limb::LegL, 0, {-10, 0, 0});
    Pair(c, Limb::LegL, 0.45f, {-45, 0, 0}, {-30, 0, 0});
    Symmetric(c, Limb::LegL, 1, {-10, 0, 0});
    Symmetric(c, Limb::ArmL, 0, {10, 0, ARM_OUT});
    Symmetric(c, Limb::ArmL, 0.45f, {-20, 0, -35});
    Symmetric(c, Limb::ArmL, 1, {10, 0, ARM_OUT});
    c.Key(Limb::Torso, 0, {8, 0, 0}).Key(Limb::Torso, 0.45f, {16, 0, 0}, 0.08f).Key(Limb::Torso, 1, {8, 0, 0});
    c.Key(Limb::Head, 0, {-6, 0, 0}).Key(Limb::Head, 0.45f, {-12, 0, 0}).Key(Limb::Head, 1, {-6, 0, 0});
}

void AddJumpUp(PoseClipSet& set) {
    PoseClip& c = set.Add("JumpUp", false);
    // A push off, knees up and arms thrown up through the flight, and a landing back into the run.
    Symmetric(c, Limb::LegL, 0, {12, 0, 0});
    Pair(c, Limb::LegL, 0.2f, {-70, 0, 0}, {-50, 0, 0});
    Pair(c, Limb::LegL, 0.6f, {-55, 0, 0}, {-40, 0, 0});
    Pair(c, Limb::LegL, 0.85f, {-15, 0, 0}, {-5, 0, 0});
    Pair(c, Limb::LegL, 1, {-25, 0, 0}, {20, 0, 0});
    Symmetric(c, Limb::ArmL, 0, {30, 0, ARM_OUT});
    Symmetric(c, Limb::ArmL, 0.2f, {-150, 0, -18});
    Symmetric(c, Limb::ArmL, 0.6f, {-135, 0, -25});
    Symmetric(c, Limb::ArmL, 0.85f, {-30, 0, -12});
    Pair(c, Limb::ArmL, 1, {25, 0, ARM_OUT}, {-35, 0, ARM_OUT});
    c.Key(Limb::Torso, 0, {16, 0, 0}, -0.05f)
        .Key(Limb::Torso, 0.2f, {-6, 0, 0}, 0.08f)
        .Key(Limb::Torso, 0.6f, {2, 0, 0}, 0.05f)
        .Key(Limb::Torso, 0.85f, {14, 0, 0}, -0.06f)
        .Key(Limb::Torso, 1, {8, 0, 0}, -0.04f);
    c.Key(Limb::Head, 0, {-10, 0, 0}).Key(Limb::Head, 0.2f, {-4, 0, 0}).Key(Limb::Head, 1, {-6, 0, 0});
}

void AddSlide(PoseClipSet& set) {
    PoseClip& c = set.Add("Slide", false);
    // Leaning far back with the legs out in front, the head up to watch the road; the body's own
    // drop under the bar is the mover's.
    const glm::vec3 lean{-55, 0, 0};
    c.Key(Limb::Torso, 0, {8, 0, 0})
        .Key(Limb::Torso, 0.15f, lean, -0.08f)
        .Key(Limb::Torso, 0.75f, lean, -0.08f)
        .Key(Limb::Torso, 1, {6, 0, 0});
    Symmetric(c, Limb::LegL, 0, {-10, 0, 0});
    Pair(c, Limb::LegL, 0.15f, {-28, 0, 0}, {-18, 0, 0});
    Pair(c, Limb::LegL, 0.75f, {-28, 0, 0}, {-18, 0, 0});
    Symmetric(c, Limb::LegL, 1, {-5, 0, 0});
    Symmetric(c, Limb::ArmL, 0, {10, 0, ARM_OUT});
    Symmetric(c, Limb::ArmL, 0.15f, {-50, 0, -35});
    Symmetric(c, Limb::ArmL, 0.75f, {-50, 0, -35});
    Symmetric(c, Limb::ArmL, 1, {10, 0, ARM_OUT});
    c.Key(Limb::Head, 0, {-6, 0, 0}).Key(Limb::Head, 0.15f, {35, 0, 0}).Key(Limb::Head, 0.75f, {35, 0, 0}).Key(Limb::Head, 1, {-6, 0, 0});
}

void AddSittingSlide(PoseClipSet& set) {
    PoseClip& c = set.Add("SittingSlide", false);
    // Sat down with the legs straight ahead and the hands on the knees.
    c.Key(Limb::Torso, 0, {8, 0, 0})
        .Key(Limb::Torso, 0.2f, {-8, 0, 0}, -0.32f)
        .Key(Limb::Torso, 0.8f, {-8, 0, 0}, -0.32f)
        .Key(Limb::Torso, 1, {6, 0, 0});
    Symmetric(c, Limb::LegL, 0, {-10, 0, 0});
    Symmetric(c, Limb::LegL, 0.2f, {-82, 0, -5});
    Symmetric(c, Limb::LegL, 0.8f, {-82, 0, -5});
    Symmetric(c, Limb::LegL, 1, {-5, 0, 0});
    Symmetric(c, Limb::ArmL, 0, {10, 0, ARM_OUT});
    Symmetric(c, Limb::ArmL, 0.2f, {-45, 0, -4});
    Symmetric(c, Limb::ArmL, 0.8f, {-45, 0, -4});
    Symmetric(c, Limb::ArmL, 1, {10, 0, ARM_OUT});
    c.Key(Limb::Head, 0, {-6, 0, 0}).Key(Limb::Head, 0.2f, {4, 0, 0}).Key(Limb::Head, 0.8f, {4, 0, 0}).Key(Limb::Head, 1, {-6, 0, 0});
}

void AddDeath(PoseClipSet& set) {
    PoseClip& c = set.Add("Death", false);
    // Thrown back with the arms flung up, down flat on the back with a small bounce, then still.
    c.Key(Limb::Torso, 0, {0, 0, 0})
        .Key(Limb::Torso, 0.2f, {-22, 0, 0}, 0.02f)
        .Key(Limb::Torso, 0.65f, {-94, 0, 0}, -0.56f)
        .Key(Limb::Torso, 0.8f, {-84, 0, 0}, -0.52f)
        .Key(Limb::Torso, 1, {-90, 0, 0}, -0.56f);
    Symmetric(c, Limb::LegL, 0, {0, 0, 0});
    Pair(c, Limb::LegL, 0.2f, {-25, 0, 0}, {-10, 0, 0});
    Pair(c, Limb::LegL, 0.65f, {4, 0, -6}, {-2, 0, -10});
    Pair(c, Limb::LegL, 1, {0, 0, -8}, {0, 0, -12});
    Symmetric(c, Limb::ArmL, 0, {0, 0, ARM_OUT});
    Symmetric(c, Limb::ArmL, 0.2f, {-130, 0, -30});
    Symmetric(c, Limb::ArmL, 0.65f, {-20, 0, -75});
    Symmetric(c, Limb::ArmL, 1, {-10, 0, -80});
    c.Key(Limb::Head, 0, {0, 0, 0}).Key(Limb::Head, 0.2f, {-20, 0, 0}).Key(Limb::Head, 0.65f, {6, 0, 0}).Key(Limb::Head, 1, {0, 25, 0});
}

void AddIdle(PoseClipSet& set) {
    PoseClip& c = set.Add("Idle", true);
    // Breathing: the chest lifts and settles, the arms drift out a little with it.
    c.Key(Limb::Torso, 0, {0, 0, 0}).Key(Limb::Torso, 0.5f, {-2, 0, 0}, 0.012f).Key(Limb::Torso, 1, {0, 0, 0});
    Symmetric(c, Limb::ArmL, 0, {0, 0, ARM_OUT + 1});
    Symmetric(c, Limb::ArmL, 0.5f, {-3, 0, ARM_OUT - 2});
    Symmetric(c, Limb::ArmL, 1, {0, 0, ARM_OUT + 1});
    c.Key(Limb::Head, 0, {0, 0, 0}).Key(Limb::Head, 0.5f, {-3, 0, 0}).Key(Limb::Head, 1, {0, 0, 0});
}

} // namespace

std::shared_ptr<const PoseClipSet> MakeHeroPoses() {
    auto set = std::make_shared<PoseClipSet>();
    AddIdle(*set);
    AddRun(*set);
    AddLaneHop(*set);
    AddJumpUp(*set);
    AddSlide(*set);
    AddSittingSlide(*set);
    AddDeath(*set);
    AddBoosterPoses(*set);
    AddAbilityPoses(*set);
    return set;
}

} // namespace content
