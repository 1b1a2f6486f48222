/*
 * Checks an audio service that keeps a record of the calls made to it. Play hands out a voice
 * number that Stop takes back; the history of calls and the looping voices are kept apart, so
 * clearing the history leaves the loops running.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/services/Audio.h"

namespace eng {
namespace {

AudioRequest Clip(const char* clip, bool loop = false) {
    AudioRequest r;
    r.clip = clip;
    r.group = "Sound";
    r.volume = 0.8f;
    r.pitch = 1.1f;
    r.loop = loop;
    return r;
}

TEST(RecordingAudio, RecordsPlaysAndStopsInOrder) {
    RecordingAudio audio;
    const int music = audio.Play(Clip("MenuMusic", true));
    const int coin = audio.Play(Clip("Coin"));
    audio.Play(Clip("Coin"));
    EXPECT_GT(music, 0);
    EXPECT_NE(music, coin);
    EXPECT_EQ(audio.CountOf("Coin"), 2);
    EXPECT_EQ(audio.CountOf("Jump"), 0);
    EXPECT_TRUE(audio.IsLooping("MenuMusic"));
    EXPECT_FALSE(audio.IsLooping("Coin"));

    audio.Stop(music);
    EXPECT_FALSE(audio.IsLooping("MenuMusic"));

    const auto& records = audio.Records();
    // Three plays and one stop, in call order; the stop entry names its clip although Stop was
    // given just the voice number.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[3].kind, RecordingAudio::Kind::Stop);
    EXPECT_EQ(records[3].voice, music);
    EXPECT_EQ(records[3].request.clip, "MenuMusic");

    const auto played = audio.Played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[1].clip, "Coin");
    EXPECT_EQ(played[1].group, "Sound");
    EXPECT_FLOAT_EQ(played[1].volume, 0.8f);
    EXPECT_FLOAT_EQ(played[1].pitch, 1.1f);
}

TEST(RecordingAudio, StopClipEndsEveryVoiceOfThatClipAndClearKeepsThemPlaying) {
    RecordingAudio audio;
    audio.Play(Clip("Siren", true));
    audio.Play(Clip("Siren", true));
    audio.Play(Clip("Jetpack", true));
    audio.Clear();
    EXPECT_TRUE(audio.Played().empty());
    EXPECT_TRUE(audio.IsLooping("Siren"));

    audio.StopClip("Siren");
    EXPECT_FALSE(audio.IsLooping("Siren"));
    EXPECT_TRUE(audio.IsLooping("Jetpack"));
    // Both sirens end with one call, which leaves one record and not one per voice; the earlier
    // plays went with Clear.
    ASSERT_EQ(audio.Records().size(), 1u);
    EXPECT_EQ(audio.Records()[0].kind, RecordingAudio::Kind::StopClip);
}

TEST(RecordingAudio, GroupVolumesAreHeldToTheMixerRange) {
    RecordingAudio audio;
    EXPECT_EQ(audio.GroupVolumeDb("Music"), 0.0f);
    struct Case {
        float set, read;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Levels are held between -80 and 20 dB. NaN compares false with any bound, so it needs its
    // own check to read back as -80. The closing 0 leaves Music at the level tested again after
    // Sound is changed.
    const Case cases[] = {{-12.5f, -12.5f}, {-inf, -80.0f}, {-200.0f, -80.0f}, {inf, 20.0f},
                          {std::nanf(""), -80.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        audio.SetGroupVolumeDb("Music", c.set);
        EXPECT_EQ(audio.GroupVolumeDb("Music"), c.read) << c.set;
    }
    audio.SetGroupVolumeDb("Sound", -6.0f);
    EXPECT_EQ(audio.GroupVolumeDb("Sound"), -6.0f);
    EXPECT_EQ(audio.GroupVolumeDb("Music"), 0.0f);

    audio.SetPaused(true);
    EXPECT_TRUE(audio.IsPaused());
}

} // namespace
} // namespace eng
