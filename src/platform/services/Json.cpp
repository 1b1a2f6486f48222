/*
 * Converts between JSON values and text with nlohmann::json, turning the parser's exceptions into
 * a logged warning and an empty result.
 */
#include "platform/services/Json.h"

#include "platform/services/Log.h"

namespace eng {

std::string ToJsonText(const nlohmann::json& value) {
    // An indent of -1 puts everything on one line.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string_view what) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        Debug::LogWarning("Bad JSON in " + std::string(what) + ": " + e.what());
    }
    return std::nullopt;
}

} // namespace eng
