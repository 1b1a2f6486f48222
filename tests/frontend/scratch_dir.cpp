/*
 * Hands out one temporary folder per suite name and clears the folders up after the last test.
 * ScratchDir records each path in a shared map, which a global test environment walks at
 * tear-down.
 */
#include "scratch_dir.h"

#include <unistd.h>

#include <cstdio>
#include <map>
#include <system_error>

#include <gtest/gtest.h>

namespace frontend {
namespace {

// A function-local static is built on first use, whatever the order of static initialisation.
std::map<std::string, std::filesystem::path>& Dirs() {
    static std::map<std::string, std::filesystem::path> dirs;
    return dirs;
}

class ScratchCleanup : public testing::Environment {
public:
    void TearDown() override {
        const bool passed = testing::UnitTest::GetInstance()->Passed();
        for (const auto& [suite, path] : Dirs()) {
            if (!passed) {
                std::printf("test pictures kept in %s\n", path.string().c_str());
                continue;
            }
            // With an error code, a failed removal does not throw during tear-down.
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    }
};

// GoogleTest takes ownership of the environment and deletes it.
[[maybe_unused]] testing::Environment* const CLEANUP = testing::AddGlobalTestEnvironment(new ScratchCleanup);

} // namespace

std::filesystem::path ScratchDir(const std::string& suite) {
    auto& dirs = Dirs();
    auto found = dirs.find(suite);
    if (found == dirs.end()) {
        // The process id keeps test processes running side by side apart.
        const auto path = std::filesystem::temp_directory_path() / ("runner_" + suite + "-" + std::to_string(::getpid()));
        found = dirs.emplace(suite, path).first;
    }
    std::filesystem::create_directories(found->second);
    return found->second;
}

} // namespace frontend
