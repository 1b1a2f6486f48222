#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

// The form of saved JSON: compact, UTF-8 written as is, floats always with a decimal point or an
// exponent (60.0, never 60), so a float reads back as a float. Invalid UTF-8 in a string is
// replaced rather than thrown on.
std::string ToJsonText(const nlohmann::json& value);

// Parses text; on bad text logs a warning naming `what` and gives nullopt. Never throws.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string_view what);

} // namespace eng
