#pragma once

// Settings of the build, given to CMake (-DRUNNER_ADS_APP_KEY=..., -DRUNNER_ADS_TEST_MODE=OFF,
// -DRUNNER_PROMO_STORE_URL=...); the defaults suit a development build.
namespace content::build {

#ifndef RUNNER_ADS_APP_KEY
#define RUNNER_ADS_APP_KEY "runner-development"
#endif
#ifndef RUNNER_ADS_TEST_MODE
#define RUNNER_ADS_TEST_MODE 1
#endif
#ifndef RUNNER_PROMO_STORE_URL
#define RUNNER_PROMO_STORE_URL "https://play.google.com/store/search?q=Quenbolt&c=apps"
#endif

inline constexpr const char* ADS_APP_KEY = RUNNER_ADS_APP_KEY;
inline constexpr bool ADS_TEST_MODE = RUNNER_ADS_TEST_MODE != 0;
inline constexpr const char* PROMO_STORE_URL = RUNNER_PROMO_STORE_URL;

} // namespace content::build
