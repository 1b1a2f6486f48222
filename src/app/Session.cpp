/*
 * Turns the parsed command line into what a session takes: a log threshold, the bot's options, and
 * one hook that sets the ads mode and then the hero.
 */
#include "app/Session.h"

#include "app/HeroOption.h"
#include "platform/services/Services.h"
#include "platform/services/SimulatedAdsSdk.h"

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
    // SetFill runs only when FillNamed accepts the name, so an unknown one leaves the SDK's fill
    // unchanged.
    if (simulated && eng::SimulatedAdsSdk::FillNamed(cl.ads, fill)) simulated->SetFill(fill);
}

std::function<void(eng::Services&)> ConfigureServices(const CommandLine& cl) {
    std::function<void(eng::Services&)> hero = cl.hero >= 0 ? ChooseHero(cl.hero) : nullptr;
    // Captures copies, so the hook may outlive the caller's CommandLine.
    return [cl, hero](eng::Services& services) {
        ApplyAdsMode(cl, services);
        if (hero) hero(services);
    };
}

} // namespace app
