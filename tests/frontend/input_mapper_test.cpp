/*
 * Feeds hand-built SDL events through an InputMapper into the input of a test world, then checks
 * what the game would read: pointer position, button edges and keys. A test queues events with
 * Feed and calls Frame, which steps the mapper's gestures and then runs the world once, so a press
 * or release is checked right after the frame it belongs to. Mapper and world live in the fixture:
 * a held finger or a running gesture carries over between frames, but not between tests.
 */
#include <gtest/gtest.h>

#include "frontend/InputMapper.h"
#include "platform/core/World.h"
#include "platform/testing/TestWorld.h"

namespace {

using frontend::InputMapper;

// Coordinates are window points with y growing downwards. Passing SDL_TOUCH_MOUSEID as which
// imitates the mouse event SDL makes out of a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Finger positions are fractions of the window, not points: in the 540 by 960 window (0.5, 0.25)
// is (270, 240) from the top left, which the game reads as (270, 720).
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID finger = 1, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class InputMapperTest : public testing::Test {
protected:
    // Window and drawable have equal sizes here, so one point is one pixel until a test calls
    // SetSizes again.
    void SetUp() override { _mapper.SetSizes({540, 960}, {540, 960}); }
    eng::Input& In() { return _test.GetWorld().GetInput(); }
    // Drops the Action that Handle returns; a test that needs it calls Handle itself.
    void Feed(const SDL_Event& e) { _mapper.Handle(e, In()); }
    // One frame as the frontend runs it: gesture step, then the world latches the input.
    void Frame() {
        _mapper.BeginFrame(In());
        _test.RunFrames(1);
    }
    eng::TestWorld _test;
    InputMapper _mapper;
};

TEST_F(InputMapperTest, MouseIsThePointerWithYUp) {
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 160));
    Frame();
    EXPECT_TRUE(In().GetMouseButtonDown(0));
    EXPECT_EQ(In().MousePosition(), glm::vec2(100, 800));
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 100, 160));
    Frame();
    EXPECT_TRUE(In().GetMouseButtonUp(0));
}

TEST_F(InputMapperTest, HighDpiPointsBecomeDrawablePixels) {
    _mapper.SetSizes({540, 960}, {1080, 1920});
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 160));
    Frame();
    // The drawable is twice the window: x is 100 * 2, and y is flipped before scaling, (960 - 160)
    // * 2.
    EXPECT_EQ(In().MousePosition(), glm::vec2(200, 1600));
}

TEST_F(InputMapperTest, ATapCountsOnceThoughSdlAlsoSendsAMouseClick) {
    Feed(Finger(SDL_FINGERDOWN, 0.5f, 0.25f));
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID));
    Frame();
    EXPECT_TRUE(In().GetMouseButtonDown(0));
    EXPECT_EQ(In().MousePosition(), glm::vec2(270, 720));
    Feed(Finger(SDL_FINGERUP, 0.5f, 0.25f));
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 270, 240, SDL_TOUCH_MOUSEID));
    Frame();
    EXPECT_TRUE(In().GetMouseButtonUp(0));
    // A second, real press is a new one; the synthesized ones left nothing held behind.
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    Frame();
    EXPECT_TRUE(In().GetMouseButtonDown(0));
}

TEST_F(InputMapperTest, OnlyTheFirstFingerDrives) {
    Feed(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1));
    Feed(Finger(SDL_FINGERDOWN, 0.9f, 0.9f, 2));
    Feed(Finger(SDL_FINGERMOTION, 0.1f, 0.1f, 2));
    Frame();
    // Had the second finger taken over, its motion would read as (54, 864).
    EXPECT_EQ(In().MousePosition(), glm::vec2(270, 480));
    Feed(Finger(SDL_FINGERUP, 0.9f, 0.9f, 2));
    Frame();
    EXPECT_TRUE(In().GetMouseButton(0)) << "the first finger is still down";
    Feed(Finger(SDL_FINGERMOTION, 0.6f, 0.5f, 1));
    Frame();
    EXPECT_EQ(In().MousePosition(), glm::vec2(324, 480));
}

