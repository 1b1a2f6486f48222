#pragma once
#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "common/Enums.h"

// Readable names and printouts for the cases of parameterised tests, so a failure and the test
// list read as what they are ("Spawner", "HalfSpeed") instead of an index or a dump of bytes.
namespace casenames {

// A test name from a case's own words: letters and digits kept, each word starting upper case,
// a minus sign before a digit written "Minus", everything else dropped ("left-lane 2" ->
// "LeftLane2"). Empty words give "Case".
inline std::string From(std::string_view words) {
    std::string out;
    bool startWord = true;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(words[i]);
        if (std::isalnum(c)) {
            out += startWord ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
            startWord = false;
        } else {
            if (c == '-' && i + 1 < words.size() && std::isdigit(static_cast<unsigned char>(words[i + 1]))) out += "Minus";
            startWord = true;
        }
    }
    return out.empty() ? "Case" : out;
}

// For INSTANTIATE_TEST_SUITE_P: each case named from its `name` field.
struct ByName {
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& info) const { return From(info.param.name); }
};

// Each case named by what it prints (its PrintTo or operator<<).
struct ByPrint {
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return From(::testing::PrintToString(info.param));
    }
};

inline const char* KindName(BossType kind) {
    switch (kind) {
    case BossType::Shooter: return "Shooter";
    case BossType::Spawner: return "Spawner";
    case BossType::Laser: return "Laser";
    }
    return "UnknownKind";
}

} // namespace casenames

inline void PrintTo(BossType kind, std::ostream* os) { *os << casenames::KindName(kind); }
