/*
 * Owns one set of back-ends and connects them to the static current pointers that the rest of the
 * program uses. MakeCurrent() points those at this set, and release clears each pointer before
 * destroying its object. Release follows one fixed order, shared by the destructor, move
 * assignment and ClearCurrent(), because some services can still log while they shut down.
 */
#include "platform/services/Services.h"

#include "platform/services/Ads.h"
#include "platform/services/Audio.h"
#include "platform/services/Clock.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/Random.h"
#include "platform/services/ScriptedAdsSdk.h"
#include "platform/services/Tally.h"

namespace eng {

namespace {

#ifdef RUNNER_DATA_DIR
// The macro must be a string literal, since it is joined to the suffix at compile time.
constexpr const char* LOCALE_DIR = RUNNER_DATA_DIR "/locale";
#else
constexpr const char* LOCALE_DIR = "data/locale";
#endif

// Clears the pointer only if it still names this object, so a set that is released late does not
// disconnect another set made current after it.
template <class T> void ClearIfCurrent(T* (*current)(), void (*setCurrent)(T*), const std::unique_ptr<T>& mine) {
    if (mine && current() == mine.get()) setCurrent(nullptr);
}

// Threads first (the ads SDK, the store's writer), which may still log; the log goes last.
template <class F> void ForEachInReleaseOrder(Services& s, F&& f) {
    f(&RewardedAdsSdk::Current, &RewardedAdsSdk::SetCurrent, s.ads);
    f(&KeyValueStore::Current, &KeyValueStore::SetCurrent, s.store);
    f(&Localization::Current, &Localization::SetCurrent, s.localization);
    f(&AudioOutput::Current, &AudioOutput::SetCurrent, s.audio);
    f(&Device::Current, &Device::SetCurrent, s.device);
    f(&Tally::Current, &Tally::SetCurrent, s.tally);
    f(&Random::Current, &Random::SetCurrent, s.random);
    f(&Clock::Current, &Clock::SetCurrent, s.clock);
    f(&Log::Current, &Log::SetCurrent, s.log);
}

void ReleaseInOrder(Services& s) {
    ForEachInReleaseOrder(s, [](auto current, auto setCurrent, auto& mine) {
        ClearIfCurrent(current, setCurrent, mine);
        // Destroyed only after its pointer is cleared, so a lookup during the destructor does not
        // return this half-destroyed object.
        mine.reset();
    });
}

} // namespace

// Only the tally exists from the start; the other members stay null until someone fills them.
Services::Services() : tally(std::make_unique<Tally>()) {}

// Defined here because the header only forward-declares the services, and unique_ptr needs the
// complete types to delete them.
Services::~Services() {
    ReleaseInOrder(*this);
}

// The objects stay at their addresses, so current pointers remain valid, and the emptied source
// has nothing to release.
Services::Services(Services&&) noexcept = default;

Services& Services::operator=(Services&& other) noexcept {
    if (this != &other) {
        // A defaulted assignment would replace the members in declaration order, destroying the
        // log first, while the ads and the store may still write to it.
        ReleaseInOrder(*this);
        log = std::move(other.log);
        store = std::move(other.store);
        clock = std::move(other.clock);
        random = std::move(other.random);
        audio = std::move(other.audio);
        localization = std::move(other.localization);
        ads = std::move(other.ads);
        device = std::move(other.device);
        tally = std::move(other.tally);
    }
    return *this;
}

void Services::MakeCurrent() {
    // Goes first so that lines held early come out before anything the later calls may log. A null
    // member makes its service have no current object.
    Log::SetCurrent(log.get());
    KeyValueStore::SetCurrent(store.get());
    Clock::SetCurrent(clock.get());
    Random::SetCurrent(random.get());
    AudioOutput::SetCurrent(audio.get());
    Localization::SetCurrent(localization.get());
    RewardedAdsSdk::SetCurrent(ads.get());
    Device::SetCurrent(device.get());
    Tally::SetCurrent(tally.get());
}

void Services::ClearCurrent() {
    ForEachInReleaseOrder(*this, [](auto current, auto setCurrent, const auto& mine) {
        ClearIfCurrent(current, setCurrent, mine);
    });
}

// Only builds the set; the caller still has to call MakeCurrent(). The log keeps its lines for
// tests and prints from Warning up.
std::unique_ptr<Services> Services::MakeHeadless(unsigned seed) {
    auto s = std::make_unique<Services>();
    s->log = std::make_unique<Log>(LogLevel::Warning, true);
    s->store = std::make_unique<MemoryStore>();
    s->clock = std::make_unique<FixedClock>(HEADLESS_START_TIME);
    s->random = std::make_unique<Random>(seed);
    s->audio = std::make_unique<RecordingAudio>();
    s->localization = std::make_unique<Localization>(LOCALE_DIR);
    s->ads = std::make_unique<ScriptedAdsSdk>();
    s->device = std::make_unique<Device>();
    return s;
}

} // namespace eng
