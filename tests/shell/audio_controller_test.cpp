/*
 * Checks what the audio front asks of the audio service, using a recording service that keeps each
 * request. A test creates the controller, calls an operation, and reads the last request or the
 * looping state. Fixed sounds are checked against a table, random ones by drawing many times, and
 * music by which clip still loops. The controller is a singleton, so a second one can work only
 * after the first has been destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/AudioController.h"
#include "platform/core/World.h"
#include "platform/services/Audio.h"
#include "platform/services/KeyValueStore.h"
#include "platform/testing/TestWorld.h"

namespace {

struct AudioFixture : ::testing::Test {
    eng::TestWorld tw;
    AudioController* audio = nullptr;
    // Each call creates another object named Audio and points audio at its controller, even when
    // that one is a duplicate about to be destroyed.
    void Make() { audio = &tw.GetWorld().CreateObject("Audio").AddComponent<AudioController>(); }
    // Gives a default request when nothing was played, since back() on an empty container is
    // undefined.
    eng::AudioRequest Last() {
        const auto played = tw.Audio().Played();
        return played.empty() ? eng::AudioRequest{} : played.back();
    }
};

// An operation and the settings that vary between sounds; pitch and priority are the same for all
// rows, so the test holds them itself.
struct ClipCase {
    const char* op;
    void (AudioController::*play)();
    const char* clip;
    // An index that the test turns into a group name through GroupName; the three titan ability
    // sounds use -1.
    int group;
    float volume;
    bool loop;
};
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.op; }

// Menu and run music share one clip, and they are the only rows that loop. The death sound alone
// plays at half volume. A new fixed sound needs only a row here.
const ClipCase CLIPS[] = {
    {"PlayBackgroundMusicMenu", &AudioController::PlayBackgroundMusicMenu, "BackgroundMusic", 1, 1, true},
    {"PlayBackgroundMusicPlay", &AudioController::PlayBackgroundMusicPlay, "BackgroundMusic", 1, 1, true},
    {"PlayPickupBooster", &AudioController::PlayPickupBooster, "PickupBooster", 0, 1, false},
    {"PlayPickupCoin", &AudioController::PlayPickupCoin, "PickupCoins", 0, 1, false},
    {"PlayPlayerDeath", &AudioController::PlayPlayerDeath, "PlayerDeath", 0, 0.5f, false},
    {"PlayPlayerMove", &AudioController::PlayPlayerMove, "PlayerMove", 0, 1, false},
    {"PlayPressButton", &AudioController::PlayPressButton, "PressButton", 0, 1, false},
    {"PlayPlayerGun", &AudioController::PlayPlayerGun, "PlayerGun", 0, 1, false},
    {"PlayTransition", &AudioController::PlayTransition, "transition", 0, 1, false},
    {"VantuzHit", &AudioController::VantuzHit, "VantuzHit", 0, 1, false},
    {"PlayCameraManTitanAbility", &AudioController::PlayCameraManTitanAbility, "CameraManTitanAbility", -1, 1, false},
    {"PlaySpeakermanTitanAbility", &AudioController::PlaySpeakermanTitanAbility, "SpeakerManTitanAbility", -1, 1, false},
    {"PlaySpeakermanTitanSuperAbility", &AudioController::PlaySpeakermanTitanSuperAbility, "SpeakerManTitanSuperAbility",
     -1, 1, false},
};

class FixedClips : public AudioFixture, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(FixedClips, EachOperationPlaysItsClipWithItsSettings) {
    const ClipCase& c = GetParam();
    Make();
    std::invoke(c.play, audio);
    // Exactly one request also shows that creating the controller plays nothing by itself.
    ASSERT_EQ(tw.Audio().Played().size(), 1u);
    const eng::AudioRequest r = Last();
    EXPECT_EQ(r.clip, c.clip);
    EXPECT_EQ(r.group, AudioController::GroupName(c.group));
    EXPECT_FLOAT_EQ(r.volume, c.volume);
    EXPECT_FLOAT_EQ(r.pitch, 1);
    EXPECT_EQ(r.loop, c.loop);
    // The titan priority is expected for each row, not just for the titan sounds.
    EXPECT_EQ(r.priority, AudioController::TITAN_PRIORITY);
}

INSTANTIATE_TEST_SUITE_P(Table, FixedClips, ::testing::ValuesIn(CLIPS), [](const auto& p) { return std::string(p.param.op); });

TEST_F(AudioFixture, BossThemesByKindAndNothingForOtherValues) {
    Make();
    const std::vector<std::pair<int, const char*>> themes = {{0, "ShooterBoss"}, {1, "SpawnerBoss"}, {2, "LaserBoss"}};
    for (const auto& [kind, clip] : themes) {
        audio->BossTheme(kind);
        EXPECT_EQ(Last().clip, clip);
        EXPECT_TRUE(Last().loop);
        EXPECT_EQ(Last().group, AudioController::GroupName(AudioController::MUSIC_GROUP));
    }
    // Counting requests is needed here: Last() would still return the laser theme and could not
    // show that nothing was played.
    const std::size_t before = tw.Audio().Played().size();
    audio->BossTheme(3);
    audio->BossTheme(-1);
    EXPECT_EQ(tw.Audio().Played().size(), before);
}

// Music has one channel: the run's music replaces the menu's, a boss theme replaces both.
TEST_F(AudioFixture, NewMusicReplacesTheMusicPlaying) {
    Make();
    audio->PlayBackgroundMusicMenu();
    audio->PlayBackgroundMusicPlay();
    audio->BossTheme(1);
    // The menu and the run use the same clip name, so this covers both: if either were still
    // looping beside the boss theme, it would be true.
    EXPECT_FALSE(tw.Audio().IsLooping("BackgroundMusic"));
    EXPECT_TRUE(tw.Audio().IsLooping("SpawnerBoss"));
    // The replacement works the other way as well, so the run's music can return after a boss
    // fight.
    audio->PlayBackgroundMusicPlay();
    EXPECT_FALSE(tw.Audio().IsLooping("SpawnerBoss"));
    EXPECT_TRUE(tw.Audio().IsLooping("BackgroundMusic"));
}

TEST_F(AudioFixture, AbilitySoundsPlayOnStartAndStopOnEnd) {
    Make();
    using Op = void (AudioController::*)(bool);
    // These operations take a flag: true starts the sound and false stops it.
    const std::vector<std::pair<Op, const char*>> abilities = {{&AudioController::CameraWomanAbility, "CameraWomanAbility"},
                                                               {&AudioController::TvManAbility, "TvManAbility"},
                                                               {&AudioController::TvWomanAbility, "TvWomanAbility"}};
    for (const auto& [op, clip] : abilities) {
        std::invoke(op, audio, true);
        EXPECT_EQ(Last().clip, clip);
        std::invoke(op, audio, false);
        // Played() serves for the starts; the stop is looked up in the full record list, where its
        // entry must be the latest and name the same clip.
        const auto& records = tw.Audio().Records();
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records.back().kind, eng::RecordingAudio::Kind::StopClip);
        EXPECT_EQ(records.back().request.clip, clip);
    }
}

// Random variants draw only from their listed choices, and each choice turns up.
TEST_F(AudioFixture, ShotVariantsStayWithinTheirChoices) {
    Make();
    struct Variants {
        void (AudioController::*play)();
        float volume;
        std::set<std::pair<std::string, float>> allowed;
    };
    // Each allowed entry pairs a clip with its pitch. Pitches are compared exactly inside the set,
    // so they must be the same float values the controller uses.
    const std::vector<Variants> table = {
        {&AudioController::PlayShootLaser, 1, {{"LaserShot1", 1.05f}, {"LaserShot1", 1.0f}}},
        {&AudioController::PlayShootSpawner, 0.3f, {{"ZubboShot1", 1.0f}, {"ZubboShot2", 1.0f}, {"ZubboShot1", 1.1f}}},
        {&AudioController::PlayShootContainer, 0.4f, {{"ZubboTerShoti", 1.0f}, {"ZubboTerShoti", 1.05f}, {"ZubboTerShoti", 0.95f}}},
        {&AudioController::PlaySpawnerGetHit, 1, {{"SpawnerGetHit", 1.0f}, {"SpawnerGetHit", 1.05f}, {"SpawnerGetHit", 0.95f}}},
    };
    for (const Variants& v : table) {
        std::set<std::pair<std::string, float>> seen;
        // Enough draws to make a missed choice negligible: with three equally likely choices, the
        // chance is about 3 x (2/3)^200.
        for (int i = 0; i < 200; ++i) {
            std::invoke(v.play, audio);
            const eng::AudioRequest r = Last();
            EXPECT_FLOAT_EQ(r.volume, v.volume);
            EXPECT_EQ(r.group, AudioController::GroupName(0));
            seen.insert({r.clip, r.pitch});
        }
        // Equality works both ways: an unlisted pair fails, and so does a listed pair that never
        // came up.
        EXPECT_EQ(seen, v.allowed);
    }
}

TEST_F(AudioFixture, SavedSwitchesSetTheMixerGroups) {
    const std::vector<std::pair<int, float>> music = {{1, -12}, {0, -80}};
    for (const auto& [on, db] : music) {
        // Saved before Make because the volumes are checked with no frame in between, so the
        // switches must take effect on creation.
        eng::Prefs::SetInt("Music", on);
        eng::Prefs::SetInt("Sound", on);
        Make();
        EXPECT_FLOAT_EQ(tw.Audio().GroupVolumeDb("Music"), db);
        // Switched on, effects play at 0 dB while music sits at -12; switched off, both drop to
        // -80.
        EXPECT_FLOAT_EQ(tw.Audio().GroupVolumeDb("Effects"), on ? 0 : -80);
        // The old controller must be gone before the next round, or the new one would destroy
        // itself as a duplicate. The frame completes the destruction.
        eng::Destroy(audio->GetGameObject());
        tw.RunFrames(1);
    }
}

TEST_F(AudioFixture, ASecondAudioFrontDestroysItself) {
    Make();
    // Kept aside because the next Make points audio at the duplicate, which is gone after one
    // frame.
    AudioController* first = audio;
    Make();
    tw.RunFrames(1);
    EXPECT_EQ(AudioController::Instance, first);
    EXPECT_EQ(tw.GetWorld().Find("Audio"), &first->GetGameObject());
}

} // namespace
