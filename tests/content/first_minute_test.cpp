#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/game_scenes.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryStore.h"
#include "platform/testing/TestWorld.h"
#include "run/BestScore.h"
#include "run/GameManager.h"
#include "run/Movement.h"
#include "run/Player.h"
#include "run/RunHints.h"

// A new player's first minute: the start hint, the swipe hints of the first runs, the best score.
namespace {

struct FirstMinute : ::testing::Test {
    eng::TestWorld tw{gametest::GameScenes()};

    bool Shown(const char* name) {
        const eng::GameObject* o = tw.Find(name);
        return o && o->ActiveInHierarchy();
    }
    // A run on an empty road, so nothing ends it before the test does.
    void LoadEmptyRun() {
        tw.LoadScene(content::GAME_SCENE);
        std::vector<eng::GameObject*> chunks;
        tw.GetWorld().FindGameObjectsWithTag("Chunk", chunks);
        for (eng::GameObject* c : chunks) tw.GetWorld().Destroy(*c);
        tw.RunFrames(1);
    }
    int SavedHints() { return tw.Store().GetInt(RunHints::KEY, -1); }
};

TEST_F(FirstMinute, TapToStartShowsUntilTheFirstTap) {
    LoadEmptyRun();
    tw.RunSeconds(2);
    EXPECT_TRUE(Shown("TapToStart"));
    EXPECT_EQ(tw.LabelText("TapToStart"), "Tap to start");
    tw.Tap();
    EXPECT_FALSE(Shown("TapToStart"));
    tw.RunSeconds(1);
    EXPECT_FALSE(Shown("TapToStart"));
}

// Back on the tap screen pauses: the pause window has the screen, "Tap to start" comes back after.
TEST_F(FirstMinute, TapToStartGivesWayToThePauseWindow) {
    LoadEmptyRun();
    tw.PressKey(eng::Key::Escape);
    tw.RunFrames(1);
    ASSERT_TRUE(Shown("PauseWindow"));
    EXPECT_FALSE(Shown("TapToStart"));
    GameManager::Instance->Continue();
    tw.RunFrames(1);
    EXPECT_TRUE(Shown("TapToStart"));
}

// On the first run each swipe is taught in turn until the player does it; once all three are
// done the next run shows none.
TEST_F(FirstMinute, SwipeHintsTeachEachSwipeOnceAndAreRemembered) {
    LoadEmptyRun();
    tw.Tap();
    tw.RunSeconds(0.5);
    EXPECT_FALSE(Shown("LanesHint")) << "a moment of running first";
    tw.RunSeconds(0.6);
    ASSERT_TRUE(Shown("LanesHint"));
    tw.Swipe(eng::SwipeDirection::Right, 100);
    EXPECT_FALSE(Shown("LanesHint"));
    EXPECT_EQ(SavedHints(), 1 << RunHints::LANES);
    ASSERT_TRUE(tw.RunUntil([&] { return Shown("JumpHint"); }, 2));
    tw.Swipe(eng::SwipeDirection::Up, 100);
    EXPECT_FALSE(Shown("JumpHint"));
    ASSERT_TRUE(tw.RunUntil([&] { return Shown("SlideHint"); }, 3));
    tw.Swipe(eng::SwipeDirection::Down, 100);
    EXPECT_FALSE(Shown("SlideHint"));
    EXPECT_EQ(SavedHints(), RunHints::ALL_DONE);

    LoadEmptyRun();
    tw.Tap();
    for (int i = 0; i < 10 * 60; ++i) {
        tw.RunFrames(1);
        ASSERT_EQ(tw.Get<RunHints>("Canvas")->Shown(), -1) << "no hint once all are done";
    }
}

// A player who crashes early has not learnt every swipe: a hint not followed comes back in the
// next runs, however the run ended (caught or left for the menu), until it was shown in three.
// A swipe learnt stays learnt.
class EarlyCrashes : public FirstMinute, public ::testing::WithParamInterface<bool> {
protected:
    void EndTheRun() {
        if (GetParam()) {
            GameManager::Instance->End();
            tw.RunFrames(2);
        }
        LoadEmptyRun();
    }
    // The hints a run shows in its first 25 seconds, in the order they come.
    std::vector<int> HintsOfARun() {
        std::vector<int> shown;
        tw.Tap();
        for (int i = 0; i < 25 * 60; ++i) {
            tw.RunFrames(1);
            const int now = tw.Get<RunHints>("Canvas")->Shown();
            if (now >= 0 && (shown.empty() || shown.back() != now)) shown.push_back(now);
        }
        return shown;
    }
};

TEST_P(EarlyCrashes, HintsNotFollowedComeBackForThreeRuns) {
    LoadEmptyRun();
    tw.Tap();
    ASSERT_TRUE(tw.RunUntil([&] { return Shown("LanesHint"); }, 2));
    ASSERT_TRUE(tw.RunUntil([&] { return Shown("JumpHint"); }, 8)) << "an ignored hint gives way to the next";
    tw.Swipe(eng::SwipeDirection::Up, 100);
    EXPECT_EQ(SavedHints(), 1 << RunHints::JUMP) << "a swipe counts the moment it is done";
    EndTheRun();
    EXPECT_EQ(SavedHints(), 1 << RunHints::JUMP) << "the end of a run teaches nothing";
    const std::vector<int> lanesAndSlide{RunHints::LANES, RunHints::SLIDE};
    EXPECT_EQ(HintsOfARun(), lanesAndSlide) << "the second run";
    EndTheRun();
    EXPECT_EQ(HintsOfARun(), lanesAndSlide) << "the third run";
    EndTheRun();
    EXPECT_EQ(SavedHints(), (1 << RunHints::JUMP) | (1 << RunHints::LANES)) << "the lanes hint was shown in three runs";
    EXPECT_EQ(HintsOfARun(), std::vector<int>{RunHints::SLIDE}) << "the fourth run: the slide hint missed the first";
    EndTheRun();
    EXPECT_EQ(SavedHints(), RunHints::ALL_DONE);
    EXPECT_EQ(HintsOfARun(), std::vector<int>{}) << "the fifth run";
}

INSTANTIATE_TEST_SUITE_P(Cases, EarlyCrashes, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& c) { return c.param ? "Caught" : "LeftForTheMenu"; });

