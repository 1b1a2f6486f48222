#include <gtest/gtest.h>

#if RUNNER_FRONTEND
#include <cstdlib>
#include <string_view>

#include "CountingAllocator.h"
#include "media/ClipSynth.h"
#include "frontend/MixerAudio.h"

namespace {

// The window's sound back-end, on SDL's dummy output so every channel really plays: once each
// clip, pitch, loop and group has been heard, sounds, loops and their stops take no heap.
TEST(MixerAudioFrames, PlayingAndStoppingSoundsAllocatesNothingOnceEachWasHeard) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    frontend::MixerAudio audio;
    ASSERT_TRUE(audio.Audible());
    const float pitches[] = {1.0f, 1.05f, 0.95f};
    auto play = [&](int round) {
        for (std::string_view clip : frontend::ClipSynth::ClipNames())
            for (float pitch : pitches) audio.Play({std::string(clip), "Effects", 1, pitch, false});
        const int music = audio.Play({"BackgroundMusic", "Music", 1, 1, true});
        audio.SetGroupVolumeDb("Music", round % 2 ? -12.0f : 0.0f);
        audio.SetPaused(true);
        audio.SetPaused(false);
        audio.Stop(music);
        audio.Play({"ShooterBoss", "Music", 1, 1, true});
        audio.StopClip("ShooterBoss");
    };
    play(0);
    play(1);
    // The requests are the caller's (the game reuses one); only the back-end's own work is counted.
    std::vector<eng::AudioRequest> requests;
    for (std::string_view clip : frontend::ClipSynth::ClipNames()) requests.push_back({std::string(clip), "Effects", 1, 1.05f, false});
    const eng::AudioRequest music{"BackgroundMusic", "Music", 1, 1, true};
    EXPECT_EQ(alloc_test::Counted([&] {
                  for (int round = 0; round < 4; ++round) {
                      for (const eng::AudioRequest& r : requests) audio.Play(r);
                      audio.Stop(audio.Play(music));
                      audio.SetGroupVolumeDb("Music", -6);
                      audio.StopClip("BackgroundMusic");
                  }
              }),
              0u);
    EXPECT_FALSE(audio.IsLooping("BackgroundMusic"));
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
#endif
