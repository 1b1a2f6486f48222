#include "content/data/JsonReader.h"

#include <cmath>
#include <sstream>

namespace content {

namespace {

std::string Shown(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

} // namespace

void JsonReader::Fail(const std::string& message) const { throw DataError(Where() + ": " + message); }

std::string JsonReader::Where() const { return _file + ": " + (_path.empty() ? "(top level)" : _path); }

JsonReader JsonReader::Child(const std::string& key) const {
    if (!_value.is_object()) Fail("expected an object");
    auto it = _value.find(key);
    if (it == _value.end()) JsonReader(_value, _file, Join(key)).Fail("missing");
    return JsonReader(*it, _file, Join(key));
}

std::vector<JsonReader> JsonReader::Elements() const {
    if (!_value.is_array()) Fail("expected an array");
    std::vector<JsonReader> out;
    for (std::size_t i = 0; i < _value.size(); ++i) out.emplace_back(_value[i], _file, _path + "[" + std::to_string(i) + "]");
    return out;
}

float JsonReader::Number() const {
    if (!_value.is_number()) Fail("expected a number");
    const double d = _value.get<double>();
    if (!std::isfinite(d)) Fail("expected a finite number");
    return static_cast<float>(d);
}

float JsonReader::Number(float min, float max) const {
    const float v = Number();
    if (v < min || v > max) Fail("expected a number from " + Shown(min) + " to " + Shown(max) + ", got " + Shown(v));
    return v;
}

int JsonReader::Integer(int min, int max) const {
    if (!_value.is_number_integer()) Fail("expected a whole number");
    const long long v = _value.get<long long>();
    if (v < min || v > max)
        Fail("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", got " + std::to_string(v));
    return static_cast<int>(v);
}

bool JsonReader::Boolean() const {
    if (!_value.is_boolean()) Fail("expected true or false");
    return _value.get<bool>();
}

std::string JsonReader::String() const {
    if (!_value.is_string()) Fail("expected a string");
    std::string s = _value.get<std::string>();
    if (s.empty()) Fail("must not be empty");
    return s;
}

std::string JsonReader::Text() const {
    if (!_value.is_string()) Fail("expected a string");
    return _value.get<std::string>();
}

glm::vec3 JsonReader::Vec3() const {
    if (!_value.is_array() || _value.size() != 3) Fail("expected an array of three numbers");
    auto e = Elements();
    return {e[0].Number(), e[1].Number(), e[2].Number()};
}

glm::vec3 JsonReader::Colour() const {
    if (!_value.is_array() || _value.size() != 3) Fail("expected an array of three numbers from 0 to 1");
    auto e = Elements();
    return {e[0].Number(0, 1), e[1].Number(0, 1), e[2].Number(0, 1)};
}

} // namespace content
