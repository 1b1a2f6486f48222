#include <gtest/gtest.h>

#include <string>

#include "common/SavedKey.h"

namespace {

// A key joined in the buffer reads as the joined string, a long one through its own string.
TEST(SavedKey, ReadsAsThePrefixAndTheNameJoined) {
    const std::string longName(SavedKey::CAPACITY, 'x');
    struct Case {
        std::string prefix, name;
    };
    for (const Case& c : {Case{"current_level", "Street Runner"}, Case{"current_xp", ""}, Case{"", "Toilet"},
                          Case{"Skin", std::string(SavedKey::CAPACITY - 4, 'y')}, Case{"current_level", longName}}) {
        const SavedKey key(c.prefix, c.name);
        EXPECT_EQ(key.View(), c.prefix + c.name) << c.name.size();
    }
}

} // namespace
