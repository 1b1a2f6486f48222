#include <SDL2/SDL.h>

#include "frontend/Frontend.h"
#include "frontend/MixerAudio.h"
#include "platform/services/Clock.h"
#include "platform/services/Device.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/Services.h"
#include "platform/services/SimulatedAdsSdk.h"
#include "platform/services/SqliteStore.h"

namespace frontend {
namespace {

// The system language as the game's language rule names it.
std::string SystemLanguage() {
    std::string language = "English";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            const std::string code = locales[0].language;
            if (code == "ru") language = "Russian";
            else if (code == "uk") language = "Ukrainian";
            else if (code == "de") language = "German";
            else if (code == "fr") language = "French";
            else if (code == "es") language = "Spanish";
            else if (code != "en") language = code;
        }
        SDL_free(locales);
    }
    return language;
}

} // namespace

std::unique_ptr<eng::Services> MakeDesktopServices(const std::string& savePath, unsigned seed, eng::LogLevel logThreshold) {
    auto s = std::make_unique<eng::Services>();
    s->log = std::make_unique<eng::Log>(logThreshold, false);
    // The store and the others log while starting, so the log is current from here on.
    eng::Log::SetCurrent(s->log.get());
    // Audio first: it holds stderr back while the sound drivers probe, before any thread starts.
    s->audio = std::make_unique<MixerAudio>();
    s->store = std::make_unique<eng::SqliteStore>(savePath);
    s->clock = std::make_unique<eng::SystemClock>();
    s->random = std::make_unique<eng::Random>(seed);
    s->localization = std::make_unique<eng::Localization>(RUNNER_DATA_DIR "/locale");
    s->ads = std::make_unique<eng::SimulatedAdsSdk>();
    s->device = std::make_unique<eng::Device>();
    s->device->SetSystemLanguage(SystemLanguage());
    s->device->SetUrlOpener([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    return s;
}

} // namespace frontend
