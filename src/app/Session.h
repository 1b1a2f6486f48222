#pragma once
#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "platform/services/Log.h"

namespace app {

// What the command line changes in a session, windowed or headless alike. An option that reaches
// into the services (an ads mode, a chosen hero) sets the sessions' `configureServices` hook in
// main(), which runs once the services exist and before the world starts.
eng::LogLevel LogThreshold(const CommandLine& cl);
Autoplay::Options BotOptions(const CommandLine& cl);

} // namespace app
