#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace frontend {

// The game's sounds, made from tones, sweeps and noise instead of recorded files: one recipe per
// clip of the audio table, and a looping tune for the menu/run music and for each boss theme.
class ClipSynth {
public:
    static constexpr int SAMPLE_RATE = 22050; // plenty for synthesized sounds, half the memory

    // Every clip name the game plays.
    static const std::vector<std::string_view>& ClipNames();
    static bool Knows(std::string_view clip);
    // Mono samples in [-1, 1] at SAMPLE_RATE; an unknown name gives a short neutral blip. Looping
    // clips end where they can restart without a click.
    static std::vector<float> Synthesize(std::string_view clip);
    // Plays `samples` `pitch` times faster (higher and shorter), as a pitched voice sounds.
    static std::vector<float> Resample(const std::vector<float>& samples, float pitch);
    // 16-bit mono, the mixer's format.
    static std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples);
};

} // namespace frontend
