#include "content/looks/BoosterPoses.h"

#include <string>

#include "common/PoseClip.h"
#include "platform/animation/AnimatorController.h"

namespace content {

namespace {

constexpr const char* RIDE = "ToiletRide";
constexpr const char* GUN = "GunRun";
constexpr const char* FLY = "Fly";

// Keys given for the left limb; the right one mirrors yaw and roll.
void Both(PoseClip& clip, Limb left, float time, glm::vec3 angles) {
    clip.Key(left, time, angles);
    clip.Key(left == Limb::ArmL ? Limb::ArmR : Limb::LegR, time, {angles.x, -angles.y, -angles.z});
}

void AddRide(PoseClipSet& set) {
    PoseClip& c = set.Add(RIDE, true);
    // Sat on the seat with the legs out in front and the hands on the rim, bobbing with the ride.
    c.Key(Limb::Torso, 0, {-6, 0, 0}, -0.12f).Key(Limb::Torso, 0.5f, {-3, 0, 0}, -0.08f).Key(Limb::Torso, 1, {-6, 0, 0}, -0.12f);
    Both(c, Limb::LegL, 0, {-84, 0, -6});
    Both(c, Limb::LegL, 0.5f, {-78, 0, -8});
    Both(c, Limb::LegL, 1, {-84, 0, -6});
    Both(c, Limb::ArmL, 0, {-20, 0, -28});
    Both(c, Limb::ArmL, 0.5f, {-26, 0, -32});
    Both(c, Limb::ArmL, 1, {-20, 0, -28});
    c.Key(Limb::Head, 0, {2, 10, 0}).Key(Limb::Head, 0.5f, {-4, -10, 0}).Key(Limb::Head, 1, {2, 10, 0});
}

void AddGunRun(PoseClipSet& set) {
    PoseClip& c = set.Add(GUN, true);
    // The run's stride with the right arm held straight out along the road, the left one swinging.
    const glm::vec3 legForward{-32, 0, 0}, legBack{30, 0, 0};
    c.Key(Limb::LegL, 0, legForward).Key(Limb::LegL, 0.5f, legBack).Key(Limb::LegL, 1, legForward);
    c.Key(Limb::LegR, 0, legBack).Key(Limb::LegR, 0.5f, legForward).Key(Limb::LegR, 1, legBack);
    c.Key(Limb::ArmL, 0, {35, 0, -6}).Key(Limb::ArmL, 0.5f, {-45, 0, -6}).Key(Limb::ArmL, 1, {35, 0, -6});
    c.Key(Limb::ArmR, 0, {-84, 0, 14}).Key(Limb::ArmR, 0.5f, {-80, 0, 14}).Key(Limb::ArmR, 1, {-84, 0, 14});
    c.Key(Limb::Torso, 0, {6, 0, 0}, -0.07f)
        .Key(Limb::Torso, 0.25f, {6, 0, 0}, 0.02f)
        .Key(Limb::Torso, 0.5f, {6, 0, 0}, -0.07f)
        .Key(Limb::Torso, 0.75f, {6, 0, 0}, 0.02f)
        .Key(Limb::Torso, 1, {6, 0, 0}, -0.07f);
    c.Key(Limb::Head, 0, {-4, 0, 0});
}

void AddFly(PoseClipSet& set) {
    PoseClip& c = set.Add(FLY, true);
    // Leaning far into the flight, legs trailing, arms swept back, the head up to see ahead.
    c.Key(Limb::Torso, 0, {62, 0, 0}, 0.1f).Key(Limb::Torso, 0.5f, {58, 0, 3}, 0.14f).Key(Limb::Torso, 1, {62, 0, 0}, 0.1f);
    c.Key(Limb::LegL, 0, {18, 0, -4}).Key(Limb::LegL, 0.5f, {8, 0, -4}).Key(Limb::LegL, 1, {18, 0, -4});
    c.Key(Limb::LegR, 0, {6, 0, 4}).Key(Limb::LegR, 0.5f, {16, 0, 4}).Key(Limb::LegR, 1, {6, 0, 4});
    Both(c, Limb::ArmL, 0, {40, 0, -14});
    Both(c, Limb::ArmL, 0.5f, {46, 0, -18});
    Both(c, Limb::ArmL, 1, {40, 0, -14});
    c.Key(Limb::Head, 0, {-48, 0, 0}).Key(Limb::Head, 0.5f, {-44, 0, 0}).Key(Limb::Head, 1, {-48, 0, 0});
}

} // namespace

void AddBoosterStates(eng::AnimatorController& c) {
    c.AddBool("Toilet", false);
    c.AddBool("Gun", false);
    c.AddBool("Fly", false);
    c.AddState(RIDE, 1.2f, true);
    c.AddState(GUN, 0.6f, true);
    c.AddState(FLY, 0.9f, true);
    // A flight outranks the ride, and both outrank the blaster's pose.
    c.AddTransition("Run", FLY).WhenBool("Fly", true);
    c.AddTransition("Run", RIDE).WhenBool("Toilet", true);
    c.AddTransition("Run", GUN).WhenBool("Gun", true);
    c.AddTransition(FLY, "Run").WhenBool("Fly", false);
    c.AddTransition(RIDE, "Run").WhenBool("Toilet", false);
    c.AddTransition(GUN, "Run").WhenBool("Gun", false);
    c.AddTransition(GUN, FLY).WhenBool("Fly", true);
    c.AddTransition(GUN, RIDE).WhenBool("Toilet", true);
}

void AddBoosterPoses(PoseClipSet& set) {
    AddRide(set);
    AddGunRun(set);
    AddFly(set);
}

} // namespace content