// A swipe made before its hint came up counts as learnt: its hint never shows.
TEST_F(FirstMinute, ASwipeMadeBeforeItsHintIsLearnt) {
    LoadEmptyRun();
    tw.Tap();
    tw.RunSeconds(0.3);
    tw.Swipe(eng::SwipeDirection::Down, 100);
    EXPECT_EQ(SavedHints(), 1 << RunHints::SLIDE);
    ASSERT_TRUE(tw.RunUntil([&] { return Shown("LanesHint"); }, 2));
    tw.Swipe(eng::SwipeDirection::Left, 100);
    ASSERT_TRUE(tw.RunUntil([&] { return Shown("JumpHint"); }, 2));
    tw.Swipe(eng::SwipeDirection::Up, 100);
    EXPECT_EQ(SavedHints(), RunHints::ALL_DONE);
    for (int i = 0; i < 10 * 60; ++i) {
        tw.RunFrames(1);
        ASSERT_FALSE(Shown("SlideHint"));
    }
}

// While the hero is down or the run is paused, a hint gives the screen up and comes back after.
TEST_F(FirstMinute, HintsWaitOutThePause) {
    LoadEmptyRun();
    tw.Tap();
    ASSERT_TRUE(tw.RunUntil([&] { return Shown("LanesHint"); }, 2));
    GameManager::Instance->Pause();
    tw.RunFrames(1);
    EXPECT_FALSE(Shown("LanesHint"));
    GameManager::Instance->Continue();
    tw.RunFrames(1);
    EXPECT_TRUE(Shown("LanesHint"));
}

struct BadHintValue {
    const char* name;
    void (*store)(eng::MemoryStore&);
    int firstHint; // the first hint shown
};
void PrintTo(const BadHintValue& c, std::ostream* os) { *os << c.name; }

class SavedHintValues : public FirstMinute, public ::testing::WithParamInterface<BadHintValue> {};

TEST_P(SavedHintValues, FallBackSoundlyWithALogLine) {
    GetParam().store(tw.Store());
    LoadEmptyRun();
    tw.Tap();
    tw.RunSeconds(1.2);
    EXPECT_EQ(tw.Get<RunHints>("Canvas")->Shown(), GetParam().firstHint);
    EXPECT_TRUE(tw.GetLog().Contains("SwipeHintsDone:"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedHintValues,
    ::testing::Values(BadHintValue{"Text", [](eng::MemoryStore& s) { s.SetString(RunHints::KEY, "lanes"); }, RunHints::LANES},
                      BadHintValue{"Negative", [](eng::MemoryStore& s) { s.SetInt(RunHints::KEY, -3); }, RunHints::LANES},
                      BadHintValue{"ExtraBits", [](eng::MemoryStore& s) { s.SetInt(RunHints::KEY, 8 | 3); }, RunHints::SLIDE}),
    [](const auto& param) { return std::string(param.param.name); });

struct RecordCase {
    const char* name;
    int savedBest; // -1: none saved
    float score;
    int best;      // saved afterwards and shown on the end window
    bool banner;   // "New record!"
};
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class BestScoreAtTheEnd : public FirstMinute, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(BestScoreAtTheEnd, IsSavedAndShownWithTheNewRecordBanner) {
    const RecordCase& c = GetParam();
    if (c.savedBest >= 0) tw.Store().SetInt(BestScore::KEY, c.savedBest);
    LoadEmptyRun();
    tw.Tap();
    tw.RunSeconds(0.5);
    GameManager::Instance->_score = c.score;
    GameManager::Instance->End();
    tw.RunFrames(1);
    EXPECT_EQ(tw.Store().GetInt(BestScore::KEY, -1), c.best);
    EXPECT_EQ(tw.LabelText("EndBestScoreText"), std::string(6 - std::to_string(c.best).size(), '0') + std::to_string(c.best));
    EXPECT_EQ(Shown("NewRecord"), c.banner);
}

INSTANTIATE_TEST_SUITE_P(Cases, BestScoreAtTheEnd,
                         ::testing::Values(RecordCase{"FirstRunSetsTheBest", -1, 120.9f, 120, false},
                                           RecordCase{"Beaten", 100, 150, 150, true},
                                           RecordCase{"NotBeaten", 500, 150, 500, false},
                                           RecordCase{"Equalled", 150, 150, 150, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(FirstMinute, TheMenuShowsTheBestScore) {
    tw.Store().SetInt(BestScore::KEY, 4321);
    tw.LoadScene(content::MENU_SCENE);
    EXPECT_EQ(tw.LabelText("MenuBestScoreText"), "004321");
    EXPECT_EQ(tw.LabelText("MenuBestCaption"), "Best");

    tw.Store().SetString(BestScore::KEY, "lots");
    tw.LoadScene(content::MENU_SCENE);
    EXPECT_EQ(tw.LabelText("MenuBestScoreText"), "000000");
    EXPECT_TRUE(tw.GetLog().Contains("BestScore: the saved value is not a whole number"));
}

} // namespace
