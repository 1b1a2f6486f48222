#include "app/Session.h"

namespace app {

eng::LogLevel LogThreshold(const CommandLine& cl) { return cl.verbose ? eng::LogLevel::Debug : eng::LogLevel::Warning; }

Autoplay::Options BotOptions(const CommandLine& cl) {
    Autoplay::Options options;
    options.seed = cl.seed;
    options.reviveShare = static_cast<float>(cl.reviveShare);
    return options;
}

} // namespace app
