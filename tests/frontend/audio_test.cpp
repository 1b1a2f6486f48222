/*
 * Checks sound at two levels: clips synthesized as plain float samples, and the mixer that plays
 * them. The clip tests measure loudness, length and pitch straight from the samples, so they need
 * no audio device. The mixer tests pick SDL's driver through the environment before building a
 * MixerAudio, then follow its voices by handle and by clip name.
 */
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "support/case_names.h"
#include "media/ClipSynth.h"
#include "frontend/MixerAudio.h"

namespace {

using frontend::ClipSynth;
using frontend::MixerAudio;

// An empty clip counts as silence, which avoids dividing zero by zero.
double Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

// Counts sign changes between neighbours, with zero taken as positive. Starting at index 1 makes
// empty and one-sample clips give 0.
int ZeroCrossings(const std::vector<float>& s) {
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

TEST(ClipSynth, EveryClipOfTheTableSoundsAndStaysInRange) {
    for (std::string_view name : ClipSynth::ClipNames()) {
        const std::vector<float> s = ClipSynth::Synthesize(name);
        ASSERT_GT(s.size(), static_cast<std::size_t>(ClipSynth::SAMPLE_RATE / 40)) << name;
        EXPECT_GT(Rms(s), 0.02) << name << " is audible";
        // A NaN sample fails here too, since no comparison with NaN holds.
        for (float v : s) ASSERT_LE(std::abs(v), 1.0f) << name;
    }
}

TEST(ClipSynth, TunesLoopAndDifferFromEachOther) {
    const char* tunes[] = {"BackgroundMusic", "ShooterBoss", "SpawnerBoss", "LaserBoss"};
    std::vector<std::vector<float>> made;
    for (const char* name : tunes) {
        made.push_back(ClipSynth::Synthesize(name));
        // This reference is good only until the next push_back, which may move the stored clips.
        const auto& s = made.back();
        EXPECT_GT(s.size(), static_cast<std::size_t>(ClipSynth::SAMPLE_RATE * 4)) << name << " is a tune, not a blip";
        // It ends near silence, so the loop's restart does not click.
        EXPECT_LT(std::abs(s.back()), 0.01f) << name;
    }
    // Starting b after a compares each pair once, six pairs for four tunes.
    for (std::size_t a = 0; a < made.size(); ++a)
        for (std::size_t b = a + 1; b < made.size(); ++b) EXPECT_NE(made[a], made[b]);
}

TEST(ClipSynth, UnknownNamesStillGiveASound) {
    EXPECT_FALSE(ClipSynth::Knows("NoSuchClip"));
    EXPECT_GT(Rms(ClipSynth::Synthesize("NoSuchClip")), 0.01);
}

TEST(ClipSynth, PitchPlaysFasterAndHigher) {
    const std::vector<float> base = ClipSynth::Synthesize("LaserShot1");
    struct Case {
        float pitch;
    };
    for (Case c : {Case{1.05f}, Case{0.95f}, Case{2.0f}}) {
        const std::vector<float> pitched = ClipSynth::Resample(base, c.pitch);
        // Pitch divides the length: at 2.0 the clip has half the samples, give or take two for
        // rounding.
        EXPECT_NEAR(static_cast<double>(pitched.size()), base.size() / c.pitch, 2.0);
        // The same number of cycles in a shorter (or longer) time: the frequency scales by the pitch.
        EXPECT_NEAR(ZeroCrossings(pitched), ZeroCrossings(base), ZeroCrossings(base) * 0.03 + 4);
    }
    // Full scale is 32767 both ways: 0.5 gives 16383.5, rounded to 16384, and 2.0 is clamped to
    // 32767.
    EXPECT_EQ(ClipSynth::ToPcm16({0.5f, -1.0f, 2.0f}), (std::vector<std::int16_t>{16384, -32767, 32767}));
}

TEST(MixerAudio, GroupDecibelsScaleTheVoiceVolume) {
    struct Case {
        float volume, db;
        int expected;
    };
    // Volume times 10^(db/20) times 128: -12 dB gives about 0.251, so 32, and 0.3 at -6 dB gives
    // about 19.2, so 19. A gain of +20 dB stops at 128.
    const Case cases[] = {{1, 0, 128}, {0.5f, 0, 64}, {1, -12, 32}, {1, -80, 0}, {1, 20, 128}, {0.3f, -6, 19}};
    for (const Case& c : cases) EXPECT_EQ(MixerAudio::MixVolume(c.volume, c.db), c.expected) << c.volume << " " << c.db;
    EXPECT_EQ(MixerAudio::MixVolume(1, std::nanf("")), 0);
}

// Both with a device (SDL's dummy output) and without one the game's calls work the same.
class MixerAudioDrivers : public testing::TestWithParam<const char*> {};

TEST_P(MixerAudioDrivers, PlaysStopsAndKeepsGroupVolumes) {
    // SDL reads this variable when audio is initialised, so it must be set before the mixer is
    // built.
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    MixerAudio audio;
    EXPECT_EQ(audio.Audible(), std::string(GetParam()) == "dummy");
    const int music = audio.Play({"BackgroundMusic", "Music", 1, 1, true});
    const int coin = audio.Play({"PickupCoins", "Effects", 1, 1.05f, false});
    EXPECT_GT(music, 0);
    EXPECT_NE(music, coin);
    audio.SetGroupVolumeDb("Music", -12);
    EXPECT_FLOAT_EQ(audio.GroupVolumeDb("Music"), -12);
    EXPECT_FLOAT_EQ(audio.GroupVolumeDb("Effects"), 0);
    // Levels below the floor are clamped to MIN_DB, not stored as given.
    audio.SetGroupVolumeDb("Effects", -200);
    EXPECT_FLOAT_EQ(audio.GroupVolumeDb("Effects"), eng::AudioOutput::MIN_DB);
    EXPECT_TRUE(audio.IsLooping("BackgroundMusic"));
    audio.SetPaused(true);
    EXPECT_TRUE(audio.IsPaused());
    audio.SetPaused(false);
    audio.StopClip("BackgroundMusic");
    EXPECT_FALSE(audio.IsLooping("BackgroundMusic"));
    audio.Stop(coin);
    audio.Stop(12345); // unknown voices are no one's concern
    unsetenv("SDL_AUDIODRIVER");
}

// With every channel busy a new sound takes the place of the least important one-shot, never of
// one that matters more than it does.
TEST(MixerAudio, ABusyMixerGivesWayByPriority) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudio audio;
    // Cleared before the possible skip below, which returns early and would leave the variable set
    // for later tests.
    unsetenv("SDL_AUDIODRIVER");
    if (!audio.Audible()) GTEST_SKIP() << "no dummy audio device";
    auto request = [](const char* clip, int priority) {
        eng::AudioRequest r{clip, "Effects", 1, 1, false};
        r.priority = priority;
        return r;
    };
    // A lower number matters more. These voices at 10 leave one channel, which the boss at 200
    // fills, so every later request must contend for a place.
    for (int i = 0; i < MixerAudio::CHANNELS - 1; ++i) audio.Play(request("BackgroundMusic", 10));
    audio.Play(request("ShooterBoss", 200));
    ASSERT_EQ(audio.VoicesOf("BackgroundMusic"), MixerAudio::CHANNELS - 1);
    audio.Play(request("PlayerDeath", 100));
    EXPECT_EQ(audio.VoicesOf("ShooterBoss"), 0) << "the least important voice gives way";
    EXPECT_EQ(audio.VoicesOf("PlayerDeath"), 1);
    // 150 ranks below both the 10s and the 100 now playing, so this request is dropped.
    audio.Play(request("PressButton", 150));
    EXPECT_EQ(audio.VoicesOf("PressButton"), 0) << "nothing as unimportant to take the place of";
    EXPECT_EQ(audio.VoicesOf("PlayerDeath"), 1);
    audio.Play(request("PickupCoins", 100));
    EXPECT_EQ(audio.VoicesOf("PickupCoins"), 1) << "an equal gives way";
    EXPECT_EQ(audio.VoicesOf("PlayerDeath"), 0);
    // Only the last channel ever changed hands.
    EXPECT_EQ(audio.VoicesOf("BackgroundMusic"), MixerAudio::CHANNELS - 1);
}

// The second name matches no SDL driver, so that run covers the mixer without a device.
INSTANTIATE_TEST_SUITE_P(Drivers, MixerAudioDrivers, testing::Values("dummy", "no-such-driver"), casenames::ByPrint());

} // namespace
