/*
 * Pairs a JSON value with its path and file name, so that reading code can walk into nested data
 * and have problems reported by place. Child and At step inwards and return a Field even when
 * nothing is there; the typed getters then log the trouble and return the caller's fallback.
 * String is the exception: it logs nothing and leaves the choice to its caller. A Field owns
 * neither the JSON nor the file name, so both must outlive it.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/services/Log.h"

namespace content {

// Reads one field and says what was wrong with it, and what is used instead, in one log line.
class Field {
public:
    Field(const nlohmann::json* value, std::string path, std::string_view file) : _value(value), _path(std::move(path)), _file(file) {}

    Field Child(std::string_view key) const {
        // The key is looked for first because operator[] on a const object must not be given a
        // missing key. An absent child becomes a null value with its full path, so chained calls
        // through a missing section are fine and the last getter names the whole path.
        const nlohmann::json* child = _value && _value->is_object() && _value->contains(key) ? &(*_value)[std::string(key)] : nullptr;
        return {child, _path.empty() ? std::string(key) : _path + "." + std::string(key), _file};
    }
    Field At(std::size_t i) const {
        const nlohmann::json* child = _value && _value->is_array() && i < _value->size() ? &(*_value)[i] : nullptr;
        return {child, _path + "[" + std::to_string(i) + "]", _file};
    }
    // Tells whether the field was there at all. An explicit JSON null counts as present, so it is
    // reported as the wrong type and not as missing.
    bool Present() const { return _value != nullptr; }
    std::size_t Size() const { return _value && _value->is_array() ? _value->size() : 0; }
    bool IsArray() const { return _value && _value->is_array(); }
    bool IsObject() const { return _value && _value->is_object(); }

    void Warn(const std::string& problem, const std::string& instead) const {
        eng::Debug::LogWarning(std::string(_file) + ": " + _path + ": " + problem + "; using " + instead);
    }

    // A whole number in [min, max]: a fraction is rounded, an out-of-range value clamped, anything
    // else (or nothing) gives `fallback`.
    int Integer(int min, int max, int fallback) const {
        if (!_value) {
            Warn("missing", std::to_string(fallback));
            return fallback;
        }
        if (!_value->is_number() || !std::isfinite(_value->get<double>())) {
            Warn("expected a whole number", std::to_string(fallback));
            return fallback;
        }
        const double d = _value->get<double>();
        // Clamping comes before rounding so that a huge number cannot overflow the conversion. For
        // a range of 1 to 3, both 2.6 and 9 give 3 and are logged, while 2.0 passes silently as 2.
        // The range needs min no greater than max.
        const int v = static_cast<int>(std::lround(std::clamp(d, static_cast<double>(min), static_cast<double>(max))));
        if (d != static_cast<double>(v))
            Warn("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", got " + _value->dump(),
                 std::to_string(v));
        return v;
    }

    float Number(float fallback) const {
        if (_value && _value->is_number() && std::isfinite(_value->get<double>())) return _value->get<float>();
        Warn(_value ? "expected a number" : "missing", std::to_string(fallback));
        return fallback;
    }

    glm::vec3 Vec3(glm::vec3 fallback) const {
        if (!_value || !_value->is_array() || _value->size() != 3) {
            Warn(_value ? "expected three numbers" : "missing", "the default");
            return fallback;
        }
        // With the right shape, each number falls back on its own: a bad middle value takes
        // fallback.y, is logged under its index such as [1], and leaves the other two alone.
        return {At(0).Number(fallback.x), At(1).Number(fallback.y), At(2).Number(fallback.z)};
    }

    // Three or four numbers from 0 to 1; alpha defaults to 1.
    glm::vec4 Colour(glm::vec4 fallback) const {
        if (!_value || !_value->is_array() || (_value->size() != 3 && _value->size() != 4)) {
            Warn(_value ? "expected a colour of three or four numbers from 0 to 1" : "missing", "the default");
            return fallback;
        }
        // Fills all four channels with 1, so a colour of three numbers comes out opaque; the loop
        // covers just the channels the file gives.
        glm::vec4 c{1};
        for (std::size_t i = 0; i < _value->size(); ++i) {
            const Field part = At(i);
            const float v = part.Number(fallback[static_cast<int>(i)]);
            // An out-of-range channel is pulled in and not replaced by the fallback: 1.5 becomes
            // 1, with a line giving the value used.
            c[static_cast<int>(i)] = std::clamp(v, 0.0f, 1.0f);
            if (c[static_cast<int>(i)] != v) part.Warn("expected a number from 0 to 1", std::to_string(c[static_cast<int>(i)]));
        }
        return c;
    }

    std::optional<std::string> String() const {
        // An empty string is treated like a missing one, so a caller that gets a value can rely on
        // it having text.
        if (_value && _value->is_string() && !_value->get<std::string>().empty()) return _value->get<std::string>();
        return std::nullopt;
    }

    const std::string& Path() const { return _path; }

private:
    const nlohmann::json* _value;
    std::string _path;
    std::string_view _file;
};

} // namespace content
