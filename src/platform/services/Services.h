#pragma once
#include <cstdint>
#include <memory>

namespace eng {

class KeyValueStore;
class Clock;
class Random;
class AudioOutput;
class Localization;
class RewardedAdsSdk;
class Device;
class Log;
class Tally;

// The platform services a world runs with. The game and the test world choose the back-ends.
struct Services {
    static constexpr std::int64_t HEADLESS_START_TIME = 1780315200; // 2026-06-01 12:00:00 UTC

    Services();
    ~Services();
    Services(Services&&) noexcept;
    Services& operator=(Services&&) noexcept;

    std::unique_ptr<Log> log;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Random> random;
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<Localization> localization;
    std::unique_ptr<RewardedAdsSdk> ads;
    std::unique_ptr<Device> device;
    std::unique_ptr<Tally> tally;

    // Points every service façade (Prefs, Debug, Clock::Current, ...) at these back-ends.
    void MakeCurrent();
    void ClearCurrent();

    // Headless defaults: memory store, fixed clock, seeded random, recording audio, scripted ads.
    static std::unique_ptr<Services> MakeHeadless(unsigned seed = 1);
};

} // namespace eng
