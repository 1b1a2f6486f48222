/*
 * Builds the game's sound clips and looping tunes by arithmetic. A clip name is looked up in a
 * table of recipes, and the recipe fills a silent buffer with tones and noise; the tunes first
 * pass through a small sequencer that turns scale degrees into pitches. Layers simply add up, so
 * Synthesize clamps the sum to -1..1 before handing it out. Resampling and the conversion to 16
 * bits are separate steps on finished samples. Samples are not cached, and the noise seeds are
 * fixed, so the same name gives the same sound again.
 */
#include "media/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace frontend {
namespace {

constexpr float PI = 3.14159265358979f;
constexpr float RATE = static_cast<float>(ClipSynth::SAMPLE_RATE);

struct Buffer {
    std::vector<float> samples;
    explicit Buffer(float seconds) : samples(static_cast<std::size_t>(seconds * RATE), 0.0f) {}
    // Clamped at both ends: a negative time gives 0 and a time past the end gives the size. Loops
    // that run between two such indices therefore stay inside the buffer, and a note that is too
    // long is cut off.
    std::size_t Index(float t) const { return std::min(samples.size(), static_cast<std::size_t>(std::max(0.0f, t) * RATE)); }
};

// Attack-decay envelope over a note of `length` seconds at time `t` into it.
float Envelope(float t, float length, float attack = 0.005f) {
    // The sample loops round their start down, so the first t can lie a hair below zero; it counts
    // as silence.
    if (t < 0 || t >= length) return 0;
    const float rise = std::min(1.0f, t / attack);
    // The fall is squared, so a note drops quickly and then tails off: halfway through, once the
    // attack is over, it stands at a quarter of its peak.
    const float fall = 1 - t / length;
    return rise * fall * fall;
}

// The phase counts cycles, not radians, and only its fraction matters. At 0.25 the sine gives 1,
// the square 0.6, the triangle 0 and the saw -0.5.
float Wave(float phase, int kind) {
    const float frac = phase - std::floor(phase);
    switch (kind) {
    case 0: return std::sin(2 * PI * frac);
    case 1: return frac < 0.5f ? 0.6f : -0.6f;        // square, softened
    case 2: return 4 * std::abs(frac - 0.5f) - 1;     // triangle
    default: return 2 * frac - 1;                      // saw
    }
}

// A xorshift generator: the same seed repeats the same sequence, and a state of 0 would stay 0 for
// good, so a seed must not be 0. The low 16 bits are spread over -1..1.
struct Noise {
    std::uint32_t state = 0x12345678u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state & 0xFFFF) / 32767.5f - 1.0f;
    }
};

// A tone gliding from f0 to f1 (exponentially) over `length` seconds, added at `start`.
void Sweep(Buffer& b, float start, float length, float f0, float f1, float gain, int kind = 0) {
    double phase = 0;
    for (std::size_t i = b.Index(start); i < b.Index(start + length); ++i) {
        const float t = static_cast<float>(i) / RATE - start;
        const float f = f0 * std::pow(f1 / f0, t / length);
        // The phase is summed sample by sample because the frequency changes on the way; working
        // it out as frequency times time would bend the glide. From 330 to 1320 Hz the tone passes
        // 660 Hz at half length. The ratio needs both frequencies above zero.
        phase += f / RATE;
        b.samples[i] += gain * Envelope(t, length) * Wave(static_cast<float>(phase), kind);
    }
}

// Noise through a one-pole low-pass (`brightness` 0..1), with its own envelope.
void NoiseBurst(Buffer& b, float start, float length, float gain, float brightness, std::uint32_t seed = 7) {
    // The added 1 keeps seed 0 from giving a dead generator; Render passes 0 for its first beat.
    Noise noise{seed * 2654435761u + 1};
    float low = 0;
    for (std::size_t i = b.Index(start); i < b.Index(start + length); ++i) {
        const float t = static_cast<float>(i) / RATE - start;
        // A brightness of 1 lets the noise through unchanged; the closer to 0, the slower low
        // follows it and the duller the burst.
        low += brightness * (noise.Next() - low);
        b.samples[i] += gain * Envelope(t, length, 0.002f) * low;
    }
}

