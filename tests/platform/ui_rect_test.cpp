/*
 * Checks the geometry of the UI: how a rect is worked out from its anchors, pivot, size and
 * parents, and how window pixels map to canvas units and back. Each rect test builds a small tree
 * under one canvas, sets fields and reads CanvasRect straight away, without running a frame.
 * Coordinates start at the bottom left of a 1080 x 1920 canvas, with y growing upwards.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/services/Device.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"

namespace {

using eng::Rect;
using glm::vec2;

// Compares each side with a small tolerance, because the corners come out of float arithmetic.
void ExpectRect(const Rect& r, vec2 min, vec2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

struct UiRectFixture : ::testing::Test {
    eng::TestWorld tw;
    eng::GameObject& canvas = MakeCanvas();

    eng::GameObject& MakeCanvas() {
        eng::GameObject& c = tw.GetWorld().CreateObject("Canvas");
        c.AddComponent<eng::Canvas>();
        return c;
    }
    eng::UiRect& Child(eng::GameObject& parent, const char* name = "child") {
        return tw.GetWorld().CreateObject(name, &parent.GetTransform()).AddComponent<eng::UiRect>();
    }
};

// The size is the parent's span between the anchors plus size. The pivot point is placed at its
// share of that span plus position, and the rect is then laid around it. All expected corners are
// in canvas units.
struct AnchorCase {
    const char* name;
    vec2 anchorMin, anchorMax, pivot, position, size;
    vec2 expectMin, expectMax;
};
void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }

class UiRectPlacement : public UiRectFixture, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(UiRectPlacement, FollowsAnchorsPivotAndSize) {
    const AnchorCase& c = GetParam();
    eng::UiRect& r = Child(canvas);
    r.anchorMin = c.anchorMin;
    r.anchorMax = c.anchorMax;
    r.pivot = c.pivot;
    r.anchoredPosition = c.position;
    r.sizeDelta = c.size;
    ExpectRect(r.CanvasRect(), c.expectMin, c.expectMax);
}

// In BottomBarInset the anchors span the full width, so the width is 1080 - 40 = 1040. Centred on
// x 540 it runs from 20 to 1060, and with the pivot at the bottom and an offset of 10 it runs from
// y 10 to 130.
INSTANTIATE_TEST_SUITE_P(
    UiAnchors, UiRectPlacement,
    ::testing::Values(
        AnchorCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {490, 910}, {590, 1010}},
        AnchorCase{"Stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {1080, 1920}},
        AnchorCase{"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100}, {860, 1790}, {1060, 1890}},
        AnchorCase{"BottomBarInset", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 120}, {20, 10}, {1060, 130}},
        AnchorCase{"PivotAtCornerOffCentre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 20}, {100, 50}, {550, 980}, {650, 1030}},
        AnchorCase{"StretchedPivotShiftsOffset", {0, 0}, {1, 1}, {0, 0}, {30, 0}, {-60, 0}, {30, 0}, {1050, 1920}}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(UiRectFixture, NestedRectsFollowTheirParents) {
    eng::UiRect& panel = Child(canvas, "panel");
    panel.Place({100, -200}, {400, 600}); // centre (640, 760)
    eng::UiRect& corner = Child(panel.GetGameObject(), "corner");
    // Anchors and pivot all at (0, 1) pin the top-left corner to the panel's, at (440, 1060). The
    // 50 x 40 size then grows to the right and down.
    corner.anchorMin = corner.anchorMax = corner.pivot = vec2(0, 1);
    corner.sizeDelta = {50, 40};
    ExpectRect(corner.CanvasRect(), {440, 1020}, {490, 1060});

    // A UI object without a rect takes its parent's.
    eng::GameObject& plain = tw.GetWorld().CreateObject("plain", &panel.GetTransform());
    ExpectRect(eng::UiFrame::Of(plain).CanvasRect(), {440, 460}, {840, 1060});
}

// The scale applies around the panel's pivot, here (540, 960), and carries over to the stretched
// child. At zero both collapse to that point, and at one half the 400 x 200 panel becomes 200 x
// 100 around it.
TEST_F(UiRectFixture, TransformScaleAndOffsetApplyAboutThePivot) {
    eng::UiRect& panel = Child(canvas, "panel");
    panel.Place({0, 0}, {400, 200}); // [340, 860] - [740, 1060]
    eng::UiRect& inner = Child(panel.GetGameObject(), "inner");
    inner.Stretch();

    panel.GetTransform().SetLocalScale({0, 0, 1});
    ExpectRect(panel.CanvasRect(), {540, 960}, {540, 960});
    ExpectRect(inner.CanvasRect(), {540, 960}, {540, 960});

    panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(inner.CanvasRect(), {440, 910}, {640, 1010});

    // A slid panel (tweened local x) moves with everything in it.
    panel.GetTransform().SetLocalScale({1, 1, 1});
    // The local position is added to the placement in canvas units: 340 - 2160 = -1820 for the
    // left edge. The scale goes back to 1 first, so the size is the full 400 x 200 again.
    panel.GetTransform().SetLocalPosition({-2160, 0, 0});
    ExpectRect(inner.CanvasRect(), {-1820, 860}, {-1420, 1060});
}

struct ScreenCase {
    const char* name;
    int width, height;
    vec2 pixel, canvas;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class UiScreenMapping : public UiRectFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(UiScreenMapping, FitsTheCanvasIntoTheWindow) {
    const ScreenCase& c = GetParam();
    // No frame runs between this call and the mapping, so a new window size must count at once.
    tw.GetDevice().SetScreenSize(c.width, c.height);
    eng::UiSystem& ui = tw.GetWorld().Ui();
    const vec2 mapped = ui.ScreenToCanvas(c.pixel);
    EXPECT_NEAR(mapped.x, c.canvas.x, 1e-2f);
    EXPECT_NEAR(mapped.y, c.canvas.y, 1e-2f);
    const vec2 back = ui.CanvasToScreen(mapped);
    EXPECT_NEAR(back.x, c.pixel.x, 1e-2f);
    EXPECT_NEAR(back.y, c.pixel.y, 1e-2f);
}

// The scale is the smaller of the two window to canvas ratios, and the canvas is centred in what
// is left. For 1920 x 1080 it is 1080 / 1920 = 0.5625, so the canvas is 607.5 pixels wide with
// (1920 - 607.5) / 2 = 656.25 free on each side. For 1080 x 2400 it is 1, with bands of 240.
INSTANTIATE_TEST_SUITE_P(
    UiWindows, UiScreenMapping,
    ::testing::Values(ScreenCase{"Reference", 1080, 1920, {540, 960}, {540, 960}},
                      ScreenCase{"HalfSize", 540, 960, {135, 960}, {270, 1920}},
                      ScreenCase{"TallPhoneHasBands", 1080, 2400, {540, 240}, {540, 0}},
                      ScreenCase{"LandscapeIsPillarboxed", 1920, 1080, {656.25f, 0}, {0, 0}}),
    [](const auto& tc) { return std::string(tc.param.name); });

} // namespace
