#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/services/Log.h"

namespace eng {
namespace {

TEST(Log, KeepsLinesWithTheirLevels) {
    Log log(LogLevel::Error, true);
    log.SetStderrEnabled(false);
    log.Write(LogLevel::Debug, "d");
    log.Write(LogLevel::Warning, "no \"Coin\" key");
    const std::vector<std::string> expected = {"[Debug] d", "[Warning] no \"Coin\" key"};
    EXPECT_EQ(log.Lines(), expected);
    EXPECT_TRUE(log.Contains("Coin"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Coin"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Coin"));
    EXPECT_FALSE(log.Contains("Gem"));
    log.Clear();
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Log, KeptLinesAreBoundedOldestFirstOut) {
    Log log(LogLevel::Error, true);
    log.SetStderrEnabled(false);
    log.SetKeepLines(true, 3);
    for (int i = 0; i < 5; ++i) log.Write(LogLevel::Info, "line" + std::to_string(i));
    const std::vector<std::string> expected = {"[Info] line2", "[Info] line3", "[Info] line4"};
    EXPECT_EQ(log.Lines(), expected);
}

// Lines written before any log is current (a save store opens before the world makes its log
// current) reach the next log made current, first and in order; a flood of them stays bounded.
TEST(Log, DebugFacadeWritesToTheCurrentLogAndHoldsEarlyLinesForTheNext) {
    Log* previous = Log::Current();
    Log::SetCurrent(nullptr);
    Debug::LogError("said before any log");
    for (int i = 0; i < 100; ++i) Debug::Log("early flood");

    Log log(LogLevel::Error, true);
    log.SetStderrEnabled(false);
    Log::SetCurrent(&log);
    Debug::Log("developer line");
    Debug::LogWarning("warn");
    Debug::LogError("error");
    Log::SetCurrent(previous);

    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 64u + 3u);
    EXPECT_EQ(lines.front(), "[Error] said before any log");
    EXPECT_EQ(log.Count("early flood"), 63);
    const std::vector<std::string> last(lines.end() - 3, lines.end());
    const std::vector<std::string> expected = {"[Debug] developer line", "[Warning] warn", "[Error] error"};
    EXPECT_EQ(last, expected);

    // Handed over once: a log made current later does not hear them again.
    Log later(LogLevel::Error, true);
    later.SetStderrEnabled(false);
    Log::SetCurrent(&later);
    Log::SetCurrent(previous);
    EXPECT_TRUE(later.Lines().empty());
}

// A player's terminal shows warnings and errors; the developer's lines need a lower threshold.
TEST(Log, TerminalShowsLinesFromItsThresholdUp) {
    for (const auto& [threshold, shown] : {std::pair{LogLevel::Warning, "[Warning] warn\n[Error] error\n"},
                                           std::pair{LogLevel::Debug, "[Debug] developer line\n[Warning] warn\n[Error] error\n"}}) {
        Log log(threshold, false);
        testing::internal::CaptureStderr();
        log.Write(LogLevel::Debug, "developer line");
        log.Write(LogLevel::Warning, "warn");
        log.Write(LogLevel::Error, "error");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), shown);
    }
}

TEST(Log, WritesFromManyThreadsAreAllKept) {
    Log log(LogLevel::Error, true);
    log.SetStderrEnabled(false);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&log, t] {
            for (int i = 0; i < 200; ++i) log.Write(LogLevel::Info, "t" + std::to_string(t) + ":" + std::to_string(i));
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(log.Lines().size(), 800u);
    EXPECT_EQ(log.Count("t3:"), 200);
}

} // namespace
} // namespace eng
