/*
 * Follows the saved switches for music, sound and graphics from a press to their three results:
 * the number in the save, the effect on the mixer or the device, and the mark on screen. The
 * settings panel and the pause window share the "Music" and "Sound" keys, where a missing key
 * means on; for "BadGraphics" and "Graphic" it means off. Damaged values are written before the
 * menu loads, since the start already reads them. The restart test runs several worlds on one
 * SQLite file, so that only the file links them. The last tests feed the quality watcher frames at
 * chosen rates.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "common/AudioController.h"
#include "common/AudioMixer.h"
#include "content/Content.h"
#include "content/game_scenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Audio.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/Services.h"
#include "platform/services/SqliteStore.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Widgets.h"
#include "shell/AutoGraphicsQuality.h"
#include "shell/Settings.h"
#include "shell/SettingsMenu.h"

namespace {

// The result starts at 1, which no test expects, so a failed read also fails the caller's
// comparison. The mixer is reached through Main(), so the world is not needed for the reading.
float Db(eng::TestWorld& tw, std::string_view parameter) {
    float db = 1;
    EXPECT_TRUE(AudioMixer::Main().GetFloat(parameter, db));
    (void)tw;
    return db;
}

// A missing object counts as not shown, so a false result does not prove that the name exists.
// Only the object's own flag is read, not those of its parents.
bool Shown(eng::TestWorld& tw, const char* name) { return tw.Find(name) && tw.Find(name)->ActiveSelf(); }

struct SettingsFixture : ::testing::Test {
    eng::TestWorld tw{gametest::GameScenes()};
    // Loads the menu anew each time, so a second call also shows what a later menu reads from the
    // save. The 0.25 s outlasts the panel's opening. A failed assertion here leaves Open but not
    // the test that called it.
    void Open() {
        tw.LoadScene(content::MENU_SCENE);
        tw.RunFrames(2);
        ASSERT_TRUE(tw.PressButton("SettingsButton"));
        tw.RunSeconds(0.25);
    }
};

// With nothing saved, music plays at -12 dB and sound at 0 dB. Quality level 2 is the high setting
// and 0 the low one.
TEST_F(SettingsFixture, AFirstStartPlaysMusicAndSoundAtTheirLevelsInHighQuality) {
    Open();
    EXPECT_FLOAT_EQ(Db(tw, AudioMixer::MUSIC_VOLUME), -12);
    EXPECT_FLOAT_EQ(Db(tw, AudioMixer::SOUND_VOLUME), 0);
    EXPECT_EQ(tw.GetDevice().QualityLevel(), 2);
    EXPECT_FALSE(Shown(tw, "MusicOff"));
    EXPECT_FALSE(Shown(tw, "SoundOff"));
    EXPECT_FALSE(Shown(tw, "BadGraphicsOn"));
}

// onDb is the level to return to, which differs between the two switches, while off is
// AudioMixer::OFF_DB for both.
struct SwitchCase {
    const char* button;
    const char* key;
    std::string_view parameter;
    float onDb;
    const char* offMark;
};

// Each switch mutes at once, shows its off mark, saves 0, and comes back on the same way.
TEST_F(SettingsFixture, MusicAndSoundSwitchesMuteAtOnceAndComeBack) {
    Open();
    const SwitchCase cases[] = {{"MusicSwitch", "Music", AudioMixer::MUSIC_VOLUME, -12, "MusicOff"},
                                {"SoundSwitch", "Sound", AudioMixer::SOUND_VOLUME, 0, "SoundOff"}};
    for (const SwitchCase& c : cases) {
        // No frame runs between a press and its checks, so the change has to happen inside the
        // press. The second press puts the switch back before the next case.
        ASSERT_TRUE(tw.PressButton(c.button));
        EXPECT_FLOAT_EQ(Db(tw, c.parameter), AudioMixer::OFF_DB) << c.key;
        EXPECT_EQ(eng::Prefs::GetInt(c.key, -1), 0) << c.key;
        EXPECT_TRUE(Shown(tw, c.offMark)) << c.key;
        ASSERT_TRUE(tw.PressButton(c.button));
        EXPECT_FLOAT_EQ(Db(tw, c.parameter), c.onDb) << c.key;
        EXPECT_EQ(eng::Prefs::GetInt(c.key, -1), 1) << c.key;
        EXPECT_FALSE(Shown(tw, c.offMark)) << c.key;
    }
}

TEST_F(SettingsFixture, LowGraphicsAppliesItsQualityLevelAtOnce) {
    Open();
    ASSERT_TRUE(tw.PressButton("BadGraphicsSwitch"));
    EXPECT_EQ(tw.GetDevice().QualityLevel(), 0);
    EXPECT_EQ(eng::Prefs::GetInt("BadGraphics"), 1);
    EXPECT_TRUE(Shown(tw, "BadGraphicsOn"));
    ASSERT_TRUE(tw.PressButton("BadGraphicsSwitch"));
    EXPECT_EQ(tw.GetDevice().QualityLevel(), 2);
    EXPECT_EQ(eng::Prefs::GetInt("BadGraphics"), 0);
    // The next menu applies the saved choice from its start.
    ASSERT_TRUE(tw.PressButton("BadGraphicsSwitch"));
    // Level 3 is neither the high nor the low setting, so the 0 expected after the load can only
    // come from the saved choice. No frame is run, so it has to be applied during the load itself.
    tw.GetDevice().SetQualityLevel(3);
    tw.LoadScene(content::MENU_SCENE);
    EXPECT_EQ(tw.GetDevice().QualityLevel(), 0);
}

// A damaged save holding texts where the switches keep whole numbers reads as the defaults.
TEST_F(SettingsFixture, SwitchesSavedWithTheWrongTypeFallBackToTheirDefaults) {
    eng::Prefs::SetString("Music", "off");
    // A float of 0 looks like "off" but has the wrong type, so it is ignored and sound stays on.
    eng::Prefs::SetFloat("Sound", 0.0f);
    eng::Prefs::SetString("BadGraphics", "yes");
    Open();
    EXPECT_FLOAT_EQ(Db(tw, AudioMixer::MUSIC_VOLUME), -12);
    EXPECT_FLOAT_EQ(Db(tw, AudioMixer::SOUND_VOLUME), 0);
    EXPECT_EQ(tw.GetDevice().QualityLevel(), 2);
    // Read every frame and in every scene, each says so once.
    tw.RunSeconds(3);
    tw.LoadScene(content::GAME_SCENE);
    tw.RunSeconds(2);
    for (const char* key : {"Music", "Sound", "BadGraphics"})
        EXPECT_EQ(tw.GetLog().Count("Saved \"" + std::string(key) + "\" is not a whole number"), 1) << key;
    Open();
    // The bad text was read as on, so the press turns music off and the save then holds a whole
    // number again.
    ASSERT_TRUE(tw.PressButton("MusicSwitch"));
    EXPECT_EQ(eng::Prefs::GetInt("Music", -1), 0) << "the switch writes a clean value over the bad one";
}

// Whole numbers other than 0 and 1 (a damaged save) count as off, as the switches only test for 1,
// and each place that first reads one says so in the log.
TEST_F(SettingsFixture, SwitchesHoldingOtherNumbersCountAsOffAndSaySo) {
    // None of these is 1, so each switch counts as off: 5 mutes the music although a missing key
    // would play it, and 7 leaves the graphics at level 2.
    const std::pair<const char*, int> saved[] = {{"Music", 5}, {"Sound", -3}, {"BadGraphics", 7}, {"Graphic", 2},
                                                 {AutoGraphicsQuality::PREF_KEY_AUTO_DOWNGRADED, 4}};
    for (const auto& [key, value] : saved) eng::Prefs::SetInt(key, value);
    Open();
    EXPECT_FLOAT_EQ(Db(tw, AudioMixer::MUSIC_VOLUME), AudioMixer::OFF_DB);
    EXPECT_FLOAT_EQ(Db(tw, AudioMixer::SOUND_VOLUME), AudioMixer::OFF_DB);
    EXPECT_EQ(tw.GetDevice().QualityLevel(), 2);
    EXPECT_TRUE(Shown(tw, "MusicOff"));
    EXPECT_TRUE(Shown(tw, "SoundOff"));
    EXPECT_FALSE(Shown(tw, "BadGraphicsOn"));
    const AutoGraphicsQuality* watch = tw.GetWorld().FindObjectOfType<AutoGraphicsQuality>();
    ASSERT_NE(watch, nullptr);
    EXPECT_TRUE(watch->Enabled()) << "only 1 means the drop has happened";
    // The game scene is visited as well, so that the pause window reads the same odd numbers
    // before the log is checked.
    tw.LoadScene(content::GAME_SCENE);
    tw.RunFrames(2);
    tw.Find("PauseWindow")->SetActive(true);
    tw.RunFrames(1);
    EXPECT_FALSE(Shown(tw, "PauseMusicOn"));
    EXPECT_FALSE(Shown(tw, "PauseSoundOn"));
    // At least one line for each key rather than exactly one, because more than one place may read
    // a key and report it.
    for (const auto& [key, value] : saved)
        EXPECT_GE(tw.GetLog().Count("Saved \"" + std::string(key) + "\" holds " + std::to_string(value) + ", neither 0 nor 1"), 1)
            << key;
    // The switch writes a clean value over the odd one.
    Open();
    // The 5 counted as off, so the switch goes to on and writes 1.
    ASSERT_TRUE(tw.PressButton("MusicSwitch"));
    EXPECT_EQ(eng::Prefs::GetInt("Music", -1), 1);
}

// Switched off in one session, muted from the first sound of the next.
// Each row keeps to the window and off the others; the language button lines up with the switches
// and holds its flag, in either language.
TEST_F(SettingsFixture, TheRowsStayInsideTheWindowAndClearOfOneAnother) {
    Open();
    // A missing object fails the test by name and gives an empty rectangle, so the lambda does not
    // go on to use a null pointer. Canvas coordinates make rectangles under different parents
    // comparable.
    auto rect = [&](const char* name) {
        const eng::GameObject* o = tw.Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->GetComponent<eng::UiRect>()->CanvasRect() : eng::Rect{};
    };
    // For upright rectangles, two opposite corners inside mean that the whole is inside.
    auto inside = [](const eng::Rect& outer, const eng::Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); };
    // The comparisons are strict, so rows that only touch do not overlap: spans 0 to 10 and 10 to
    // 20 fail on 10 < 10.
    auto overlap = [](const eng::Rect& a, const eng::Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    const eng::Rect window = rect("SettingsWindow");
    const char* const controls[] = {"MusicSwitch", "SoundSwitch", "BadGraphicsSwitch", "LanguageEN", "ResetButton"};
    // Starting j after i compares each pair once and no control with itself, which makes ten pairs
    // for the five controls.
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        EXPECT_TRUE(inside(window, rect(controls[i]))) << controls[i] << " leaves the window";
        for (std::size_t j = i + 1; j < std::size(controls); ++j)
            EXPECT_FALSE(overlap(rect(controls[i]), rect(controls[j]))) << controls[i] << " covers " << controls[j];
    }
    // Each button is switched on first, so the one hidden in the current language is measured too.
    // The edges may differ by one canvas unit.
    for (const auto& [button, flag] : {std::pair{"LanguageEN", "FlagEN"}, std::pair{"LanguageRU", "FlagRU"}}) {
        tw.Find(button)->SetActive(true);
        EXPECT_TRUE(inside(rect(button), rect(flag))) << flag << " sticks out of " << button;
        EXPECT_NEAR(rect(button).max.x, rect("MusicSwitch").max.x, 1) << button << " lines up with the switches";
    }
}

// Three sessions run in turn: one with nothing saved, one that switches both off, and one that
// only listens.
TEST(SettingsRestart, MutedSwitchesStayMutedAfterARestart) {
    // The process id keeps test runs going on at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("runner_settings_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "save.db").string();
    // A process id can come round again, so a save left by an earlier run is removed; the first
    // session needs an empty one.
    std::filesystem::remove(file);
    // One whole application run. The volumes are copied out before Quit, so the returned pair does
    // not depend on the world, which ends with the lambda.
    auto session = [&](bool switchOff) {
        auto services = eng::Services::MakeHeadless(1);
        // The file store has to be put in before the services are moved into the world; afterwards
        // this pointer is empty.
        services->store = std::make_unique<eng::SqliteStore>(file);
        eng::World world(std::move(services));
        content::RegisterScenes(world);
        world.LoadSceneNow(content::MENU_SCENE);
        for (int i = 0; i < 3; ++i) world.Step(1.0 / 60);
        if (switchOff) {
            SettingsMenu* settings = world.FindObjectOfType<SettingsMenu>();
            settings->ToggleMusic();
            settings->ToggleSounds();
            world.Step(1.0 / 60);
        }
        const eng::AudioOutput& audio = *eng::AudioOutput::Current();
        const std::pair<float, float> volumes{audio.GroupVolumeDb("Music"), audio.GroupVolumeDb("Effects")};
        world.Quit();
        return volumes;
    };
    EXPECT_EQ(session(false), std::make_pair(-12.0f, 0.0f));
    // Only the save matters here, so the volumes are dropped. The next session must be at -80 dB
    // in both groups without any press of its own.
    session(true);
    EXPECT_EQ(session(false), std::make_pair(-80.0f, -80.0f));
    std::filesystem::remove_all(dir);
}

// The pause window's switches share "Music" and "Sound" with the settings panel.
TEST(PauseSettings, SwitchesShareTheSavedKeysAndAreHeardAtOnce) {
    eng::TestWorld tw(gametest::GameScenes());
    tw.LoadScene(content::GAME_SCENE);
    tw.RunFrames(2);
    Settings* settings = tw.GetWorld().FindObjectOfType<Settings>(true);
    ASSERT_NE(settings, nullptr);
    // The window is shown directly, without pausing the game, and one frame lets its marks settle.
    tw.Find("PauseWindow")->SetActive(true);
    tw.RunFrames(1);
    EXPECT_TRUE(Shown(tw, "PauseMusicOn")) << "no saved key means on, as in the settings panel";
    ASSERT_TRUE(tw.PressButton("PauseMusic"));
    EXPECT_FALSE(Shown(tw, "PauseMusicOn"));
    // With no label beside it, the off face says off with a cross, as the settings panel does.
    ASSERT_NE(tw.Find("PauseMusicOffCross"), nullptr);
    EXPECT_TRUE(tw.Find("PauseMusicOffCross")->ActiveInHierarchy());
    EXPECT_EQ(tw.Find("PauseMusicOffCross")->GetComponent<eng::Label>()->text, "\xE2\x9C\x96");
    EXPECT_EQ(eng::Prefs::GetInt("Music", -1), 0);
    // Read from the audio output instead of the mixer, so the level has to have arrived where it
    // is heard. The "Sound" key governs the group called "Effects".
    EXPECT_FLOAT_EQ(tw.Audio().GroupVolumeDb("Music"), AudioMixer::OFF_DB);
    ASSERT_TRUE(tw.PressButton("PauseSound"));
    EXPECT_FLOAT_EQ(tw.Audio().GroupVolumeDb("Effects"), AudioMixer::OFF_DB);
    ASSERT_TRUE(tw.PressButton("PauseMusic"));
    EXPECT_FLOAT_EQ(tw.Audio().GroupVolumeDb("Music"), AudioMixer::MUSIC_ON_DB);
    // "Graphic" is its own switch: absent means off, and it only flips.
    settings->ToggleGraphic();
    EXPECT_EQ(eng::Prefs::GetInt("Graphic", -1), 1);
    settings->ToggleGraphic();
    EXPECT_EQ(eng::Prefs::GetInt("Graphic", -1), 0);
}

// The world gets no game scenes, so the watcher is tested on an object of its own without a menu
// or settings panel around it.
struct AutoQualityFixture : ::testing::Test {
    eng::TestWorld tw;
    AutoGraphicsQuality* watch = nullptr;
    // May be called again in the same world to stand for a later start. The saved values remain,
    // and watch then points to the newest watcher. The frame lets it start before it is examined.
    void Make() {
        watch = &tw.GetWorld().CreateObject("Watch").AddComponent<AutoGraphicsQuality>();
        tw.RunFrames(1);
    }
    // Frames at a steady rate for a number of seconds.
    void RunAt(float fps, float seconds) { tw.RunFrames(static_cast<int>(fps * seconds), 1.0 / fps); }
};

TEST_F(AutoQualityFixture, ASlowRunDropsTheQualityOnceAfterAboutFiveSeconds) {
    Make();
    // 135 frames of 1/30 s, not yet enough for a drop. The 36 frames of the next call bring the
    // slow time to 5.7 s, past the limit of about five.
    RunAt(30, 4.5f);
    EXPECT_EQ(tw.GetDevice().QualityLevel(), eng::Device::DEFAULT_QUALITY);
    RunAt(30, 1.2f);
    EXPECT_EQ(tw.GetDevice().QualityLevel(), 0);
    EXPECT_EQ(eng::Prefs::GetInt(AutoGraphicsQuality::PREF_KEY_AUTO_DOWNGRADED), 1);
    EXPECT_FALSE(watch->Enabled());
    EXPECT_EQ(eng::Prefs::GetInt("BadGraphics", -1), -1) << "the settings' own switch is left alone";
    // The level is raised by hand and ten more slow seconds follow. A watcher still at work would
    // lower it again.
    tw.GetDevice().SetQualityLevel(2);
    RunAt(30, 10);
    EXPECT_EQ(tw.GetDevice().QualityLevel(), 2) << "only once";
    // Later starts never watch again.
    Make();
    // The new watcher finds the saved 1 and switches itself off within its first frame.
    EXPECT_FALSE(watch->Enabled());
}

TEST_F(AutoQualityFixture, GoodWindowsPayBackBadOnesAndLowGraphicsIsNotWatched) {
    Make();
    // Twenty slow seconds in all, four times what a drop takes when they come in one stretch. The
    // level holds only because each good second takes back the bad time before it, which therefore
    // stays below 1.5.
    for (int i = 0; i < 20; ++i) {
        RunAt(30, 1);
        RunAt(60, 1);
    }
    EXPECT_EQ(tw.GetDevice().QualityLevel(), eng::Device::DEFAULT_QUALITY);
    EXPECT_TRUE(watch->Enabled());
    EXPECT_LT(watch->BadFpsTime(), 1.5f);
    // Set while the watcher is running, with no new start. Ten seconds at 20 frames a second then
    // cause no drop, and the watcher stays enabled: it skips the measuring but does not retire, as
    // it does after a drop.
    eng::Prefs::SetInt("BadGraphics", 1);
    RunAt(20, 10);
    EXPECT_TRUE(watch->Enabled());
    EXPECT_EQ(eng::Prefs::GetInt(AutoGraphicsQuality::PREF_KEY_AUTO_DOWNGRADED), 0);
}

} // namespace
