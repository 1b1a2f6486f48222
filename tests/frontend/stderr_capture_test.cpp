/*
 * Checks that stderr output is held back as lines until Finish, and flows normally again
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frontend/StderrCapture.h"

namespace {

TEST(StderrCapture, HoldsBackLinesAndPutsStderrBack) {
    std::vector<std::string> lines;
    // GoogleTest's own capture goes outside, standing in for the terminal.
    testing::internal::CaptureStderr();
    {
        frontend::StderrCapture capture;
        std::fprintf(stderr, "ALSA lib probing\npartial line");
        // The last line has no newline yet must still be returned.
        lines = capture.Finish();
        std::fprintf(stderr, "after\n");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "after\n") << "only what came after Finish reaches stderr";
    const std::vector<std::string> expected = {"ALSA lib probing", "partial line"};
    EXPECT_EQ(lines, expected);
}

} // namespace
