/*
 * Tests the widgets through their own methods, without pointer input: slider, toggle, button,
 * input field, layout group, draw list and localized label. Small fixtures share a world with one
 * canvas and add what a group of tests needs. The tests change a widget, then check both its state
 * and the callbacks it sent, since a change that lands on the same value must stay silent. Layout
 * tests compare final rects in canvas units, and the label tests write their own locale files
 * first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/services/Localization.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"

namespace {

using glm::vec2;

struct UiWidgets : ::testing::Test {
    eng::TestWorld tw;
    eng::GameObject& canvas = MakeCanvas();

    eng::GameObject& MakeCanvas() {
        eng::GameObject& c = tw.GetWorld().CreateObject("Canvas");
        c.AddComponent<eng::Canvas>();
        return c;
    }
    eng::GameObject& Object(const char* name, eng::GameObject* parent = nullptr) {
        // Without a parent the object goes directly under the canvas, so that it still belongs to
        // a UI tree.
        return tw.GetWorld().CreateObject(name, &(parent ? *parent : canvas).GetTransform());
    }
};

struct SliderCase {
    const char* name;
    float min, max;
    bool whole;
    float input, expected;
};
void PrintTo(const SliderCase& c, std::ostream* os) { *os << c.name; }

class UiSliderValue : public UiWidgets, public ::testing::WithParamInterface<SliderCase> {};

// The range and the rounding mode are set before the value, because SetValue applies them when it
// is called.
TEST_P(UiSliderValue, IsClampedAndRounded) {
    const SliderCase& c = GetParam();
    auto& s = Object("Slider").AddComponent<eng::Slider>();
    s.minValue = c.min;
    s.maxValue = c.max;
    s.wholeNumbers = c.whole;
    s.SetValue(c.input);
    EXPECT_FLOAT_EQ(s.Value(), c.expected);
}

// NotANumber needs a case of its own: comparisons with NaN are false, so a plain clamp would let
// it through. The slider falls back to its minimum, 1. In RoundedWhole 6.6 becomes 7, and in
// HealthBarAtZero -3 is held at 0.
INSTANTIATE_TEST_SUITE_P(UiWidgets, UiSliderValue,
                         ::testing::Values(SliderCase{"Inside", 0, 1, false, 0.3f, 0.3f},
                                           SliderCase{"BelowMin", 2, 5, false, -1, 2},
                                           SliderCase{"AboveMax", 2, 5, false, 9, 5},
                                           SliderCase{"RoundedWhole", 0, 10, true, 6.6f, 7},
                                           SliderCase{"NotANumber", 1, 5, false, NAN, 1},
                                           SliderCase{"HealthBarAtZero", 0, 5, true, -3, 0}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(UiWidgets, SliderAndToggleNotifyOnlyRealChanges) {
    auto& s = Object("Slider").AddComponent<eng::Slider>();
    s.maxValue = 5;
    s.wholeNumbers = true;
    std::vector<float> values;
    s.onValueChanged.Add([&](float v) { values.push_back(v); });
    s.SetValue(4.8f);
    s.SetValue(5.2f); // both land on 5
    s.SetValue(99);
    s.SetValueWithoutNotify(1);
    // The silent setter has already stored 1, so this call changes nothing and sends nothing. The
    // normalized value is then 1 / 5 = 0.2.
    s.SetValue(1);
    EXPECT_EQ(values, (std::vector<float>{5}));
    EXPECT_FLOAT_EQ(s.NormalizedValue(), 0.2f);

    auto& t = Object("Toggle").AddComponent<eng::Toggle>();
    std::vector<bool> states;
    t.onValueChanged.Add([&](bool on) { states.push_back(on); });
    t.SetIsOn(true);
    t.SetIsOn(true);
    // The silent change to false makes the next SetIsOn(false) a repeat, and the last call a real
    // change. That is why the list holds true twice with no false between.
    t.SetIsOnWithoutNotify(false);
    t.SetIsOn(false);
    t.SetIsOn(true);
    EXPECT_EQ(states, (std::vector<bool>{true, true}));
}

// Click reports whether the click went through. Each obstacle is undone before the next one is
// tried, so every refusal has a single cause, including a parent that is inactive while the button
// itself is not.
TEST_F(UiWidgets, ButtonClickNeedsAnInteractableActiveButton) {
    eng::GameObject& panel = Object("Panel");
    auto& b = Object("Button", &panel).AddComponent<eng::Button>();
    int clicks = 0;
    b.onClick.Add([&] { ++clicks; });
    EXPECT_TRUE(b.Click());
    b.interactable = false;
    EXPECT_FALSE(b.Click());
    b.interactable = true;
    panel.SetActive(false);
    EXPECT_FALSE(b.Click());
    panel.SetActive(true);
    b.SetEnabled(false);
    EXPECT_FALSE(b.Click());
    EXPECT_EQ(clicks, 1);
}

struct UiInputField : UiWidgets {
    eng::InputField& field = Object("Promo").AddComponent<eng::InputField>();
    std::vector<std::string> changes, ends;
    void SetUp() override {
        field.onValueChanged.Add([this](const std::string& s) { changes.push_back(s); });
        field.onEndEdit.Add([this](const std::string& s) { ends.push_back(s); });
    }
    // The world outlives these vectors and still ends the edit when it tears down.
    void TearDown() override {
        field.onValueChanged.Clear();
        field.onEndEdit.Clear();
    }
};

// A Cyrillic letter takes two bytes in UTF-8 and the gift emoji four, so removing a single byte
// would leave broken text. The whole append counts as one change, and each successful removal as
// one more.
TEST_F(UiInputField, BackspaceRemovesOneCodePoint) {
    field.Focus();
    field.AppendText("Код🎁a");
    field.Backspace();
    EXPECT_EQ(field.Text(), "Код🎁");
    field.Backspace();
    EXPECT_EQ(field.Text(), "Код");
    field.Backspace();
    EXPECT_EQ(field.Text(), "Ко");
    field.Backspace();
    field.Backspace();
    field.Backspace(); // on empty text: nothing, no notification
    EXPECT_EQ(field.Text(), "");
    EXPECT_EQ(changes, (std::vector<std::string>{"Код🎁a", "Код🎁", "Код", "Ко", "К", ""}));
}

// The limit counts code points, not bytes: five Cyrillic letters fit although they take ten bytes.
// An append that is too long is cut to the room left rather than refused.
TEST_F(UiInputField, LimitCountsCodePointsAndBadInputIsDropped) {
    field.characterLimit = 5;
    field.Focus();
    field.AppendText("При");
    field.AppendText("вет!"); // only two more fit
    EXPECT_EQ(field.Text(), "Приве");
    EXPECT_EQ(field.CodePointCount(), 5);
    field.AppendText("x"); // full: no change, no notification
    EXPECT_EQ(changes.size(), 2u);

    // The literal is split before b because b is a hex digit and would otherwise become part of
    // the \xAF escape.
    field.SetText("a\xD0\n\xFF\xC0\xAF" "b"); // a cut sequence, a newline, stray and overlong bytes
    EXPECT_EQ(field.Text(), "ab");
    // Setting the whole text obeys the limit as well, so seven letters are cut to the first five.
    field.SetText("абвгдеж");
    EXPECT_EQ(field.Text(), "абвгд");
}

// Text can be appended or removed only while the field has the focus. The second EndEdit finds no
// edit under way and sends nothing, so ends holds one entry.
TEST_F(UiInputField, EditingNeedsFocusAndEndsOnce) {
    field.AppendText("ignored");
    EXPECT_EQ(field.Text(), "");
    field.Focus();
    field.AppendText("ab");
    field.EndEdit();
    field.EndEdit();
    EXPECT_EQ(ends, (std::vector<std::string>{"ab"}));
    field.Backspace();
    EXPECT_EQ(field.Text(), "ab") << "no editing after the edit ended";

    field.Focus();
    // Deactivating the object must also clear the focus held by the UI system, or later input
    // would go to a hidden field.
    field.GetGameObject().SetActive(false); // closing the panel ends the edit
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_EQ(tw.GetWorld().Ui().FocusedField(), nullptr);
}

// The padding is left, right, top, bottom. With the group at [340,660]-[740,1260], the first child
// starts at x 340 + 10 = 350 and its top is at 1260 - 30 = 1230.
struct UiLayout : UiWidgets {
    eng::GameObject& groupObject = Object("Group");
    eng::LayoutGroup& group = groupObject.AddComponent<eng::LayoutGroup>();
    std::vector<eng::UiRect*> children;

    void SetUp() override {
        groupObject.AddComponent<eng::UiRect>().Place({0, 0}, {400, 600}); // [340,660]-[740,1260]
        group.padding = {10, 20, 30, 40};
        group.spacing = 5;
    }
    // Keeps the children in the order they were added, inactive ones too, so the index in ExpectAt
    // counts those as well.
    eng::UiRect& Add(vec2 size) {
        auto& r = Object("Item", &groupObject).AddComponent<eng::UiRect>();
        r.sizeDelta = size;
        children.push_back(&r);
        return r;
    }
    void ExpectAt(int i, vec2 min, vec2 max) {
        const eng::Rect r = children[static_cast<std::size_t>(i)]->CanvasRect();
        EXPECT_NEAR(r.min.x, min.x, 1e-3f) << "child " << i;
        EXPECT_NEAR(r.min.y, min.y, 1e-3f) << "child " << i;
        EXPECT_NEAR(r.max.x, max.x, 1e-3f) << "child " << i;
        EXPECT_NEAR(r.max.y, max.y, 1e-3f) << "child " << i;
    }
};

// The inactive child takes neither space nor spacing. The first child ends at 1130, so the next
// active one has its top at 1130 - 5 = 1125 and its bottom at 1075. Children keep their own
// widths.
TEST_F(UiLayout, VerticalStacksActiveChildrenFromTheTop) {
    Add({200, 100});
    Add({50, 50}).GetGameObject().SetActive(false);
    Add({300, 50}).pivot = {0, 0}; // its own pivot does not move it
    group.Arrange();
    ExpectAt(0, {350, 1130}, {550, 1230});
    ExpectAt(2, {350, 1075}, {650, 1125});
    EXPECT_FLOAT_EQ(group.ContentLength(), 30 + 100 + 5 + 50 + 40);
}

// Children line up along their tops at 1230 whatever their height. The second starts at 450 + 5 =
// 455, and the content length now uses the left and right padding.
TEST_F(UiLayout, HorizontalPlacesChildrenLeftToRight) {
    group.kind = eng::LayoutKind::Horizontal;
    Add({100, 80});
    Add({60, 40});
    group.Arrange();
    ExpectAt(0, {350, 1150}, {450, 1230});
    ExpectAt(1, {455, 1190}, {515, 1230});
    EXPECT_FLOAT_EQ(group.ContentLength(), 10 + 100 + 5 + 60 + 20);
}

// The cell size replaces the children's own 1 x 1. With three columns, child 2 starts at 350 + 2 *
// 105 = 560 and child 3 opens the second row at 1230 - 95 = 1135. Five children make two rows,
// which is what the content length counts.
TEST_F(UiLayout, GridFillsRowsOfCells) {
    group.kind = eng::LayoutKind::Grid;
    group.constraintCount = 3;
    group.cellSize = {100, 90};
    for (int i = 0; i < 5; ++i) Add({1, 1});
    group.Arrange();
    ExpectAt(2, {560, 1140}, {660, 1230});
    ExpectAt(3, {350, 1045}, {450, 1135});
    EXPECT_FLOAT_EQ(group.ContentLength(), 30 + 90 + 5 + 90 + 40);
}

TEST_F(UiLayout, ScrollOffsetStaysWithinTheContent) {
    group.scrollable = true;
    for (int i = 0; i < 8; ++i) Add({100, 100}); // content 30 + 800 + 35 + 40 = 905 in a 600 view
    EXPECT_FLOAT_EQ(group.MaxScroll(), 305);
    // ScrollBy clamps the offset as it is called, but the children move at the next Arrange.
    group.ScrollBy(1000);
    EXPECT_FLOAT_EQ(group.scrollOffset, 305);
    group.Arrange();
    ExpectAt(7, {350, 700}, {450, 800}); // the last item rests 40 above the bottom
    group.ScrollBy(-5000);
    EXPECT_FLOAT_EQ(group.scrollOffset, 0);

    // Removing content pulls a stale offset back when arranged.
    group.scrollOffset = 305;
    // Two children are left, 30 + 200 + 5 + 40 = 275 units in a view of 600, so there is nothing
    // to scroll. The offset was written directly, so it is up to Arrange to bring it back to 0.
    for (int i = 2; i < 8; ++i) children[static_cast<std::size_t>(i)]->GetGameObject().SetActive(false);
    group.Arrange();
    EXPECT_FLOAT_EQ(group.scrollOffset, 0);
}

// Parents are drawn before their children, and a canvas with a higher sortOrder after a lower one,
// although the overlay was built first. Inactive objects are left out, and so is the list object,
// which has nothing to draw.
TEST_F(UiWidgets, DrawListFollowsCanvasOrderThenHierarchy) {
    eng::GameObject& overlay = tw.GetWorld().CreateObject("Overlay");
    overlay.AddComponent<eng::Canvas>().sortOrder = 2;
    Object("OverlayImage", &overlay).AddComponent<eng::Image>();
    eng::GameObject& panel = Object("Panel");
    panel.AddComponent<eng::Image>().color = {1, 0, 0, 1};
    auto& caption = Object("Caption", &panel).AddComponent<eng::Label>();
    caption.text = "Play";
    auto& button = panel.AddComponent<eng::Button>();
    // The button draws nothing itself. Its state shows up in the item of the image on the same
    // object, so the renderer can tell that the panel is not interactable.
    button.interactable = false;
    Object("Hidden", &panel).AddComponent<eng::Image>().GetGameObject().SetActive(false);
    auto& list = Object("List").AddComponent<eng::LayoutGroup>();
    list.GetGameObject().AddComponent<eng::UiRect>().Place({0, 0}, {200, 200});
    list.scrollable = true;
    list.padding = glm::vec4(0);
    Object("Row", &list.GetGameObject()).AddComponent<eng::UiRect>().sizeDelta = {200, 50};
    list.GetGameObject().GetTransform().GetChild(0)->GetGameObject().AddComponent<eng::Image>();

    std::vector<eng::UiDrawItem> items;
    // No frame has run and Arrange has not been called, yet the row must already be in place in
    // the list of items. Its clip is the scrollable list's rect, [440,860]-[640,1060].
    tw.GetWorld().Ui().CollectDrawList(items);
    std::vector<std::string> order;
    for (const auto& item : items) order.push_back(item.object->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"Panel", "Caption", "Row", "OverlayImage"}));
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(items[0].interactable);
    EXPECT_EQ(items[1].kind, eng::UiDrawKind::Label);
    EXPECT_EQ(items[1].text, "Play");
    EXPECT_TRUE(items[2].clipped);
    EXPECT_EQ(items[2].clip.min, vec2(440, 860));
    EXPECT_EQ(items[2].rect.max.y, 1060) << "the row was laid out at the top of the list";
    EXPECT_FALSE(items[0].clipped);
}

// Locale tables written for the test, so the label's texts are known.
class UiLocalizedLabel : public ::testing::Test {
protected:
    static std::string WriteTables() {
        const auto dir = std::filesystem::temp_directory_path() / "ui_label_test_locale";
        std::filesystem::create_directories(dir);
        // The temporary stream closes at the end of the statement, so each file is complete before
        // the directory is handed to the world.
        std::ofstream(dir / "en.json") << R"({"play": "Play", "quit": "Quit"})";
        std::ofstream(dir / "ru.json") << R"({"play": "Играть", "quit": "Выйти"})";
        return dir.string();
    }
    static eng::TestWorld::Options WithTables() {
        eng::TestWorld::Options o;
        o.localeDirectory = WriteTables();
        return o;
    }
    // The initialiser runs before SetUp, so the tables are on disk before the world that reads
    // them is built. The two helpers are static because the fixture is still under construction at
    // that point.
    eng::TestWorld tw{WithTables()};
    void SetUp() override {
        tw.GetLocalization().Initialize();
        tw.RunFrames(1);
    }
};

TEST_F(UiLocalizedLabel, FollowsTheSelectedLocaleWhileEnabled) {
    eng::GameObject& o = tw.GetWorld().CreateObject("Title");
    // The object stays inactive until the key is set, so that the label already has its key when
    // it is first enabled.
    o.SetActive(false);
    auto& label = o.AddComponent<eng::Label>();
    label.localizationKey = "play";
    auto& plain = tw.GetWorld().CreateObject("Score").AddComponent<eng::Label>();
    plain.text = "123";

    o.SetActive(true);
    EXPECT_EQ(label.Text(), "Play");
    // No frame runs before the next check: the label follows the locale event itself rather than a
    // later update.
    tw.GetLocalization().SetSelectedLocale("ru");
    EXPECT_EQ(label.Text(), "Играть");
    EXPECT_EQ(plain.Text(), "123") << "a label without a key keeps its text";

    o.SetActive(false);
    tw.GetLocalization().SetSelectedLocale("en");
    EXPECT_EQ(label.Text(), "Играть") << "no updates while disabled";
    o.SetActive(true);
    EXPECT_EQ(label.Text(), "Play") << "catches up when enabled again";

    label.SetLocalizationKey("quit");
    EXPECT_EQ(label.Text(), "Quit");
    tw.GetWorld().Destroy(o);
    tw.RunFrames(1);
    tw.GetLocalization().SetSelectedLocale("ru"); // the destroyed label has unsubscribed
    // The Score label is still alive and enabled, so a count of 0 also shows that a label without
    // a key does not subscribe.
    EXPECT_EQ(tw.GetLocalization().SelectedLocaleChanged.Count(), 0);
}

} // namespace
