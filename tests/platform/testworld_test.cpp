/*
 * Tests the TestWorld driver that other tests use to play through a world without a screen.
 * Gestures and key presses are checked through PointerRecorder, a component that notes the input
 * state in each Update, so the tests see what a game script would see. The rest covers pressing
 * buttons, finding objects, typing and reading labels by name, where a failure returns false, null
 * or an empty string, with the reason for several of them in LastError. The last tests check how
 * many frames or fixed steps the time helpers run, and that options reach the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/Clock.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Widgets.h"

namespace {

using glm::vec2;

// What the game reads from the pointer, frame by frame.
struct PointerSample {
    // down and up are true for one frame each, at the press and at the release. held is already
    // true in the press frame and false again in the release frame.
    bool down, held, up;
    vec2 position;
};

class PointerRecorder : public eng::Component {
public:
    // One entry is added here and to the two key lists per Update, so after the fixture clears
    // them an index is the number of frames since then.
    std::vector<PointerSample> samples;
    std::vector<bool> spaceDown, spaceHeld;
    void Update() override {
        const eng::Input& in = eng::Input::Current();
        samples.push_back({in.GetMouseButtonDown(0), in.GetMouseButton(0), in.GetMouseButtonUp(0), in.MousePosition()});
        spaceDown.push_back(in.GetKeyDown(eng::Key::Space));
        spaceHeld.push_back(in.GetKey(eng::Key::Space));
    }
};

struct TestWorldFixture : ::testing::Test {
    eng::TestWorld tw;
    // Initialised by a call that already uses tw, so tw has to be declared first.
    PointerRecorder& recorder = MakeRecorder();
    PointerRecorder& MakeRecorder() {
        auto& r = tw.GetWorld().CreateObject("Recorder").AddComponent<PointerRecorder>();
        tw.RunFrames(1); // Start, and one empty sample
        // Drops the start-up sample, so that index 0 is the first frame a test runs itself.
        r.samples.clear();
        r.spaceDown.clear();
        r.spaceHeld.clear();
        return r;
    }
};

struct SwipeCase {
    const char* name;
    eng::SwipeDirection direction;
    // Where the pointer must finish: 200 units from the start at (540, 960). y grows upwards, so
    // Up ends at 1160.
    vec2 end;
};
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

class SwipeSequence : public TestWorldFixture, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeSequence, GoesDownHeldTravellingThenUp) {
    const vec2 start{540, 960};
    tw.Swipe(GetParam().direction, 200, start, 4);
    const auto& s = recorder.samples;
    // One press frame, four travelling frames and one release frame.
    ASSERT_EQ(s.size(), 6u);
    EXPECT_TRUE(s[0].down);
    EXPECT_TRUE(s[0].held);
    EXPECT_EQ(s[0].position, start);
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_FALSE(s[i].down) << "frame " << i;
        EXPECT_TRUE(s[i].held) << "frame " << i;
        const float travelled = glm::length(s[i].position - start);
        // 200 units over 4 frames is 50 a frame, so the distances are 50, 100, 150 and 200. The
        // tolerance allows for rounding in the length.
        EXPECT_NEAR(travelled, 50.0f * static_cast<float>(i), 1e-3f) << "frame " << i;
    }
    // Compared exactly: the last travelling frame must land on the end point, and the release
    // repeats it without further movement.
    EXPECT_EQ(s[4].position, GetParam().end);
    EXPECT_TRUE(s[5].up);
    EXPECT_FALSE(s[5].held);
    EXPECT_EQ(s[5].position, GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(TestWorld, SwipeSequence,
                         ::testing::Values(SwipeCase{"Left", eng::SwipeDirection::Left, {340, 960}},
                                           SwipeCase{"Right", eng::SwipeDirection::Right, {740, 960}},
                                           SwipeCase{"Up", eng::SwipeDirection::Up, {540, 1160}},
                                           SwipeCase{"Down", eng::SwipeDirection::Down, {540, 760}}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(TestWorldFixture, TapPressesTheCentreForOneFrameAndKeysLastAFrame) {
    tw.Tap();
    ASSERT_EQ(recorder.samples.size(), 2u);
    EXPECT_TRUE(recorder.samples[0].down);
    EXPECT_EQ(recorder.samples[0].position, vec2(540, 960));
    EXPECT_TRUE(recorder.samples[1].up);
    EXPECT_FALSE(recorder.samples[1].held);

    tw.PressKey(eng::Key::Space);
    // The lists also cover the two frames of the tap. The key is down in the third frame and
    // released in the fourth, which shows that PressKey runs two frames as well.
    EXPECT_EQ(recorder.spaceDown, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(recorder.spaceHeld, (std::vector<bool>{false, false, true, false}));
}

struct ButtonErrorCase {
    const char* name;
    const char* target;
    // Puts the panel or button into the state under test. It is a plain function pointer, so the
    // lambdas in the table cannot capture anything.
    void (*setup)(eng::GameObject& panel, eng::Button& button);
    const char* message; // empty: the press succeeds
};
void PrintTo(const ButtonErrorCase& c, std::ostream* os) { *os << c.name; }

class PressButtonByName : public TestWorldFixture, public ::testing::WithParamInterface<ButtonErrorCase> {};

TEST_P(PressButtonByName, ClicksOrExplainsWhy) {
    eng::GameObject& panel = tw.GetWorld().CreateObject("Panel");
    eng::GameObject& o = tw.GetWorld().CreateObject("Buy", &panel.GetTransform());
    auto& button = o.AddComponent<eng::Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    // A sibling of the button that has no Button component, for the case that names the wrong
    // object.
    tw.GetWorld().CreateObject("Price", &panel.GetTransform());
    // Runs after the objects are built and before the press, so the press meets the changed state.
    GetParam().setup(panel, button);

    const bool pressed = tw.PressButton(GetParam().target);
    // An empty message stands for success, and the checks below all follow from it: the return
    // value, one click or none, and whether LastError is empty.
    const std::string expected = GetParam().message;
    EXPECT_EQ(pressed, expected.empty());
    EXPECT_EQ(clicks, expected.empty() ? 1 : 0);
    if (expected.empty()) EXPECT_EQ(tw.LastError(), "");
    else EXPECT_NE(tw.LastError().find(expected), std::string::npos) << tw.LastError();
}

INSTANTIATE_TEST_SUITE_P(
    TestWorld, PressButtonByName,
    ::testing::Values(
        ButtonErrorCase{"Clicks", "Buy", [](eng::GameObject&, eng::Button&) {}, ""},
        ButtonErrorCase{"NoSuchObject", "Sell", [](eng::GameObject&, eng::Button&) {}, "no object named 'Sell'"},
        ButtonErrorCase{"NotAButton", "Price", [](eng::GameObject&, eng::Button&) {}, "'Price' has no Button"},
        ButtonErrorCase{"ParentInactive", "Buy", [](eng::GameObject& p, eng::Button&) { p.SetActive(false); },
                        "inactive because its parent 'Panel'"},
        ButtonErrorCase{"Disabled", "Buy", [](eng::GameObject&, eng::Button& b) { b.SetEnabled(false); }, "disabled"},
        ButtonErrorCase{"NotInteractable", "Buy", [](eng::GameObject&, eng::Button& b) { b.interactable = false; },
                        "'Buy' is not interactable"}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(TestWorldFixture, FindSeesInactiveObjectsButPrefersActiveOnes) {
    eng::GameObject& hidden = tw.GetWorld().CreateObject("Close");
    hidden.SetActive(false);
    EXPECT_EQ(tw.Find("Close"), &hidden);
    // The world's own Find skips inactive objects, unlike the one of TestWorld just above.
    EXPECT_EQ(tw.GetWorld().Find("Close"), nullptr);
    // Has the same name but is created later, so finding it shows that being active counts for
    // more than being first.
    eng::GameObject& shown = tw.GetWorld().CreateObject("Close");
    EXPECT_EQ(tw.Find("Close"), &shown);
    EXPECT_EQ(tw.Get<PointerRecorder>("Recorder"), &recorder);
    EXPECT_EQ(tw.Find("Nobody"), nullptr);
}

TEST_F(TestWorldFixture, TypesIntoFieldsAndReadsLabels) {
    eng::GameObject& o = tw.GetWorld().CreateObject("Promo");
    auto& field = o.AddComponent<eng::InputField>();
    std::string ended;
    field.onEndEdit.Add([&](const std::string& s) { ended = s; });
    // One call does the whole edit: the text arrives through onEndEdit and the field has lost
    // focus by the time it returns.
    EXPECT_TRUE(tw.TypeInto("Promo", "ПОДАРОК"));
    EXPECT_EQ(ended, "ПОДАРОК");
    EXPECT_FALSE(field.IsFocused());
    // The recorder object exists but has no InputField, so this fails for its component and not
    // for its name.
    EXPECT_FALSE(tw.TypeInto("Recorder", "x"));
    EXPECT_NE(tw.LastError().find("has no InputField"), std::string::npos);

    eng::GameObject& button = tw.GetWorld().CreateObject("PlayButton");
    tw.GetWorld().CreateObject("Caption", &button.GetTransform()).AddComponent<eng::Label>().text = "Play";
    EXPECT_EQ(tw.LabelText("PlayButton"), "Play") << "a button's caption on its child";
    // An empty result could also be a label without text; LastError is what tells the two apart.
    EXPECT_EQ(tw.LabelText("Promo"), "");
    EXPECT_NE(tw.LastError().find("no Label"), std::string::npos);
}

TEST_F(TestWorldFixture, RunsFixedStepsAndGivesUpWhenTimeStands) {
    eng::World& w = tw.GetWorld();
    const auto steps = w.FixedStepCount();
    EXPECT_TRUE(tw.RunFixedSteps(10));
    EXPECT_EQ(w.FixedStepCount(), steps + 10);

    // With time stopped no fixed step can come due, so RunFixedSteps has to give up after
    // MAX_STALLED_FRAMES frames. Otherwise it would loop for ever.
    w.SetTimeScale(0);
    const auto frames = w.FrameCount();
    EXPECT_FALSE(tw.RunFixedSteps(1));
    // Still the count from before: the frames that ran while time stood added no fixed step.
    EXPECT_EQ(w.FixedStepCount(), steps + 10);
    EXPECT_EQ(w.FrameCount() - frames, static_cast<std::uint64_t>(eng::TestWorld::MAX_STALLED_FRAMES));
}

TEST_F(TestWorldFixture, RunsWholeFramesOfSecondsAndUntilAConditionHolds) {
    eng::World& w = tw.GetWorld();
    const auto start = w.FrameCount();
    tw.RunSeconds(1.0);
    // A frame lasts 1/60 of a second, so one second is 60 frames. The 0.01 s below is 0.6 of a
    // frame and still runs one.
    EXPECT_EQ(w.FrameCount() - start, 60u);
    tw.RunSeconds(0.01); // rounds up to a whole frame
    EXPECT_EQ(w.FrameCount() - start, 61u);

    const double target = w.GameTime() + 0.5;
    EXPECT_TRUE(tw.RunUntil([&] { return w.GameTime() >= target; }, 2.0));
    // The condition is met at a frame boundary, so game time may pass the target by up to one
    // frame.
    EXPECT_NEAR(w.GameTime(), target, 1.0 / 60);
    const auto before = w.FrameCount();
    EXPECT_FALSE(tw.RunUntil([] { return false; }, 0.5));
    // The time limit is counted in frames too: 0.5 s at 60 frames a second is 30, after which
    // RunUntil returns false.
    EXPECT_EQ(w.FrameCount() - before, 30u);
}

TEST(TestWorldOptions, SeedTimeAndScenesAreApplied) {
    int built = 0;
    eng::TestWorld::Options options;
    options.seed = 7;
    options.unixTime = 86400;
    // Registering only stores the builder. built is captured by reference and rises when the scene
    // is really loaded.
    options.registerScenes = [&](eng::World& w) {
        w.RegisterScene("Menu", [&](eng::World& world) {
            ++built;
            world.CreateObject("MenuRoot");
        });
    };
    eng::TestWorld tw(options);
    EXPECT_EQ(tw.Clock().UnixSeconds(), 86400);
    // 86400 seconds is exactly one day after the start of 1970. Reading through Clock::Current
    // shows that the world's clock is also the one game code gets.
    EXPECT_EQ(eng::Clock::Current()->UtcDate(), "1970-01-02");
    tw.LoadScene("Menu");
    EXPECT_EQ(built, 1);
    EXPECT_NE(tw.Find("MenuRoot"), nullptr);
    EXPECT_EQ(tw.GetWorld().FrameCount(), 1u) << "loading runs one frame";
}

} // namespace
