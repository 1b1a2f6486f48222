#pragma once
#include <functional>
#include <string>

#include "content/data/Data.h"

namespace gametest {

// The message of the data fault a load throws, or "" when it loads.
inline std::string DataErrorOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const eng::DataError& e) {
        return e.what();
    }
    return "";
}

} // namespace gametest
