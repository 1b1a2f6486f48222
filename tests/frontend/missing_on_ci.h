#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

// A test that needs something of the machine (a font, the runner binary) skips where it is
// missing on a developer's machine, but fails under CI=true, where a skip would hide that the
// check never ran:  if (UnderCi()) FAIL() << why;  GTEST_SKIP() << why;
inline bool UnderCi() {
    const char* ci = std::getenv("CI");
    return ci && std::string_view(ci) == "true";
}