TEST_F(InputMapperTest, KeysSwipeFromTheCentreOverThreeFrames) {
    struct Case {
        SDL_Keycode key;
        glm::vec2 direction;
    };
    const Case cases[] = {{SDLK_LEFT, {-1, 0}}, {SDLK_d, {1, 0}}, {SDLK_w, {0, 1}}, {SDLK_DOWN, {0, -1}}};
    const glm::vec2 centre{270, 480};
    for (const Case& c : cases) {
        // Down and up both arrive before the first frame, so the swipe has to play out by itself:
        // press, travel, release. Its third frame must end it, as the next case uses the same
        // mapper.
        Feed(Key(SDL_KEYDOWN, c.key));
        Feed(Key(SDL_KEYUP, c.key));
        Frame();
        EXPECT_TRUE(In().GetMouseButtonDown(0));
        EXPECT_EQ(In().MousePosition(), centre);
        Frame();
        EXPECT_TRUE(In().GetMouseButton(0));
        const glm::vec2 travel = In().MousePosition() - centre;
        EXPECT_GT(glm::dot(travel, c.direction), 20.0f) << "further than the game's swipe threshold";
        // Taking the full length along the wanted direction away from the travel leaves zero only
        // if there is no sideways drift.
        EXPECT_NEAR(glm::length(travel - c.direction * glm::length(travel)), 0, 1e-3f);
        Frame();
        EXPECT_TRUE(In().GetMouseButtonUp(0));
    }
}

TEST_F(InputMapperTest, SpaceTapsAndKeysStillReachTheGame) {
    Feed(Key(SDL_KEYDOWN, SDLK_SPACE));
    Frame();
    EXPECT_TRUE(In().GetKeyDown(eng::Key::Space));
    EXPECT_TRUE(In().GetMouseButtonDown(0));
    Frame();
    EXPECT_TRUE(In().GetMouseButtonUp(0));
    Feed(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Frame();
    EXPECT_TRUE(In().GetKeyDown(eng::Key::Escape));
    EXPECT_FALSE(In().GetMouseButtonDown(0));
}

TEST_F(InputMapperTest, HeldKeysAndTypingMakeNoGestures) {
    // Fed before text editing is switched on, so only the repeat flag can keep this key from
    // starting a swipe.
    Feed(Key(SDL_KEYDOWN, SDLK_a, true));
    _mapper.SetTextEditing(true);
    Feed(Key(SDL_KEYDOWN, SDLK_s));
    Feed(Key(SDL_KEYDOWN, SDLK_SPACE));
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_FALSE(In().GetMouseButtonDown(0));
    }
}

TEST_F(InputMapperTest, AKeySwipeWaitsForAHeldPointer) {
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    Frame();
    Feed(Key(SDL_KEYDOWN, SDLK_RIGHT));
    Frame();
    // Still the mouse's own place, y being 960 - 10; the swipe would have put the pointer at the
    // centre.
    EXPECT_EQ(In().MousePosition(), glm::vec2(10, 950)) << "the gesture did not cut in";
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 10, 10));
    Frame();
    EXPECT_TRUE(In().GetMouseButtonDown(0)) << "the release lets the gesture start";
    EXPECT_EQ(In().MousePosition(), glm::vec2(270, 480));
}

TEST_F(InputMapperTest, F12AsksForAScreenshotAndQuitEndsTheRun) {
    EXPECT_EQ(_mapper.Handle(Key(SDL_KEYDOWN, SDLK_F12), In()), InputMapper::Action::Screenshot);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(_mapper.Handle(quit, In()), InputMapper::Action::Quit);
    EXPECT_EQ(_mapper.Handle(Key(SDL_KEYDOWN, SDLK_q), In()), InputMapper::Action::None);
}

} // namespace
