/*
 * Checks the path of the --ads option from the command line to the video SDK. The text is parsed
 * into a CommandLine, ApplyAdsMode carries the mode over to the SDK held in Services, and a
 * listener counts how a show ends. Bad modes and a different kind of SDK are covered too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Session.h"
#include "platform/services/ScriptedAdsSdk.h"
#include "platform/services/Services.h"
#include "platform/services/SimulatedAdsSdk.h"

namespace {

// --ads chooses what the simulated videos do; the SDK, a second after starting, has a video to
// show in every fill but "nofill", and a show of it fails in "fail".
TEST(AdsOption, ChoosesTheSimulatedFill) {
    struct Case {
        const char* mode;
        bool loaded;
        bool showFails;
    };
    for (const Case& c : {Case{"fill", true, false}, Case{"nofill", false, true}, Case{"fail", true, true}, Case{"skip", true, false}}) {
        app::CommandLine cl;
        std::string error;
        ASSERT_TRUE(app::ParseCommandLine({"--ads", c.mode}, cl, error)) << error;
        EXPECT_EQ(cl.ads, c.mode);
        eng::Services services;
        eng::SimulatedAdsSdk::Timing timing;
        // Time moves by the Advance calls below, so the test doesn't wait on a real clock.
        timing.stepped = true;
        services.ads = std::make_unique<eng::SimulatedAdsSdk>(timing);
        app::ApplyAdsMode(cl, services);
        auto& sdk = static_cast<eng::SimulatedAdsSdk&>(*services.ads);
        struct Listener : eng::AdsListener {
            int failed = 0, started = 0;
            void OnAdShowFailed(std::string_view) override { ++failed; }
            void OnAdShowStarted() override { ++started; }
        } listener;
        sdk.SetListener(&listener);
        sdk.Initialize("key", true);
        sdk.Advance(1);
        EXPECT_EQ(sdk.IsLoaded(), c.loaded) << c.mode;
        sdk.Show();
        sdk.Advance(0.1);
        // Exactly one callback is expected per show: "nofill" has nothing loaded, yet its show
        // must still report failed 1, started 0, just as "fail" does.
        EXPECT_EQ(listener.failed, c.showFails ? 1 : 0) << c.mode;
        EXPECT_EQ(listener.started, c.showFails ? 0 : 1) << c.mode;
        // The listener is declared after services and so dies first; detaching it keeps the SDK
        // from holding a dangling pointer.
        sdk.SetListener(nullptr);
    }
}

TEST(AdsOption, DefaultsToFillAndRefusesOtherModes) {
    app::CommandLine cl;
    std::string error;
    ASSERT_TRUE(app::ParseCommandLine({}, cl, error));
    EXPECT_EQ(cl.ads, "fill");
    EXPECT_FALSE(app::ParseCommandLine({"--ads", "sometimes"}, cl, error));
    EXPECT_NE(error.find("--ads"), std::string::npos) << error;
    EXPECT_NE(app::HelpText().find("--ads"), std::string::npos);
    // Another SDK (the tests' scripted one) is left as it is.
    eng::Services services;
    services.ads = std::make_unique<eng::ScriptedAdsSdk>();
    ASSERT_TRUE(app::ParseCommandLine({"--ads", "nofill"}, cl, error));
    app::ApplyAdsMode(cl, services);
    // The pointer cast gives null if the scripted SDK was swapped for another type.
    EXPECT_NE(dynamic_cast<eng::ScriptedAdsSdk*>(services.ads.get()), nullptr);
}

} // namespace
