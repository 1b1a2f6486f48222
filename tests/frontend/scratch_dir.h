#pragma once
#include <filesystem>
#include <string>

namespace frontend {

// The folder a test process writes its screenshots and saves to, one per suite name. It is removed
// when every test of the process passed and kept, its path printed, when one failed, so the pictures
// of a failure can be looked at and passing runs leave nothing behind.
std::filesystem::path ScratchDir(const std::string& suite);

} // namespace frontend
