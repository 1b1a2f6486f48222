/*
 * Drives a Device through its quality presets, URL opening, screen size, reachability, language
 * and quit flag. The tests start a CapturedLog before the Device, so that a refused or clamped
 * value can also be recognised by the warning it leaves. Listeners and the URL opener are lambdas
 * that record their calls, which makes both the number and the order of calls checkable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/Device.h"
#include "services_temp_dir.h"

namespace eng {
namespace {

TEST(Device, QualityLevelIsHeldToThePresetsAndNotifiesChanges) {
    testutil::CapturedLog captured;
    Device d;
    std::vector<int> changes;
    d.QualityChanged.Add([&changes](int level) { changes.push_back(level); });
    EXPECT_EQ(d.QualityCount(), 6);
    EXPECT_EQ(d.QualityName(0), "Very Low");
    EXPECT_EQ(d.QualityName(5), "Ultra");
    EXPECT_EQ(d.QualityName(6), "");

    // The first 0 is reported and its repeat is not. 99 is held to the top preset 5 and -1 to the
    // bottom one 0, hence 0, 5, 0.
    d.SetQualityLevel(0);
    d.SetQualityLevel(0);
    d.SetQualityLevel(99);
    d.SetQualityLevel(-1);
    EXPECT_EQ(changes, (std::vector<int>{0, 5, 0}));
    EXPECT_EQ(d.QualityLevel(), 0);
    EXPECT_TRUE(captured.log.Contains(LogLevel::Warning, "99"));
}

TEST(Device, OpensOnlyWellFormedUrlsAndHandsThemOverAsData) {
    testutil::CapturedLog captured;
    Device d;
    std::vector<std::string> opened;
    d.SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://example.com/app?id=1&ref=menu", true},
        {"market://details?id=com.example.game", true},
        {"", false},
        {"no-scheme-here", false},
        {"://missing", false},
        {"https:", false},
        {"https://x.com/a b", false},
        {"https://x.com/\n; rm -rf /", false},
        {"1http://x", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(d.OpenURL(c.url), c.ok) << c.url;
    }
    // Refused URLs must not reach the opener, and they leave LastOpenedUrl at the last accepted
    // one.
    EXPECT_EQ(opened, (std::vector<std::string>{cases[0].url, cases[1].url}));
    EXPECT_EQ(d.LastOpenedUrl(), cases[1].url);
    EXPECT_TRUE(captured.log.Contains(LogLevel::Warning, "refused"));
}

TEST(Device, ScreenNetworkLanguageAndQuit) {
    testutil::CapturedLog captured;
    Device d;
    EXPECT_EQ(d.ScreenWidth(), 1080);
    EXPECT_EQ(d.ScreenHeight(), 1920);
    d.SetScreenSize(720, 1280);
    // A zero side refuses the whole size, so the height stays 1280 and does not become 100.
    d.SetScreenSize(0, 100);
    EXPECT_EQ(d.ScreenWidth(), 720);
    EXPECT_EQ(d.ScreenHeight(), 1280);

    d.SetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(d.Reachability(), NetworkReachability::NotReachable);
    d.SetSystemLanguage("Russian");
    EXPECT_EQ(d.SystemLanguage(), "Russian");
    EXPECT_FALSE(d.QuitRequested());
    d.RequestQuit();
    EXPECT_TRUE(d.QuitRequested());
}

} // namespace
} // namespace eng
