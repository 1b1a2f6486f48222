/*
 * Assembles a hero's ability: AttachAbility picks one builder by the hero's ability kind, and the
 * builder adds the ability component to the body, creates the child objects it needs and hands it
 * their addresses. The magnets, flames, beam and waves are returned switched off, so they wait for
 * the ability to turn them on. Timing overrides from the hero data are applied last, because they
 * need the component to exist.
 */
#include "content/AbilityRig.h"
#include "common/StateLooks.h"

#include <string>

#include "content/looks/AbilityEffects.h"
#include "content/looks/HeroBody.h"
#include "content/looks/HeroLooks.h"
#include "content/looks/Shapes.h"
#include "heroes/AbilityDestroyers.h"
#include "heroes/BlorfAbility.h"
#include "heroes/CameraWomanAbility.h"
#include "heroes/FlameAbilities.h"
#include "heroes/MoonTitanAbility.h"
#include "heroes/RoyalCameraAbility.h"
#include "heroes/SpeakerManAbility.h"
#include "heroes/TVManAbility.h"
#include "heroes/TVWomanAbility.h"
#include "heroes/TvLazer.h"
#include "heroes/TvManTitanAbility.h"
#include "heroes/VantuzManAbility.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderers.h"
#include "run/Magnit.h"

namespace content {

namespace {

using eng::Primitive;

// The body's local +z runs down the road, +x is the hero's right.
constexpr float HEAD_HEIGHT = 1.55f;

// Hands the object back after switching it off, so a builder can finish a volume and store its
// address in one expression.
eng::GameObject& Off(eng::GameObject& o) {
    o.SetActive(false);
    return o;
}

// The coin magnet: a sphere around the hero that sends coins to the body's own target point, so
// they reach the hero in whichever lane it runs.
eng::GameObject& Magnet(eng::GameObject& body, glm::vec3 colour) {
    // The target is a child of the body, not of the magnet, so switching the magnet off leaves it
    // active.
    eng::GameObject& target = Child(body, "MagnetTarget", {0, 1, 0});
    eng::GameObject& magnet = Child(body, "AbilityMagnet");
    magnet.AddComponent<eng::SphereCollider>(6.0f, glm::vec3(0, 1, 0), true);
    // Kinematic, so forces and gravity leave it alone and it follows the hero as a child of the
    // body.
    magnet.AddComponent<eng::Rigidbody>().SetKinematic(true);
    magnet.AddComponent<Magnit>().playerTransform = &target;
    // The discs are only the look. Their 3.2 and 3.4 are set apart from the trigger's 6, so
    // changing the reach does not change the drawing.
    WithMaterial(Part(magnet, "Field", Primitive::Cylinder, Rgb(colour, 0.18f), {0, 0.05f, 0}, {3.2f, 0.02f, 3.2f}), "seeThrough");
    WithMaterial(Part(magnet, "Ring", Primitive::Cylinder, Rgb(colour, 0.8f), {0, 0.06f, 0}, {3.4f, 0.01f, 3.4f}), "glow");
    return Off(magnet);
}

// A destroyer volume reaching `length` ahead of the hero, `width` across, with the flame drawn as
// tongues from the hands outwards: a white-hot core inside a wider, fainter sheath.
template <class D> eng::GameObject& AheadVolume(eng::GameObject& body, const char* name, float length, float width, glm::vec4 colour) {
    // The centre lies half a length past 0.6, so the box begins 0.6 ahead of the body whatever its
    // length: a length of 9 spans z 0.6 to 9.6.
    eng::GameObject& o = EffectVolume(body, name, {0, 0, 0}, {width, 2.4f, length}, {0, 1.1f, 0.6f + length / 2});
    o.AddComponent<D>();
    // The core colour goes 60 percent of the way to a pale yellow: orange (1, 0.5, 0.1) becomes
    // (1, 0.77, 0.46).
    const glm::vec3 hot = glm::mix(glm::vec3(colour), glm::vec3(1, 0.95f, 0.7f), 0.6f);
    for (int i = 0; i < 4; ++i) {
        // t goes from 0 at the hands to 1 at the tip, and makes each tongue wider, taller and
        // higher while the sheath fades from 0.75 to 0.6. With length 9 the sheaths are centred at
        // z 1.98, 4.23, 6.48 and 8.73.
        const float t = static_cast<float>(i) / 3.0f;
        const float z = 0.9f + length * (0.12f + 0.25f * static_cast<float>(i));
        WithMaterial(Part(o, "FlameSheath", Primitive::Sphere, glm::vec4(glm::vec3(colour), 0.75f - 0.15f * t), {0, 1.05f + 0.15f * t, z},
                          {width * (0.35f + 0.2f * t), 0.6f + 0.5f * t, length * 0.3f}),
                     "glow");
        WithMaterial(Part(o, "FlameCore" + std::to_string(i), Primitive::Sphere, glm::vec4(hot, 0.95f), {0, 1.05f + 0.12f * t, z - 0.2f},
                          {width * (0.15f + 0.1f * t), 0.3f + 0.25f * t, length * 0.22f}),
                     "glow");
    }
    return Off(o);
}

void RoyalCamera(eng::GameObject& body) { body.AddComponent<RoyalCameraAbility>().magnitTrigger = &Magnet(body, {0.8f, 0.4f, 1}); }

void SpeakerMan(eng::GameObject& body, const AbilityTemplates& t) {
    auto& a = body.AddComponent<SpeakerManAbility>();
    a.magnitTrigger = &Magnet(body, {0.35f, 0.9f, 1});
    // The template is stored by address, so it must stay alive for as long as the ability may
    // spawn from it.
    a.waveParticlePrefab = &t.wave;
    a.waveSpawnTransform = &Child(body, "WaveSpawn", {0, 0, 1.2f});
    eng::GameObject& fly = Child(body, "FlyEffect");
    // Each lower ring is wider and fainter: heights -0.1, -0.35 and -0.6, widths 1, 1.5 and 2,
    // alphas 0.6, 0.45 and 0.3.
    for (int i = 0; i < 3; ++i)
        WithMaterial(Part(fly, "SoundRing", Primitive::Cylinder, Rgb(0.35f, 0.9f, 1.0f, 0.6f - 0.15f * static_cast<float>(i)),
                          {0, -0.1f - 0.25f * static_cast<float>(i), 0},
                          glm::vec3(1.0f + 0.5f * static_cast<float>(i), 0.03f, 1.0f + 0.5f * static_cast<float>(i))),
                     "glow");
    a.flyEffect = &Off(fly);
    // Centred at z 6 and 14 long, the box runs from z -1 to 13, so it also takes in what is level
    // with the hero.
    eng::GameObject& wave = EffectVolume(body, "SoundWaveTrigger", {0, 0, 0}, {7, 3, 14}, {0, 1.2f, 6});
    wave.AddComponent<SoundWaveDestroyer>();
    WithMaterial(Part(wave, "Front", Primitive::Cylinder, Rgb(0.35f, 0.9f, 1.0f, 0.4f), {0, 1.2f, 4}, {5, 0.05f, 2.5f}, {90, 0, 0}), "glow");
    a.soundWaveTrigger = &Off(wave);
}

void TvMan(eng::GameObject& body) {
    auto& a = body.AddComponent<TVManAbility>();
    // The sweep swings the beam's yaw from 55 to 109 degrees; the mount turns that range to face
    // the road, so the beam sways across the lanes ahead.
    eng::GameObject& mount = Child(body, "GlowMount", {0, HEAD_HEIGHT, 0.2f});
    // Yaws of parent and child add up: with -82 here, the sweep's 55 to 109 becomes -27 to 27,
    // even on both sides of straight ahead.
    mount.GetTransform().SetLocalEulerAngles({0, -82, 0});
    eng::GameObject& glow = Child(mount, "TvGlow");
    glow.AddComponent<TvLazer>().speed = 30;
    glow.AddComponent<eng::Rigidbody>().SetKinematic(true);
    // The mount is at head height, so the box is lowered by 1: it reaches from 1.75 above the
    // body's origin to 0.65 below it, and low obstacles are hit as well as tall ones.
    glow.AddComponent<eng::BoxCollider>(glm::vec3(1.2f, 2.4f, 14), glm::vec3(0, -1.0f, 7.5f), true);
    auto& beam = glow.AddComponent<eng::LineBeam>();
    beam.localEnd = {0, 0, 15};
    beam.width = 0.45f;
    beam.color = {0.3f, 0.85f, 1.0f, 0.75f};
    auto& destroyer = glow.AddComponent<Glow>();
    destroyer.glowLight = &beam;
    a.glowObject = &Off(glow);
}

void TvManTitan(eng::GameObject& body, const AbilityTemplates& t) {
    auto& a = body.AddComponent<TvManTitanAbility>();
    a.magnitTrigger = &Magnet(body, {0.4f, 1.0f, 0.9f});
    a.tvPrefab = &t.television;
}

// One transition each way follows the TvActivate bool, so setting the bool is enough to open or
// close the shield.
std::shared_ptr<const eng::AnimatorController> ShieldController() {
    auto c = std::make_shared<eng::AnimatorController>("TvShield");
    c->AddBool("TvActivate", false);
    c->AddState("Closed", 0.3f, true);
    c->AddState("Open", 0.3f, true);
    c->AddTransition("Closed", "Open").WhenBool("TvActivate", true);
    c->AddTransition("Open", "Closed").WhenBool("TvActivate", false);
    return c;
}

void TvWoman(eng::GameObject& body, const HeroRig& rig, glm::vec3 accent) {
    auto& a = body.AddComponent<TVWomanAbility>();
    // The television is searched for by name under the back part. If the rig has no back or the
    // back has no such child, tvObject keeps its default.
    if (eng::Transform* tv = rig.back ? rig.back.Get()->GetTransform().Find(TV_PROP) : nullptr) a.tvObject = &tv->GetGameObject();
    // The television off her back, grown into a screen all round her.
    eng::GameObject& shield = Child(body, "TvShield", {0, 0.95f, 0});
    // Built on the first call and shared by the shields of later bodies.
    static const auto controller = ShieldController();
    a.tvAnimator = &shield.AddComponent<eng::Animator>(controller);
    auto& scaler = shield.AddComponent<ScaleByState>();
    // The keys are hashes of the state names in ShieldController, so a state renamed there must be
    // renamed here too.
    scaler.scales = {{eng::Animator::StringToHash("Closed"), 0.2f}, {eng::Animator::StringToHash("Open"), 1}};
    // Equals the Closed entry above, so the shield begins at the size that state gives it.
    shield.GetTransform().SetLocalScale(glm::vec3(0.2f));
    WithMaterial(Part(shield, "ShieldScreen", Primitive::Sphere, Rgb(accent, 0.3f), {0, 0, 0}, {1.3f, 2.1f, 1.3f}), "seeThrough");
    // Rings round the screen, as the television's casing.
    for (float y : {-0.9f, 0.0f, 0.95f})
        WithMaterial(Part(shield, "ShieldRing", Primitive::Cylinder, Rgb(accent * 0.8f), {0, y, 0}, {1.36f, 0.04f, 1.36f}), "glow");
    Off(shield);
    eng::GameObject& burst = EffectVolume(body, "WomanDestroyer", {0, 0, 0}, {5, 3, 8}, {0, 1.2f, 3});
    burst.AddComponent<WomanDestroyer>();
    WithMaterial(Part(burst, "Burst", Primitive::Sphere, Rgb(accent, 0.55f), {0, 1.0f, 1.5f}, {3.5f, 2.5f, 4}), "glow");
    a.womanDestroyer = &Off(burst);
}

void VantuzMan(eng::GameObject& body, const AbilityTemplates& t) {
    auto& a = body.AddComponent<VantuzManAbility>();
    a.faultPrefab = &t.fault;
    a.faulTransform = &Child(body, "FaultPoint", {0, 0, 7});
}

// A is the ability to add and must have magnitTrigger and flameTrigger members. The flame's colour
// and the magnet's field colour are separate arguments.
template <class A> void Flame(eng::GameObject& body, float length, glm::vec4 colour, glm::vec3 field) {
    auto& a = body.AddComponent<A>();
    a.magnitTrigger = &Magnet(body, field);
    a.flameTrigger = &AheadVolume<ObjectDestroyer>(body, "FlameTrigger", length, 2.0f, colour);
}

void CameraWoman(eng::GameObject& body, const AbilityTemplates& t) {
    auto& a = body.AddComponent<CameraWomanAbility>();
    a.knifePrefab = &t.knife;
    a.throwPoint = &Child(body, "ThrowPoint", {0.25f, 1.2f, 0.7f});
}

void MoonTitan(eng::GameObject& body) {
    auto& a = body.AddComponent<MoonTitanAbility>();
    // Uses the box already on the body, so the body's collider has to be added before
    // AttachAbility is called.
    a._collider = body.GetComponent<eng::BoxCollider>();
    a.material = "seeThrough";
}

void Blorf(eng::GameObject& body) {
    auto& a = body.AddComponent<BlorfAbility>();
    // The box runs from z 1 to 27, and the four pulses at z 3, 8.5, 14 and 19.5 mark its length,
    // each fainter than the one before.
    eng::GameObject& wave = EffectVolume(body, "BlorfWave", {0, 0, 0}, {7, 4, 26}, {0, 1.5f, 14});
    wave.AddComponent<BlorfWave>();
    for (int i = 0; i < 4; ++i)
        WithMaterial(Part(wave, "Pulse", Primitive::Cylinder, Rgb(0.8f, 1.0f, 0.0f, 0.45f - 0.08f * static_cast<float>(i)),
                     {0, 0.05f, 3.0f + 5.5f * static_cast<float>(i)}, {6.5f, 0.02f, 2.0f}), "glow");
    a.BlorfObject = &Off(wave);
}

} // namespace

void AttachAbility(eng::GameObject& body, const HeroRig& rig, const HeroData& hero, const AbilityTemplates& templates) {
    switch (hero.ability) {
    case AbilityKind::None: break;
    case AbilityKind::RoyalCamera: RoyalCamera(body); break;
    case AbilityKind::SpeakerMan: SpeakerMan(body, templates); break;
    case AbilityKind::TVMan: TvMan(body); break;
    case AbilityKind::TvManTitan: TvManTitan(body, templates); break;
    case AbilityKind::TVWoman: TvWoman(body, rig, hero.look.accent); break;
    case AbilityKind::VantuzMan: VantuzMan(body, templates); break;
    case AbilityKind::CameraManTitan:
        Flame<CameraManTitanAbility>(body, 9, {1.0f, 0.5f, 0.1f, 0.7f}, {1.0f, 0.6f, 0.2f});
        break;
    case AbilityKind::CameraWoman: CameraWoman(body, templates); break;
    case AbilityKind::Iron: Flame<IronAbility>(body, 6, {0.6f, 0.95f, 1.0f, 0.7f}, {0.6f, 0.95f, 1.0f}); break;
    case AbilityKind::MoonTitan: MoonTitan(body); break;
    case AbilityKind::Blorf: Blorf(body); break;
    }
    // The lookup by base class finds whichever subclass the switch added. A body without an
    // ability skips the times.
    if (Ability* ability = body.GetComponent<Ability>()) {
        const AbilityTimes& t = hero.abilityTimes;
        // Each time is optional: an empty one leaves the value the ability class set for itself.
        if (t.cooldownInterval) ability->cooldownInterval = *t.cooldownInterval;
        if (t.coldownSuperAbilityInterval) ability->coldownSuperAbilityInterval = *t.coldownSuperAbilityInterval;
        if (t.executionTime) ability->executionTime = *t.executionTime;
        if (t.executionSuperAbilityTime) ability->executionSuperAbilityTime = *t.executionSuperAbilityTime;
    }
}

} // namespace content
