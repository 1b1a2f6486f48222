/*
 * Defines the hero's and the pursuer's animation state machines and builds their bodies from
 * primitives. BuildHeroFigure makes the bare figure, an animator on the root and limb pivots
 * handed to a PoseAnimator, and returns a rig of attachment points. BuildHeroBody calls it and
 * adds what a run needs: the player tag, the contact volume, the event component and a hidden
 * weapon in the right hand. The controllers are built separately and passed in, and both pass
 * through Checked before they are handed out.
 */
#include "content/looks/HeroBody.h"

#include <array>
#include <stdexcept>

#include "content/looks/BoosterPoses.h"
#include "content/looks/AbilityMoves.h"
#include "content/looks/HeroLooks.h"
#include "common/PoseAnimator.h"
#include "content/looks/Shapes.h"
#include "content/looks/Dimensions.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/Crc32.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "heroes/HideWeaponHero.h"
#include "run/AnimationVent.h"

namespace content {

namespace {

using eng::Primitive;

// Stops with an exception naming the controller and the problem as soon as a faulty one is built.
// A good one is returned as pointer to const, so its users cannot edit it.
std::shared_ptr<const eng::AnimatorController> Checked(std::shared_ptr<eng::AnimatorController> controller) {
    if (std::string problem = controller->Validate(); !problem.empty())
        throw std::logic_error("animator controller " + controller->Name() + ": " + problem);
    return controller;
}

} // namespace

std::shared_ptr<const eng::AnimatorController> MakeHeroController() {
    auto c = std::make_shared<eng::AnimatorController>("HeroRun");
    // The two flags start as Idle on and Run off, which matches the default state set below.
    c->AddBool("Run", false);
    c->AddBool("Idle", true);
    c->AddTrigger("Jump");
    c->AddTrigger("JumpUp");
    c->AddTrigger("Slide");
    c->AddTrigger("SittingSlide");

    // The hop state takes its name from the engine's constant, so code that looks the state up by
    // that constant finds it.
    const std::string hop(eng::LANE_HOP_STATE_NAME);
    c->AddState("Idle", 1.2f, true);
    // Leaving a slide any other way than through its end still closes the pass-through window.
    c->AddState("Run", 0.6f, true).AddEvent(0, "SlideOff");
    c->AddState(hop, 0.3f);
    // A jump can break into a slide from any point, so it closes the pass-through window at its
    // very start. JumpLanded comes shortly before the state ends and hands over to Run.
    c->AddState("JumpUp", 0.65f).AddEvent(0, "SlideOff").AddEvent(0.6f, "JumpLanded");
    // The window opens just after the slide begins and closes before it ends, so neither the first
    // nor the last moment of the move lets the hero through.
    c->AddState("Slide", 0.9f).AddEvent(0.05f, "SlideOn").AddEvent(0.8f, "SlideOff");
    c->AddState("SittingSlide", 0.6f);
    c->AddState("Death", 1.0f);
    c->Layer(0).SetDefaultState("Idle");

    // Starting to run needs both flags changed, Idle off and Run on. The way back looks at Idle
    // alone, so clearing Run by itself does not stop the run.
    c->AddTransition("Idle", "Run").WhenBool("Idle", false).WhenBool("Run", true);
    c->AddTransition("Run", "Idle").WhenBool("Idle", true);
    // A lane hop starts only from Run, while the three moves below can interrupt whatever state is
    // playing.
    c->AddTransition("Run", hop).WhenTrigger("Jump");
    c->AddTransition(std::string(eng::ANY_STATE), "JumpUp").WhenTrigger("JumpUp");
    c->AddTransition(std::string(eng::ANY_STATE), "Slide").WhenTrigger("Slide");
    c->AddTransition(std::string(eng::ANY_STATE), "SittingSlide").WhenTrigger("SittingSlide");
    // These moves play once and return to Run at their end. A new one needs an entry here too, or
    // nothing brings it back.
    for (const std::string& from : {hop, std::string("JumpUp"), std::string("Slide"), std::string("SittingSlide")})
        c->AddTransition(from, "Run").ExitTime(1);
    // Needs both the Idle flag and a finished state, so setting the flag early does not cut the
    // fall short. None of the transitions above leads into Death.
    c->AddTransition("Death", "Idle").WhenBool("Idle", true).ExitTime(1);

    // The ability moves play over the run on their own layer; its weight (set by the ability)
    // says how much of the run still shows through.
    eng::AnimatorLayer& ability = c->AddLayer("Ability");
    ability.AddState(std::string(ABILITY_IDLE_STATE), 1.0f, true);
    for (const AbilityMove& move : ABILITY_MOVES) {
        // The flag decides the kind of move: a flagged one loops for as long as its bool is on,
        // the other plays once on a trigger and goes back at its end. The same value serves as the
        // loop argument.
        ability.AddState(std::string(move.state), move.seconds, move.flag);
        if (move.flag) {
            c->AddBool(std::string(move.parameter), false);
            ability.AddTransition(std::string(ABILITY_IDLE_STATE), std::string(move.state)).WhenBool(std::string(move.parameter), true);
            ability.AddTransition(std::string(move.state), std::string(ABILITY_IDLE_STATE)).WhenBool(std::string(move.parameter), false);
        } else {
            c->AddTrigger(std::string(move.parameter));
            ability.AddTransition(std::string(eng::ANY_STATE), std::string(move.state)).WhenTrigger(std::string(move.parameter));
            ability.AddTransition(std::string(move.state), std::string(ABILITY_IDLE_STATE)).ExitTime(1);
        }
    }
    ability.SetDefaultState(ABILITY_IDLE_STATE);
    // Added before the check, so the booster states are validated with the rest.
    AddBoosterStates(*c);
    return Checked(c);
}

HeroRig BuildHeroFigure(eng::GameObject& root, const HeroLook& l, std::shared_ptr<const eng::AnimatorController> controller,
                        std::shared_ptr<const PoseClipSet> poses) {
    root.AddComponent<eng::Animator>(std::move(controller));
    // Each limb is an empty pivot at its joint holding its visible parts, so a pose turns it
    // about the hip, shoulder or neck. The legs hang from the torso's pivot at the hips, which
    // lets a pose sit or lay the whole figure down.
    HeroRig rig;
    eng::GameObject& model = Child(root, "Model");
    // The scale goes on the model and not on the root, so it leaves alone what BuildHeroBody puts
    // on the root, above all the contact volume.
    model.GetTransform().SetLocalScale(glm::vec3(l.scale));
    // Hip height equals leg length: the leg part is centred 0.36 below the pivot and 0.72 long, so
    // its lower end is at 0, the level of the root.
    eng::GameObject& torso = Child(model, "Torso", {0, 0.72f, 0});
    std::array<eng::Ref<eng::GameObject>, LIMB_COUNT> limbs;
    // Files a pivot under its Limb value and passes it straight through, so a limb can be created
    // and registered in one expression. A pivot made without it would not reach the PoseAnimator.
    auto limb = [&limbs](Limb which, eng::GameObject& pivot) -> eng::GameObject& {
        limbs[static_cast<std::size_t>(which)] = &pivot;
        return pivot;
    };
    limb(Limb::Torso, torso);
    Part(torso, "Chest", Primitive::Box, Rgb(l.shirt), {0, 0.28f, 0}, {0.44f, 0.56f, 0.25f});
    Part(torso, "Belt", Primitive::Box, Rgb(l.pants * 0.8f), {0, 0.02f, 0}, {0.45f, 0.08f, 0.26f});
    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        eng::GameObject& leg = limb(left ? Limb::LegL : Limb::LegR, Child(torso, left ? "LegL" : "LegR", {0.11f * side, 0, 0}));
        Part(leg, "Leg", Primitive::Box, Rgb(l.pants), {0, -0.36f, 0}, {0.16f, 0.72f, 0.18f});
        Part(leg, "Shoe", Primitive::Box, Rgb(l.shoes), {0, -0.67f, 0.04f}, {0.2f, 0.1f, 0.28f});
        eng::GameObject& arm = limb(left ? Limb::ArmL : Limb::ArmR, Child(torso, left ? "ArmL" : "ArmR", {0.29f * side, 0.53f, 0}));
        Part(arm, "Sleeve", Primitive::Box, Rgb(l.shirt), {0, -0.1f, 0}, {0.14f, 0.22f, 0.15f});
        Part(arm, "Arm", Primitive::Box, Rgb(l.skin), {0, -0.33f, 0}, {0.12f, 0.3f, 0.13f});
        // The arm ends 0.48 below the shoulder, so the hand point lies just past it. As a child of
        // the arm it follows the poses, and so does anything held there.
        if (!left) rig.rightHand = &Child(arm, "Hand", {0, -0.5f, 0.02f});
    }
    eng::GameObject& head = limb(Limb::Head, Child(torso, "Head", {0, 0.58f, 0}));
    rig.model = &model;
    rig.torso = &torso;
    rig.head = &head;
    // The chest's back is at z -0.125, so this point lies just behind its surface.
    rig.back = &Child(torso, "Back", {0, 0.33f, -0.13f});
    BuildHead(head, l);
    BuildHeadgear(head, l);
    // Takes the rig itself, so it has to come after the hand, head and back points are filled in.
    BuildProp(rig, l);
    PoseAnimator& poser = root.AddComponent<PoseAnimator>();
    poser.clips = std::move(poses);
    // A copy of the finished array, so it is taken only once all the pivots have been registered.
    poser.limbs = limbs;
    return rig;
}

