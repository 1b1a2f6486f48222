/*
 * Sends pointer input through a whole test world and checks which widget, if any, takes each press
 * and whether the game sees it too. The fixture builds a canvas and a game component that counts
 * presses. Tests place widgets at pixel positions, send pointer events, run frames, then compare
 * callback counts with the game's count. Raw down, move and up steps are each followed by a frame,
 * so that the UI handles them one at a time. The scroll tests extend the same fixture with a list
 * of ten buttons.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"

namespace {

using glm::vec2;

// Counts the presses the game itself sees.
class GamePointer : public eng::Component {
public:
    int downs = 0;
    // Adds one in the frame where button 0 goes down, so a press held over several frames still
    // counts once.
    void Update() override { downs += eng::Input::Current().GetMouseButtonDown(0) ? 1 : 0; }
};

// Members are initialised in the order they are declared: the world first, then the canvas and the
// counter created inside it. With tw below them, they would use a world that does not exist yet.
struct UiPointer : ::testing::Test {
    eng::TestWorld tw;
    eng::GameObject& canvas = MakeCanvas("Canvas", 0);
    GamePointer& game = tw.GetWorld().CreateObject("Game").AddComponent<GamePointer>();

    eng::GameObject& MakeCanvas(const char* name, int order) {
        eng::GameObject& c = tw.GetWorld().CreateObject(name);
        c.AddComponent<eng::Canvas>().sortOrder = order;
        return c;
    }
    // A UI object placed by centre and size (canvas units equal pixels in the default window).
    eng::GameObject& Panel(eng::GameObject& parent, const char* name, vec2 centre, vec2 size, bool image = true) {
        eng::GameObject& o = tw.GetWorld().CreateObject(name, &parent.GetTransform());
        // The centre is measured from the canvas's bottom-left corner, but Place takes an offset
        // from the middle of the 1080 x 1920 canvas. A centre of (540, 1200) therefore becomes (0,
        // 240).
        o.AddComponent<eng::UiRect>().Place(centre - vec2(540, 960), size);
        if (image) o.AddComponent<eng::Image>();
        return o;
    }
    eng::Button& MakeButton(eng::GameObject& parent, const char* name, vec2 centre, vec2 size, int* clicks) {
        auto& b = Panel(parent, name, centre, size).AddComponent<eng::Button>();
        // The handler keeps the raw pointer, so the counter must live until the test's last press.
        b.onClick.Add([clicks] { ++*clicks; });
        return b;
    }
    // Presses at one point and releases at another. The move gets its own frame, so the widget
    // sees the pointer leave before the button comes up.
    void Press(vec2 down, vec2 up) {
        tw.PointerDown(down);
        tw.RunFrames(1);
        tw.PointerMove(up);
        tw.RunFrames(1);
        tw.PointerUp(up);
        tw.RunFrames(1);
    }
};

struct ReleaseCase {
    const char* name;
    vec2 release;
    int clicks;
};
// gtest finds PrintTo through the namespace of its argument and prints the case by name rather
// than as raw bytes.
void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

class UiButtonRelease : public UiPointer, public ::testing::WithParamInterface<ReleaseCase> {};

// The button covers [390,900]-[690,1020]. Releasing at (600,1000) is inside and clicks, while
// (540,1300) is above the top edge and does not. The point (690,1020) is exactly the maximum
// corner and counts as inside.
TEST_P(UiButtonRelease, ClicksOnlyWhenReleasedInside) {
    int clicks = 0;
    eng::Button& b = MakeButton(canvas, "Play", {540, 960}, {300, 120}, &clicks);
    tw.PointerDown({540, 960});
    tw.RunFrames(1);
    EXPECT_TRUE(b.IsPressed());
    tw.PointerMove(GetParam().release);
    tw.RunFrames(1);
    tw.PointerUp(GetParam().release);
    tw.RunFrames(1);
    EXPECT_EQ(clicks, GetParam().clicks);
    EXPECT_FALSE(b.IsPressed());
    EXPECT_EQ(game.downs, 0) << "a press on a button never reaches the game";
}

// The last argument turns each case into a test name, so the case names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(UiPointer, UiButtonRelease,
                         ::testing::Values(ReleaseCase{"Inside", {600, 1000}, 1}, ReleaseCase{"Outside", {540, 1300}, 0},
                                           ReleaseCase{"OnTheEdge", {690, 1020}, 1}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// Leaving the button drops the pressed look but not the press itself: back at y 970 it shows
// pressed again, and the release there still clicks.
TEST_F(UiPointer, ButtonShowsPressedOnlyWhileThePointerIsOverIt) {
    int clicks = 0;
    eng::Button& b = MakeButton(canvas, "Play", {540, 960}, {300, 120}, &clicks);
    tw.PointerDown({540, 960});
    tw.RunFrames(1);
    tw.PointerMove({540, 1500});
    tw.RunFrames(1);
    EXPECT_FALSE(b.IsPressed());
    tw.PointerMove({540, 970});
    tw.RunFrames(1);
    EXPECT_TRUE(b.IsPressed());
    tw.PointerUp({540, 970});
    tw.RunFrames(1);
    EXPECT_EQ(clicks, 1);
}

struct FallThroughCase {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the cases capture nothing.
    void (*setup)(eng::Button&, eng::GameObject& cover);
    int clicks;
    int gameDowns;
};
void PrintTo(const FallThroughCase& c, std::ostream* os) { *os << c.name; }

class UiPressRouting : public UiPointer, public ::testing::WithParamInterface<FallThroughCase> {};

// The button lies under a cover image; each case changes one thing about them.
TEST_P(UiPressRouting, GoesToTheWidgetOrFallsThroughToTheGame) {
    int clicks = 0;
    eng::Button& b = MakeButton(canvas, "Button", {540, 960}, {300, 300}, &clicks);
    eng::GameObject& cover = Panel(canvas, "Cover", {540, 960}, {100, 100});
    // The cover is created after the button, so it lies on top once shown. It starts inactive to
    // leave the button bare in the cases that are not about the cover.
    cover.SetActive(false);
    GetParam().setup(b, cover);
    tw.Tap({540, 960});
    EXPECT_EQ(clicks, GetParam().clicks);
    EXPECT_EQ(game.downs, GetParam().gameDowns);
}

INSTANTIATE_TEST_SUITE_P(
    UiPointer, UiPressRouting,
    ::testing::Values(
        FallThroughCase{"Interactable", [](eng::Button&, eng::GameObject&) {}, 1, 0},
        FallThroughCase{"NotInteractable", [](eng::Button& b, eng::GameObject&) { b.interactable = false; }, 0, 1},
        FallThroughCase{"ButtonDisabled", [](eng::Button& b, eng::GameObject&) { b.SetEnabled(false); }, 0, 1},
        FallThroughCase{"ButtonInactive", [](eng::Button& b, eng::GameObject&) { b.GetGameObject().SetActive(false); }, 0, 1},
        // A modal's background keeps presses off the buttons behind it, yet is not a widget.
        FallThroughCase{"CoveredByImage", [](eng::Button&, eng::GameObject& c) { c.SetActive(true); }, 0, 1},
        FallThroughCase{"CoverNotARaycastTarget",
                        [](eng::Button&, eng::GameObject& c) {
                            c.SetActive(true);
                            c.GetComponent<eng::Image>()->raycastTarget = false;
                        },
                        1, 0},
        // An icon inside the button passes the press up to it.
        FallThroughCase{"IconInsideButton",
                        [](eng::Button& b, eng::GameObject& c) {
                            c.GetTransform().SetParent(&b.GetTransform());
                            c.SetActive(true);
                        },
                        1, 0}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Two rules settle an overlap: the canvas with the higher sortOrder wins, and within one canvas
// the widget created later wins. Each loser is checked for 0 clicks, since a press must not reach
// both.
TEST_F(UiPointer, TopmostWidgetWins) {
    int low = 0, high = 0, first = 0, second = 0;
    eng::GameObject& top = MakeCanvas("Top", 5);
    MakeButton(top, "High", {300, 300}, {200, 200}, &high);
    // Created later but on a lower canvas: drawn first, so under.
    MakeButton(canvas, "Low", {300, 300}, {200, 200}, &low);
    MakeButton(canvas, "First", {800, 800}, {200, 200}, &first);
    MakeButton(canvas, "Second", {800, 800}, {200, 200}, &second);

    tw.Tap({300, 300});
    tw.Tap({800, 800});
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);

    // -1 is below the other canvas's 0, so the same tap now lands on Low and High keeps its count
    // of 1.
    top.GetComponent<eng::Canvas>()->sortOrder = -1;
    tw.Tap({300, 300});
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 1);
}

TEST_F(UiPointer, ScaledDownPanelTakesNoPresses) {
    int clicks = 0;
    eng::Button& b = MakeButton(canvas, "Close", {540, 960}, {300, 300}, &clicks);
    b.GetTransform().SetLocalScale({0, 0, 1}); // a pop-up at the start of its opening tween
    // At full size the button would span [390,810]-[690,1110] and take this tap. At scale zero it
    // shrinks to the point (540,960), which the tap avoids.
    tw.Tap({600, 1000});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(game.downs, 1);
}

// The track runs from x 340 to 740, so the value is (x - 340) / 400 of the range 0 to 10, rounded.
// A press that began on the slider keeps driving it after the pointer has left its rect.
TEST_F(UiPointer, SliderFollowsThePointerWithinItsBounds) {
    auto& s = Panel(canvas, "Volume", {540, 960}, {400, 60}).AddComponent<eng::Slider>();
    s.minValue = 0;
    s.maxValue = 10;
    s.wholeNumbers = true;
    std::vector<float> changes;
    s.onValueChanged.Add([&](float v) { changes.push_back(v); });

    tw.PointerDown({340 + 400 * 0.26f, 960}); // 2.6 rounds to 3
    tw.RunFrames(1);
    EXPECT_EQ(s.Value(), 3);
    tw.PointerMove({340 + 400 * 0.27f, 990}); // still 3: no notification
    tw.RunFrames(1);
    tw.PointerMove({2000, 2000}); // far beyond the end: held at the maximum
    tw.RunFrames(1);
    EXPECT_EQ(s.Value(), 10);
    tw.PointerUp({2000, 2000});
    tw.RunFrames(1);
    EXPECT_EQ(changes, (std::vector<float>{3, 10}));
    EXPECT_EQ(game.downs, 0);

    s.interactable = false;
    // x 345 would give 0.125, rounded to 0, so a value still at 10 shows that the press was
    // ignored and passed on to the game.
    tw.Tap({345, 960});
    EXPECT_EQ(s.Value(), 10);
    EXPECT_EQ(game.downs, 1);
}

// The toggle starts off and covers [490,910]-[590,1010]. Tapping inside flips it on, the release
// at y 1400 changes nothing and sends no notification, and the last tap flips it off.
TEST_F(UiPointer, ToggleFlipsOnReleaseInside) {
    auto& t = Panel(canvas, "Music", {540, 960}, {100, 100}).AddComponent<eng::Toggle>();
    std::vector<bool> changes;
    t.onValueChanged.Add([&](bool on) { changes.push_back(on); });
    tw.Tap({540, 960});
    EXPECT_TRUE(t.IsOn());
    Press({540, 960}, {540, 1400});
    EXPECT_TRUE(t.IsOn()) << "released outside: no change";
    tw.Tap({560, 940});
    EXPECT_FALSE(t.IsOn());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// At most one field is being edited: focusing B ends A's edit first, which gives the order A then
// B. B reports an empty text, so an edit ends with a callback even when nothing was typed. The two
// taps on fields stay away from the game.
TEST_F(UiPointer, InputFieldFocusMovesAndEndsTheOtherEdit) {
    auto& a = Panel(canvas, "A", {540, 1200}, {600, 100}).AddComponent<eng::InputField>();
    auto& b = Panel(canvas, "B", {540, 800}, {600, 100}).AddComponent<eng::InputField>();
    std::vector<std::string> ended;
    a.onEndEdit.Add([&](const std::string& s) { ended.push_back("A:" + s); });
    b.onEndEdit.Add([&](const std::string& s) { ended.push_back("B:" + s); });

    tw.Tap({540, 1200});
    ASSERT_TRUE(a.IsFocused());
    a.AppendText("code");
    tw.Tap({540, 800});
    EXPECT_FALSE(a.IsFocused());
    EXPECT_TRUE(b.IsFocused());
    EXPECT_EQ(tw.GetWorld().Ui().FocusedField(), &b);
    tw.Tap({100, 100}); // a press on the game ends the edit too
    EXPECT_FALSE(b.IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"A:code", "B:"}));
    EXPECT_EQ(game.downs, 1);
}

// Ten rows of 100 make 1000 units of content in a view 300 high. Zero padding and spacing keep
// that sum exact, which leaves 700 to scroll.
struct UiScroll : UiPointer {
    eng::GameObject& list = Panel(canvas, "List", {540, 960}, {400, 300}); // [340,810]-[740,1110]
    eng::LayoutGroup& group = list.AddComponent<eng::LayoutGroup>();
    std::vector<int> clicks = std::vector<int>(10, 0);

    void SetUp() override {
        group.kind = eng::LayoutKind::Vertical;
        group.spacing = 0;
        group.padding = glm::vec4(0);
        group.scrollable = true;
        for (int i = 0; i < 10; ++i) {
            auto& b = Panel(list, "Item", {0, 0}, {400, 100}).AddComponent<eng::Button>();
            b.onClick.Add([this, i] { ++clicks[static_cast<std::size_t>(i)]; });
        }
        // Places the rows right away, so that the first press already finds them at their
        // positions.
        tw.GetWorld().Ui().ArrangeLayouts();
    }
    // Swipe gets just a direction, a length and a start, so this helper suits vertical drags; a
    // sideways one would be sent as Down.
    void Drag(vec2 from, vec2 to) {
        tw.Swipe(to.y > from.y ? eng::SwipeDirection::Up : eng::SwipeDirection::Down, glm::length(to - from), from);
    }
};

// Dragging up by 200 raises the offset to 200. The next drag adds 1050, which would make 1250 and
// is held at 700, and dragging down by 1000 stops at 0. Each drag starts inside the view, over the
// rows' buttons.
TEST_F(UiScroll, DragScrollsAndClampsToTheContent) {
    EXPECT_FLOAT_EQ(group.MaxScroll(), 700);
    Drag({540, 900}, {540, 1100});
    EXPECT_NEAR(group.scrollOffset, 200, 1e-3f);
    EXPECT_EQ(clicks, std::vector<int>(10, 0)) << "a drag is not a click";
    Drag({540, 850}, {540, 1900});
    EXPECT_FLOAT_EQ(group.scrollOffset, 700);
    Drag({540, 1100}, {540, 100});
    EXPECT_FLOAT_EQ(group.scrollOffset, 0);
    EXPECT_EQ(game.downs, 0);
}

// With an offset of 150, item 0 spans y 1160 to 1260 and item 1 spans 1060 to 1160, while the view
// ends at 1110. The tap at 1100 hits item 1. The one at 1200 lies on item 0 but outside the view,
// so it goes to the game.
TEST_F(UiScroll, OnlyTheVisiblePartOfTheListTakesPresses) {
    group.scrollOffset = 150; // items 1..4 visible; item 0 sticks out above the view
    tw.RunFrames(1);
    tw.Tap({540, 1100}); // inside the view: item 1 (its top is 50 below the view's top)
    tw.Tap({540, 1200}); // above the view, over item 0's rect: clipped away
    EXPECT_EQ(clicks[1], 1);
    EXPECT_EQ(clicks[0], 0);
    EXPECT_EQ(game.downs, 1);
}

} // namespace
