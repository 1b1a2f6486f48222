/*
 * Drives a headless World from test code. The constructor builds the services, adjusts them and
 * hands them to the world; later the accessors reach them again through checked casts. The running
 * and input helpers go through Frame, which steps the world and then arranges the UI, so queued
 * input takes effect only when a frame runs. The UI helpers look an object up by name, act on its
 * component directly and leave the reason for a failure in _lastError.
 */
#include "platform/testing/TestWorld.h"

#include <cmath>
#include <stdexcept>

#include "platform/services/Ads.h"
#include "platform/services/Audio.h"
#include "platform/services/Clock.h"
#include "platform/services/Device.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/Random.h"
#include "platform/services/ScriptedAdsSdk.h"
#include "platform/services/Services.h"
#include "platform/services/Tally.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"

namespace eng {

namespace {

// Casts a service to the concrete type a test needs. A null service or one of another type throws
// and names what is missing, so a wrong setup shows at the first access instead of as a bad
// reference.
template <class T, class Base> T& Headless(const std::unique_ptr<Base>& service, const char* what) {
    T* typed = dynamic_cast<T*>(service.get());
    if (!typed) throw std::logic_error(std::string("TestWorld: the headless services have no ") + what);
    return *typed;
}

glm::vec2 DirectionOf(SwipeDirection d) {
    switch (d) {
    case SwipeDirection::Left: return {-1, 0};
    case SwipeDirection::Right: return {1, 0};
    case SwipeDirection::Up: return {0, 1};
    case SwipeDirection::Down: return {0, -1};
    }
    return {0, 0};
}

// Whole frames of 1/60 s, rounded up; the slack keeps an exact multiple from gaining a frame.
int FramesIn(double seconds) {
    // 0.11 s is 6.6 frames and gives 7. For 0.1 s the division may land a hair above 6; taking off
    // 1e-6 keeps it at 6.
    return static_cast<int>(std::ceil(seconds / TestWorld::FRAME - 1e-6));
}

} // namespace

TestWorld::TestWorld() : TestWorld(Options{}) {}

TestWorld::TestWorld(Options options) {
    std::unique_ptr<Services> services = Services::MakeHeadless(options.seed);
    // The services are adjusted while they are still owned here; the move below hands them to the
    // world.
    Headless<FixedClock>(services->clock, "fixed clock").Set(options.unixTime);
    if (!options.localeDirectory.empty())
        services->localization = std::make_unique<Localization>(options.localeDirectory);
    _world = std::make_unique<World>(std::move(services));
    // Comes last because the callback needs the finished world. It may be left empty.
    if (options.registerScenes) options.registerScenes(*_world);
}

TestWorld::~TestWorld() = default;

MemoryStore& TestWorld::Store() { return Headless<MemoryStore>(_world->GetServices().store, "memory store"); }
FixedClock& TestWorld::Clock() { return Headless<FixedClock>(_world->GetServices().clock, "fixed clock"); }
RecordingAudio& TestWorld::Audio() { return Headless<RecordingAudio>(_world->GetServices().audio, "recording audio"); }
ScriptedAdsSdk& TestWorld::Ads() { return Headless<ScriptedAdsSdk>(_world->GetServices().ads, "scripted ads SDK"); }
Log& TestWorld::GetLog() { return Headless<Log>(_world->GetServices().log, "log"); }
Device& TestWorld::GetDevice() { return Headless<Device>(_world->GetServices().device, "device"); }
Tally& TestWorld::Counts() { return Headless<Tally>(_world->GetServices().tally, "tally"); }
Localization& TestWorld::GetLocalization() {
    return Headless<Localization>(_world->GetServices().localization, "localization");
}

void TestWorld::Frame(double dt) {
    _world->Step(dt);
    // Layouts are arranged after the step, so a test that reads positions sees the effect of what
    // the frame changed.
    _world->Ui().ArrangeLayouts();
}

void TestWorld::LoadScene(std::string_view name) {
    _world->LoadSceneNow(name);
    // The extra frame means the scene has already been stepped once when the caller gets control
    // back.
    Frame(FRAME);
}

void TestWorld::RunFrames(int n, double dt) {
    for (int i = 0; i < n; ++i) Frame(dt);
}

void TestWorld::RunSeconds(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool TestWorld::RunFixedSteps(int n) {
    // A negative n counts as 0, which returns true without running a frame.
    const std::uint64_t target = _world->FixedStepCount() + static_cast<std::uint64_t>(std::max(0, n));
    int stalled = 0;
    while (_world->FixedStepCount() < target) {
        const std::uint64_t before = _world->FixedStepCount();
        Frame(FRAME);
        // Counts frames in a row without a physics step; a single step sets it back to 0. One
        // frame may run several steps, so the count can end above the target.
        stalled = _world->FixedStepCount() == before ? stalled + 1 : 0;
        if (stalled >= MAX_STALLED_FRAMES) return false;
    }
    return true;
}

bool TestWorld::RunUntil(const std::function<bool()>& pred, double maxSeconds) {
    // With maxSeconds at 0 this is the only check, and no frame runs.
    if (pred()) return true;
    const int frames = FramesIn(maxSeconds);
    for (int i = 0; i < frames; ++i) {
        Frame(FRAME);
        if (pred()) return true;
    }
    return false;
}

glm::vec2 TestWorld::ScreenCentre() {
    const Device& d = GetDevice();
    return {d.ScreenWidth() * 0.5f, d.ScreenHeight() * 0.5f};
}

void TestWorld::PointerDown(glm::vec2 p) { _world->GetInput().QueuePointerDown(p); }
void TestWorld::PointerMove(glm::vec2 p) { _world->GetInput().QueuePointerMove(p); }
void TestWorld::PointerUp(glm::vec2 p) { _world->GetInput().QueuePointerUp(p); }

void TestWorld::Tap(glm::vec2 p) {
    PointerDown(p);
    // The frame between down and up lets the world see the press before the release is queued.
    Frame(FRAME);
    PointerUp(p);
    Frame(FRAME);
}

void TestWorld::Swipe(SwipeDirection direction, float lengthPx, std::optional<glm::vec2> start, int frames) {
    const glm::vec2 from = start ? *start : ScreenCentre();
    const glm::vec2 to = from + DirectionOf(direction) * lengthPx;
    // At least one move, which also keeps the division below from dividing by zero.
    frames = std::max(1, frames);
    PointerDown(from);
    Frame(FRAME);
    for (int i = 1; i <= frames; ++i) {
        // Each position is worked out from the start point, so rounding does not add up. A 100 px
        // swipe over 4 frames moves to 25, 50, 75 and 100 px.
        PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        Frame(FRAME);
    }
    PointerUp(to);
    Frame(FRAME);
}

void TestWorld::PressKey(Key key) {
    _world->GetInput().QueueKeyDown(key);
    Frame(FRAME);
    _world->GetInput().QueueKeyUp(key);
    Frame(FRAME);
}

// The first active match in visiting order wins. The first inactive one is remembered as a
// fallback and returned only when no active object has the name.
GameObject* TestWorld::Find(std::string_view name) const {
    GameObject* inactive = nullptr;
    GameObject* active = nullptr;
    _world->ForEachObject([&](GameObject& o) {
        if (active || o.Name() != name) return;
        if (o.ActiveInHierarchy()) active = &o;
        else if (!inactive) inactive = &o;
    });
    return active ? active : inactive;
}

// The result is always false, so a caller can record the message and return in one statement.
bool TestWorld::Fail(std::string message) {
    _lastError = std::move(message);
    return false;
}

// Looks at the object's own switch first, then walks up to the nearest parent that is switched off
// itself. For A > B > C with only A off, C is reported as inactive because of A. The text is never
// empty for an inactive object, which the callers use as their test.
std::string TestWorld::InactiveReason(const GameObject& o) {
    if (o.ActiveInHierarchy()) return "";
    if (!o.ActiveSelf()) return "'" + o.Name() + "' is inactive";
    for (const Transform* t = o.GetTransform().Parent(); t; t = t->Parent())
        if (!t->GetGameObject().ActiveSelf())
            return "'" + o.Name() + "' is inactive because its parent '" + t->GetGameObject().Name() + "' is";
    return "'" + o.Name() + "' is inactive";
}

bool TestWorld::PressButton(std::string_view name) {
    // Cleared first, so an error from an earlier call cannot be taken for one of this call.
    _lastError.clear();
    GameObject* o = Find(name);
    if (!o) return Fail("PressButton: no object named '" + std::string(name) + "'");
    Button* button = o->GetComponent<Button>();
    if (!button) return Fail("PressButton: '" + std::string(name) + "' has no Button");
    // The checks run from the outside in, object, component, activity, then the component's own
    // switches, so the message names the first obstacle.
    if (std::string why = InactiveReason(*o); !why.empty()) return Fail("PressButton: " + why);
    if (!button->Enabled()) return Fail("PressButton: the Button of '" + std::string(name) + "' is disabled");
    if (!button->interactable) return Fail("PressButton: '" + std::string(name) + "' is not interactable");
    // Fail runs only when Click returns false, so a successful press leaves _lastError empty.
    return button->Click() || Fail("PressButton: '" + std::string(name) + "' did not click");
}

bool TestWorld::TypeInto(std::string_view name, std::string_view text) {
    _lastError.clear();
    GameObject* o = Find(name);
    if (!o) return Fail("TypeInto: no object named '" + std::string(name) + "'");
    InputField* field = o->GetComponent<InputField>();
    if (!field) return Fail("TypeInto: '" + std::string(name) + "' has no InputField");
    // Find also returns inactive objects, so activity has to be checked here before the field is
    // touched.
    if (std::string why = InactiveReason(*o); !why.empty()) return Fail("TypeInto: " + why);
    if (!field->Enabled()) return Fail("TypeInto: the InputField of '" + std::string(name) + "' is disabled");
    if (!field->interactable) return Fail("TypeInto: '" + std::string(name) + "' is not interactable");
    field->Focus();
    field->AppendText(text);
    field->EndEdit();
    return true;
}

std::string TestWorld::LabelText(std::string_view name) {
    _lastError.clear();
    GameObject* o = Find(name);
    if (!o) {
        Fail("LabelText: no object named '" + std::string(name) + "'");
        return {};
    }
    // A button's caption usually sits on a child, so the object's own label first, then its
    // children's, inactive ones included.
    if (Label* l = o->GetComponentInChildren<Label>(true)) return l->Text();
    Fail("LabelText: '" + std::string(name) + "' has no Label on it or below it");
    return {};
}

} // namespace eng