HeroRig BuildHeroBody(eng::GameObject& root, const HeroData& hero, std::shared_ptr<const eng::AnimatorController> controller,
                      std::shared_ptr<const PoseClipSet> poses) {
    root.SetTag("Player");
    HeroRig rig = BuildHeroFigure(root, hero.look, std::move(controller), std::move(poses));
    root.AddComponent<AnimationVent>();
    // The contact volume moves with the body: up in a jump, down in a slide, across in a hop. It
    // keeps the common size whatever the figure's, so no hero is harder to steer than another.
    root.AddComponent<eng::BoxCollider>(glm::vec3(Dimensions::HERO_WIDTH, Dimensions::HERO_HEIGHT, Dimensions::HERO_WIDTH),
                                        glm::vec3(0, Dimensions::HERO_HEIGHT / 2, 0), true);
    // Needs the rig's right hand, so the figure has to be built first.
    eng::GameObject& weapon = Child(*rig.rightHand.Get(), "Weapon");
    Part(weapon, "Barrel", Primitive::Box, Rgb(0.3f, 0.9f, 1), {0, -0.02f, 0.16f}, {0.1f, 0.12f, 0.42f});
    Part(weapon, "Grip", Primitive::Box, Rgb(0.15f, 0.15f, 0.18f), {0, -0.1f, 0.02f}, {0.08f, 0.16f, 0.08f});
    weapon.SetActive(false);
    // The weapon stays inactive until something turns it on through this reference.
    root.AddComponent<HideWeaponHero>()._weapon = &weapon;
    return rig;
}

