/*
 * Turns parsed command-line options into a log level, bot options, static game switches and
 * changes to the services. ConfigureServices changes nothing itself: the hook it returns sets the
 * ads fill, then the clock, then the hero, on the services it is given.
 */
#include "app/Session.h"

#include "app/Days.h"
#include "app/HeroOption.h"
#include "bosses/BossFightManager.h"
#include "platform/services/Clock.h"
#include "platform/services/Services.h"
#include "platform/services/SimulatedAdsSdk.h"
#include "run/PoliceZubbo.h"

namespace app {

eng::LogLevel LogThreshold(const CommandLine& cl) { return cl.verbose ? eng::LogLevel::Debug : eng::LogLevel::Warning; }

Autoplay::Options BotOptions(const CommandLine& cl) {
    Autoplay::Options options;
    options.seed = cl.seed;
    options.reviveShare = static_cast<float>(cl.reviveShare);
    return options;
}

void ApplyAdsMode(const CommandLine& cl, eng::Services& services) {
    auto* simulated = dynamic_cast<eng::SimulatedAdsSdk*>(services.ads.get());
    eng::SimulatedAdsSdk::Fill fill = eng::SimulatedAdsSdk::Fill::Fill;
    // SetFill runs only if FillNamed accepts the text; otherwise the simulated SDK keeps the fill
    // it had.
    if (simulated && eng::SimulatedAdsSdk::FillNamed(cl.ads, fill)) simulated->SetFill(fill);
}

void ApplyStartDate(const CommandLine& cl, eng::Services& services) {
    // A date alone means its noon; a date with a time means that time.
    const std::optional<std::int64_t> midnight = eng::Clock::ParseUtcDate(cl.start);
    // The second parse is tried only when the plain date fails; if both fail, the clock stays
    // untouched.
    const std::optional<std::int64_t> given = midnight ? std::optional<std::int64_t>(*midnight + 12 * 3600) : ParseDaysStart(cl.start);
    if (!given) return;
    const std::int64_t start = *given;
    // A standing clock (headless, offscreen) is set; a running one keeps running from the date.
    if (auto* fixed = dynamic_cast<eng::FixedClock*>(services.clock.get()))
        fixed->Set(start);
    else
        services.clock = std::make_unique<eng::OffsetClock>(start - eng::SystemClock().UnixSeconds());
}

void ApplyDeveloperOptions(const CommandLine& cl) {
    PoliceZubbo::DeveloperShortcuts = cl.devKeys;
    BossFightManager::DeveloperEarlyFight = !cl.devBoss.empty();
    // Any other non-empty name still turns the early fight on, with kind -1.
    BossFightManager::DeveloperKind = cl.devBoss == "shooter" ? 0 : cl.devBoss == "spawner" ? 1 : cl.devBoss == "laser" ? 2 : -1;
}

std::function<void(eng::Services&)> ConfigureServices(const CommandLine& cl) {
    std::function<void(eng::Services&)> hero = cl.hero >= 0 ? ChooseHero(cl.hero) : nullptr;
    // Captures a copy of the command line, since the hook may outlive the caller's.
    return [cl, hero](eng::Services& services) {
        ApplyAdsMode(cl, services);
        ApplyStartDate(cl, services);
        if (hero) hero(services);
    };
}

} // namespace app
