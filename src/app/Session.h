#pragma once
#include <functional>

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "platform/services/Log.h"

namespace eng {
struct Services;
}

namespace app {

// What the command line changes in a session, windowed or headless alike. An option that reaches
// into the services (an ads mode, a chosen hero) sets the sessions' `configureServices` hook in
// main(), which runs once the services exist and before the world starts.
eng::LogLevel LogThreshold(const CommandLine& cl);
Autoplay::Options BotOptions(const CommandLine& cl);
// The simulated SDK's fill from --ads; another SDK is left as it is.
void ApplyAdsMode(const CommandLine& cl, eng::Services& services);
// The developer switches (--dev-keys, --dev-boss), which live in the game's own statics.
void ApplyDeveloperOptions(const CommandLine& cl);
// Everything the command line changes in the services (--ads, --hero), as the sessions' hook.
std::function<void(eng::Services&)> ConfigureServices(const CommandLine& cl);

} // namespace app