std::shared_ptr<const eng::AnimatorController> MakePursuerController() {
    auto c = std::make_shared<eng::AnimatorController>("PursuerRun");
    c->AddTrigger("Shoot");
    c->AddState("Run", 0.5f, true);
    c->AddState("Shoot", 0.6f);
    // Shooting can start from whatever state is playing, and running resumes when the shot has
    // played through.
    c->AddTransition(std::string(eng::ANY_STATE), "Shoot").WhenTrigger("Shoot");
    c->AddTransition("Shoot", "Run").ExitTime(1);
    return Checked(c);
}

// The animator sits on the Body child, not on the root, so the yaw below leaves the root's own
// rotation untouched. The parts hang directly from Body without joint pivots, unlike the hero's
// limbs.
void BuildPursuerBody(eng::GameObject& root, std::shared_ptr<const eng::AnimatorController> controller) {
    eng::GameObject& body = Child(root, "Body");
    // The pursuer faces the road ahead (world +x), like the hero.
    body.GetTransform().SetLocalEulerAngles({0, 90, 0});
    body.AddComponent<eng::Animator>(std::move(controller));
    const glm::vec4 uniform = Rgb(0.12f, 0.16f, 0.38f);
    const glm::vec4 skin = Rgb(0.55f, 0.8f, 0.5f);
    for (float side : {-1.0f, 1.0f}) {
        Part(body, side < 0 ? "LegL" : "LegR", Primitive::Box, uniform, {0.13f * side, 0.42f, 0}, {0.18f, 0.8f, 0.2f});
        // The -30 pitch brings the lower ends of the arms forward.
        Part(body, side < 0 ? "ArmL" : "ArmR", Primitive::Box, uniform, {0.34f * side, 1.2f, 0.1f}, {0.14f, 0.55f, 0.14f},
             {-30, 0, 0});
    }
    Part(body, "Torso", Primitive::Box, uniform, {0, 1.25f, 0}, {0.52f, 0.62f, 0.3f});
    Part(body, "Belt", Primitive::Box, Rgb(0.1f, 0.1f, 0.1f), {0, 0.94f, 0}, {0.54f, 0.08f, 0.32f});
    Part(body, "Head", Primitive::Sphere, skin, {0, 1.78f, 0}, glm::vec3(0.42f));
    Part(body, "Cap", Primitive::Cylinder, uniform, {0, 2.0f, 0.04f}, {0.44f, 0.1f, 0.5f});
    // The torso's front is at z 0.15 and the badge spans 0.15 to 0.17, so it lies on the surface.
    Part(body, "Badge", Primitive::Box, Rgb(0.95f, 0.8f, 0.2f), {0.12f, 1.4f, 0.16f}, {0.08f, 0.1f, 0.02f});
    // Shares its x of 0.34 with the right arm and sits in front of that arm's lower end, but it is
    // a child of the body, so moving the arm would not carry it along.
    Part(body, "Gun", Primitive::Box, Rgb(0.15f, 0.15f, 0.15f), {0.34f, 1.05f, 0.45f}, {0.08f, 0.12f, 0.3f});
}

} // namespace content