// Twelve semitones double the frequency: 0 gives 440 Hz, 12 gives 880 and -9 about 262.
float NoteHz(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

// A looping tune: a melody over a bass line and a hi-hat, `bars` bars of four beats.
struct Tune {
    float bpm;
    int root;                    // semitones from A4
    std::vector<int> melody;     // scale degrees per eighth note, -100 = rest
    std::vector<int> bass;       // scale degrees per beat
    std::vector<int> scale;      // semitone offsets of the degrees
    int leadWave;
    float drive;                 // hi-hat loudness
};

int Degree(const Tune& tune, int degree) {
    const int n = static_cast<int>(tune.scale.size());
    // Integer division rounds towards zero, so negative degrees need their own rounding down to
    // keep the scale index in range. With seven notes, degree 8 is index 1 one octave up, and
    // degree -1 is index 6 one octave down.
    const int octave = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
    return tune.root + tune.scale[static_cast<std::size_t>(degree - octave * n)] + 12 * octave;
}

// Mixes the whole tune into one buffer whose length comes from the melody alone. At 128 bpm an
// eighth lasts about 0.234 s, so 32 entries give 7.5 s. The bass list must not be empty, since its
// size is used as a divisor.
std::vector<float> Render(const Tune& tune) {
    const float beat = 60.0f / tune.bpm, eighth = beat / 2;
    const float length = eighth * static_cast<float>(tune.melody.size());
    Buffer b(length);
    for (std::size_t i = 0; i < tune.melody.size(); ++i) {
        // A rest still takes up its eighth, because each start time is worked out from i.
        if (tune.melody[i] == -100) continue;
        Sweep(b, eighth * static_cast<float>(i), eighth * 0.95f, NoteHz(Degree(tune, tune.melody[i])),
              NoteHz(Degree(tune, tune.melody[i])), 0.22f, tune.leadWave);
    }
    // Here i counts beats, each two melody entries long. The bass starts over when it runs out: 8
    // entries serve the 16 beats of a 32-entry melody twice.
    for (std::size_t i = 0; i * 2 < tune.melody.size(); ++i) {
        const int degree = tune.bass[i % tune.bass.size()];
        // Two octaves below the tune's own register.
        const float hz = NoteHz(Degree(tune, degree) - 24);
        Sweep(b, beat * static_cast<float>(i), beat * 0.9f, hz, hz, 0.32f, 2);
        // The hi-hat falls on the off-beat, half a beat after the bass note, and its seed varies
        // so that the hits do not sound identical.
        NoiseBurst(b, beat * static_cast<float>(i) + eighth, 0.05f, tune.drive, 0.9f, static_cast<std::uint32_t>(i));
        // A quick drop from 150 to 45 Hz makes the drum on every other beat.
        if (i % 2 == 0) Sweep(b, beat * static_cast<float>(i), 0.12f, 150, 45, 0.45f);
    }
    // The loop restarts cleanly: fade the last few milliseconds.
    const std::size_t fade = static_cast<std::size_t>(0.004f * RATE);
    // Counts back from the end: the last sample is multiplied by 0 and earlier ones by steadily
    // more. The second test covers a buffer shorter than the fade.
    for (std::size_t i = 0; i < fade && i < b.samples.size(); ++i)
        b.samples[b.samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return b.samples;
}

// Offsets stay within one octave, from 0 up to 11; Degree adds the twelves.
const std::vector<int> MAJOR{0, 2, 4, 5, 7, 9, 11};
const std::vector<int> MINOR{0, 2, 3, 5, 7, 8, 10};
const std::vector<int> PHRYGIAN{0, 1, 3, 5, 7, 8, 10};
// Must stay equal to the -100 that Render tests for, or rests would be played as very low notes.
constexpr int R = -100;

// The abilities' rising chimes, alternating two intervals, and the titans' falling chord.
std::vector<float> Chimes(float base) {
    // Each chime lasts 0.3 s but the next starts after 0.25 s, so they overlap. The last would end
    // at 2.55 s and is cut at 2.5 s, when it has almost faded out.
    Buffer b(2.5f);
    for (int i = 0; i < 10; ++i)
        Sweep(b, 0.25f * static_cast<float>(i), 0.3f, base, base * (i % 2 ? 1.5f : 1.25f), 0.25f, i % 2 ? 1 : 0);
    return b.samples;
}

std::vector<float> Chord(float base) {
    Buffer b(1.3f);
    // Four saw tones sound together and each slides down to 70% of its pitch: a base of 110 starts
    // at 110, 165, 220 and about 277 Hz.
    for (float ratio : {1.0f, 1.5f, 2.0f, 2.52f}) Sweep(b, 0, 1.2f, base * ratio, base * ratio * 0.7f, 0.2f, 3);
    NoiseBurst(b, 0, 0.6f, 0.4f, 0.2f);
    return b.samples;
}

std::vector<float> ZubboShot(bool second) {
    Buffer b(0.3f);
    Sweep(b, 0, second ? 0.26f : 0.2f, second ? 640.0f : 920.0f, second ? 140.0f : 210.0f, 0.55f, 1);
    return b.samples;
}

// Every clip the game plays, by name, with its recipe.
struct Recipe {
    std::string_view name;
    // A plain function pointer: the lambdas in the table convert to it only as long as they
    // capture nothing.
    std::vector<float> (*make)();
};

// Searched from the top, so of two entries with one name the first would win.
const Recipe RECIPES[] = {
    {"BackgroundMusic",
     [] {
         return Render({128, -9, {0, 2, 4, 2, 4, 5, 4, R, 2, 4, 5, 7, 5, 4, 2, R, 0, 2, 4, 2, 4, 5, 7, R, 8, 7, 5, 4, 2, 1, 0, R},
                        {0, 0, 3, 3, 4, 4, 0, 4}, MAJOR, 1, 0.08f});
     }},
    {"ShooterBoss",
     [] {
         return Render({150, -12, {0, 0, 3, 0, 4, 3, 2, R, 0, 0, 3, 0, 6, 5, 4, R, 0, 0, 3, 0, 4, 3, 2, R, 7, 6, 5, 4, 3, 2, 1, R},
                        {0, 0, 5, 5, 3, 3, 4, 4}, MINOR, 3, 0.12f});
     }},
    {"SpawnerBoss",
     [] {
         return Render({136, -14, {0, R, 1, 0, 3, R, 1, 0, 4, R, 3, 1, 0, R, 1, R, 0, R, 1, 0, 5, R, 4, 3, 4, R, 3, 1, 0, R, R, R},
                        {0, 0, 1, 1, 0, 0, 6, 6}, PHRYGIAN, 1, 0.1f});
     }},
    {"LaserBoss",
     [] {
         return Render({160, -10, {0, 4, 7, 4, 0, 4, 7, 9, 7, 4, 0, 4, 5, 4, 2, R, 0, 4, 7, 4, 0, 4, 7, 11, 9, 7, 5, 4, 2, 1, 0, R},
                        {0, 0, 4, 4, 5, 5, 3, 4}, MINOR, 3, 0.14f});
     }},
    {"PickupBooster",
     [] {
         Buffer b(0.5f);
         Sweep(b, 0, 0.45f, 330, 1320, 0.5f, 1);
         Sweep(b, 0.05f, 0.4f, 495, 1980, 0.25f, 0);
         return b.samples;
     }},
    {"PickupCoins",
     [] {
         Buffer b(0.3f);
         Sweep(b, 0, 0.09f, 988, 988, 0.5f, 1);
         // Starts 0.02 s before the first note ends, so the two run into each other.
         Sweep(b, 0.07f, 0.22f, 1319, 1319, 0.5f, 1);
         return b.samples;
     }},
    {"PlayerDeath",
     [] {
         Buffer b(0.9f);
         Sweep(b, 0, 0.85f, 620, 70, 0.55f, 3);
         NoiseBurst(b, 0, 0.5f, 0.5f, 0.3f);
         return b.samples;
     }},
    {"PlayerMove",
     [] {
         Buffer b(0.16f);
         NoiseBurst(b, 0, 0.15f, 0.45f, 0.12f);
         Sweep(b, 0, 0.12f, 240, 420, 0.2f);
         return b.samples;
     }},
    {"PressButton",
     [] {
         Buffer b(0.09f);
         Sweep(b, 0, 0.08f, 880, 660, 0.55f, 2);
         return b.samples;
     }},
    {"PlayerGun",
     [] {
         Buffer b(0.22f);
         NoiseBurst(b, 0, 0.2f, 0.55f, 0.6f);
         Sweep(b, 0, 0.15f, 1400, 200, 0.35f, 3);
         return b.samples;
     }},
    {"transition",
     [] {
         Buffer b(0.6f);
         NoiseBurst(b, 0, 0.55f, 0.4f, 0.08f);
         Sweep(b, 0, 0.55f, 200, 900, 0.2f);
         return b.samples;
     }},
    {"VantuzHit",
     [] {
         Buffer b(0.3f);
         Sweep(b, 0, 0.25f, 180, 60, 0.7f);
         NoiseBurst(b, 0, 0.08f, 0.4f, 0.5f);
         return b.samples;
     }},
    {"CameraWomanAbility", [] { return Chimes(520.0f); }},
    {"TvManAbility", [] { return Chimes(220.0f); }},
    {"TvWomanAbility", [] { return Chimes(330.0f); }},
    {"CameraManTitanAbility", [] { return Chord(110.0f); }},
    {"SpeakerManTitanAbility", [] { return Chord(82.0f); }},
    {"SpeakerManTitanSuperAbility", [] { return Chord(65.0f); }},
    {"LaserShot1",
     [] {
         Buffer b(0.3f);
         Sweep(b, 0, 0.28f, 1800, 280, 0.5f, 3);
         return b.samples;
     }},
    {"ZubboShot1", [] { return ZubboShot(false); }},
    {"ZubboShot2", [] { return ZubboShot(true); }},
    {"ZubboTerShoti",
     [] {
         Buffer b(0.35f);
         Sweep(b, 0, 0.3f, 140, 50, 0.7f);
         NoiseBurst(b, 0, 0.25f, 0.5f, 0.35f);
         return b.samples;
     }},
    {"SpawnerGetHit",
     [] {
         Buffer b(0.3f);
         Sweep(b, 0, 0.25f, 1250, 1180, 0.4f);
         Sweep(b, 0, 0.2f, 1870, 1800, 0.25f);
         NoiseBurst(b, 0, 0.04f, 0.4f, 0.9f);
         return b.samples;
     }},
    {"ToiletRide",
     [] {
         // A flush: a gurgling low rush that falls away, with a bubble or two on top.
         Buffer b(1.1f);
         NoiseBurst(b, 0, 1.0f, 0.55f, 0.06f, 3);
         Sweep(b, 0, 0.9f, 160, 55, 0.3f, 2);
         for (int i = 0; i < 4; ++i) Sweep(b, 0.15f + 0.18f * static_cast<float>(i), 0.12f, 300, 700, 0.18f);
         return b.samples;
     }},
    {"JetpackThrust",
     [] {
         // A steady roar that loops without a seam: noise under a low saw hum.
         Buffer b(1.0f);
         Noise noise{99};
         float low = 0;
         double phase = 0;
         for (std::size_t i = 0; i < b.samples.size(); ++i) {
             low += 0.18f * (noise.Next() - low);
             // 70 Hz over 1 s is a whole number of cycles, so the hum ends where it began. No
             // envelope is applied, which keeps the level from fading towards the end.
             phase += 70.0 / RATE;
             b.samples[i] = 0.55f * low + 0.12f * Wave(static_cast<float>(phase), 3);
         }
         return b.samples;
     }},
    {"BlasterHit",
     [] {
         Buffer b(0.35f);
         NoiseBurst(b, 0, 0.3f, 0.6f, 0.45f, 11);
         Sweep(b, 0, 0.25f, 420, 90, 0.4f, 1);
         return b.samples;
     }},
    {"DoubleCoins",
     [] {
         // Two rising coin chimes, the second an octave up.
         Buffer b(0.6f);
         for (int i = 0; i < 4; ++i) {
             const float start = 0.09f * static_cast<float>(i);
             // Steps of a quarter octave: about 988, 1175, 1397 and 1662 Hz.
             const float hz = 988.0f * std::pow(2.0f, static_cast<float>(i) / 4.0f);
             Sweep(b, start, 0.22f, hz, hz, 0.35f, 1);
         }
         return b.samples;
     }},
};

// A clip of no recipe: a short plain beep.
std::vector<float> Make(std::string_view clip) {
    for (const Recipe& r : RECIPES)
        if (r.name == clip) return r.make();
    Buffer b(0.1f);
    Sweep(b, 0, 0.1f, 600, 600, 0.3f);
    return b.samples;
}

} // namespace

// Built on the first call and then kept. The list comes from the recipe table itself, so a new
// recipe is known here without a second entry.
const std::vector<std::string_view>& ClipSynth::ClipNames() {
    static const std::vector<std::string_view> NAMES = [] {
        std::vector<std::string_view> names;
        for (const Recipe& r : RECIPES) names.push_back(r.name);
        return names;
    }();
    return NAMES;
}

// Tells a real clip from one that Synthesize would answer with the plain beep.
bool ClipSynth::Knows(std::string_view clip) {
    const auto& names = ClipNames();
    return std::find(names.begin(), names.end(), clip) != names.end();
}

std::vector<float> ClipSynth::Synthesize(std::string_view clip) {
    std::vector<float> samples = Make(clip);
    // Overlapping layers can add up to more than 1: the chord alone has four tones at 0.2 and
    // noise at 0.4.
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
    return samples;
}

// Changes pitch and length together, as a tape played faster would: pitch 2 reads every second
// sample and halves the length, 0.5 doubles it. A pitch of zero or less returns the input
// unchanged.
std::vector<float> ClipSynth::Resample(const std::vector<float>& samples, float pitch) {
    if (pitch <= 0 || samples.empty()) return samples;
    const auto count = static_cast<std::size_t>(static_cast<double>(samples.size()) / pitch);
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double at = static_cast<double>(i) * pitch;
        const auto k = static_cast<std::size_t>(at);
        const auto f = static_cast<float>(at - static_cast<double>(k));
        // The last positions may reach past the end, so the index is held at the final sample.
        // With 4 samples at pitch 0.5, output 7 reads position 3.5 and repeats sample 3.
        const float a = samples[std::min(k, samples.size() - 1)], b = samples[std::min(k + 1, samples.size() - 1)];
        out[i] = a + (b - a) * f;
    }
    return out;
}

// Scales by 32767 on both sides, so -1 becomes -32767 and 0.5 becomes 16384. The clamp keeps
// louder input from overflowing the 16-bit type.
std::vector<std::int16_t> ClipSynth::ToPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

} // namespace frontend
