#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Headless.h"

namespace {

// The save store opens before the world makes its log current; what it says then (here: a
// damaged save moved aside) still reaches the terminal of a headless run.
TEST(HeadlessStore, TheStoresOpenTimeLinesArePrinted) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("runner_headless_store_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string save = (dir / "save.db").string();
    std::ofstream(save, std::ios::binary) << std::string(4096, 'x');

    app::HeadlessOptions options;
    options.runs = 0;
    options.savePath = save;
    ::testing::internal::CaptureStderr();
    app::RunHeadless(options, nullptr);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    std::filesystem::remove_all(dir);

    EXPECT_NE(printed.find("[Error] Save store: " + save + " is unreadable"), std::string::npos) << printed;
    EXPECT_NE(printed.find("moved it to " + save + ".corrupt-"), std::string::npos) << printed;
}

} // namespace
