/*
 * Turns JSON that may be missing or malformed into typed values, answering a bad value with the
 * caller's fallback and a warning. The file readers supply the document; a Field points into it,
 * and stepping to a child or element gives another Field with a longer path and the same file name
 * and note list. The typed reads first ask a check for a problem text, and convert the value once
 * that text is empty. A Field owns neither the JSON, the file name's characters nor the note list,
 * so all three must outlive it.
 */
#include "platform/services/DataField.h"

#include <cfloat>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/services/Log.h"

namespace eng {

std::string Shown(double v) {
    // The stream's default of six significant digits keeps messages short: 0.1f widened to double
    // still reads 0.1, and 1234567 reads 1.23457e+06.
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string Shown(glm::vec3 v) {
    return "[" + Shown(v.x) + ", " + Shown(v.y) + ", " + Shown(v.z) + "]";
}

// A missing key still gives a Field, with a null value but the full path. Lookups can therefore be
// chained without checks: Child("a").Child("b") on an empty top-level object reports "a.b" as
// missing.
Field Field::Child(std::string_view key) const {
    const nlohmann::json* child = nullptr;
    if (_value && _value->is_object())
        if (auto it = _value->find(key); it != _value->end()) child = &*it;
    return {child, _path.empty() ? std::string(key) : _path + "." + std::string(key), _file, _notes};
}

Field Field::At(std::size_t i) const {
    // The size is tested before indexing because operator[] on a const array does not check its
    // bounds.
    const nlohmann::json* child =
        _value && _value->is_array() && i < _value->size() ? &(*_value)[i] : nullptr;
    return {child, _path + "[" + std::to_string(i) + "]", _file, _notes};
}

std::vector<Field> Field::Elements() const {
    std::vector<Field> out;
    // Size() is 0 for anything but an array, so the loop needs no type check of its own.
    for (std::size_t i = 0; i < Size(); ++i)
        out.push_back(At(i));
    return out;
}

std::string Field::Where() const {
    return std::string(_file) + ": " + (_path.empty() ? "(top level)" : _path);
}

void Field::Note(const std::string& line) const {
    Debug::LogWarning(line);
    if (_notes) _notes->push_back(line);
}

void Field::Warn(const std::string& problem, const std::string& instead) const {
    Note(Where() + ": " + problem + "; using " + instead);
}

void Field::Fail(const std::string& problem) const {
    throw DataError(Where() + ": " + problem);
}

// The order of the tests decides the message: "missing" means no value at all, while a JSON null
// is present and gets "expected a whole number". A value written as 5.0 passes, 5.5 does not.
std::string Field::IntegerProblem(int min, int max) const {
    if (!_value) return "missing";
    if (!_value->is_number()) return "expected a whole number";
    const double d = _value->get<double>();
    if (!std::isfinite(d) || d != std::trunc(d)) return "expected a whole number";
    // The range is compared as double, before any cast, so 1e20 is refused here instead of
    // overflowing an int.
    if (d < min || d > max)
        return "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
               ", got " + Shown(d);
    return {};
}

// Relies on IntegerProblem having returned "": it neither checks for a null value nor for the
// range before the cast.
int Field::IntegerValue() const {
    return static_cast<int>(_value->get<double>());
}

std::string Field::NumberProblem(float min, float max) const {
    if (!_value) return "missing";
    if (!_value->is_number()) return "expected a number";
    const double d = _value->get<double>();
    if (!std::isfinite(d)) return "expected a finite number";
    // Compared as double, so a number too big for a float is caught before NumberValue narrows it:
    // 1e39 is finite here but lies above FLT_MAX.
    if (d < min || d > max)
        return "expected a number from " + Shown(min) + " to " + Shown(max) + ", got " + Shown(d);
    return {};
}

float Field::NumberValue() const {
    return _value->get<float>();
}

std::string Field::BooleanProblem() const {
    if (!_value) return "missing";
    return _value->is_boolean() ? std::string() : "expected true or false";
}

std::string Field::NameProblem(const char* const* names, std::size_t count) const {
    if (!_value) return "missing";
    if (!_value->is_string()) return "expected a string";
    const std::string& s = _value->get_ref<const std::string&>();
    // The accepted names are gathered during the search and are used only if none matches. An
    // empty name is shown as a pair of quotes, so "b" against "" and "a" gives: unknown value "b"
    // ("", a).
    std::string known;
    for (std::size_t i = 0; i < count; ++i) {
        if (s == names[i]) return {};
        known += std::string(known.empty() ? "" : ", ") + (*names[i] ? names[i] : "\"\"");
    }
    return "unknown value \"" + s + "\" (" + known + ")";
}

// An out-of-range number is replaced, not clamped: with min 1, max 10 and fallback 3, a value of
// 12 gives 3. The fallback itself is not checked against the range.
int Field::Integer(int min, int max, int fallback) const {
    if (const std::string problem = IntegerProblem(min, max); !problem.empty()) {
        Warn(problem, std::to_string(fallback));
        return fallback;
    }
    return IntegerValue();
}

float Field::Number(float fallback) const {
    // The full float range stands for "no limits", yet still refuses numbers a float cannot hold.
    return Number(-FLT_MAX, FLT_MAX, fallback);
}

float Field::Number(float min, float max, float fallback) const {
    if (const std::string problem = NumberProblem(min, max); !problem.empty()) {
        Warn(problem, Shown(fallback));
        return fallback;
    }
    return NumberValue();
}

bool Field::Boolean(bool fallback) const {
    if (const std::string problem = BooleanProblem(); !problem.empty()) {
        Warn(problem, fallback ? "true" : "false");
        return fallback;
    }
    return _value->get<bool>();
}

glm::vec3 Field::Vec3(glm::vec3 fallback) const {
    return Vec3(-FLT_MAX, FLT_MAX, fallback);
}

// Vectors and colours are read whole: one bad number gives the whole fallback.
glm::vec3 Field::Vec3(float min, float max, glm::vec3 fallback) const {
    if (!_value || !_value->is_array() || _value->size() != 3) {
        Warn(_value ? "expected an array of three numbers" : "missing", Shown(fallback));
        return fallback;
    }
    glm::vec3 v;
    for (std::size_t i = 0; i < 3; ++i) {
        // Each element is checked as its own Field so that the warning names it: for pos = [1,
        // "x", 3] the line is about pos[1], and says the fallback replaces the whole of pos.
        const Field part = At(i);
        if (const std::string problem = part.NumberProblem(min, max); !problem.empty()) {
            part.Warn(problem, Shown(fallback) + " for the whole of " + _path);
            return fallback;
        }
        v[static_cast<int>(i)] = part.NumberValue();
    }
    return v;
}

glm::vec3 Field::Colour(glm::vec3 fallback) const {
    // The shape is tested here before Vec3 tests it again, so that the warning can mention the 0
    // to 1 range. Returning at once keeps it to one warning.
    if (!_value || !_value->is_array() || _value->size() != 3) {
        Warn(_value ? "expected an array of three numbers from 0 to 1" : "missing", Shown(fallback));
        return fallback;
    }
    return Vec3(0, 1, fallback);
}

glm::vec4 Field::Colour(glm::vec4 fallback) const {
    if (!_value || !_value->is_array() || (_value->size() != 3 && _value->size() != 4)) {
        Warn(_value ? "expected a colour of three or four numbers from 0 to 1" : "missing", "the default");
        return fallback;
    }
    // All four components start at 1, so a three-number colour stays opaque: [1, 0.5, 0] becomes
    // (1, 0.5, 0, 1).
    glm::vec4 c{1};
    for (std::size_t i = 0; i < _value->size(); ++i) {
        const Field part = At(i);
        if (const std::string problem = part.NumberProblem(0, 1); !problem.empty()) {
            part.Warn(problem, "the default colour");
            return fallback;
        }
        c[static_cast<int>(i)] = part.NumberValue();
    }
    return c;
}

std::optional<std::string> Field::String() const {
    // The type test must come first, since get_ref throws on a value that is not a string. An
    // empty string counts as nothing, and no warning is logged.
    if (_value && _value->is_string() && !_value->get_ref<const std::string&>().empty())
        return _value->get<std::string>();
    return std::nullopt;
}

std::string Field::String(const std::string& fallback) const {
    if (std::optional<std::string> s = String()) return *s;
    // String() does not say why it gave nothing, so the three causes are told apart again here for
    // the warning.
    Warn(!_value               ? "missing"
         : _value->is_string() ? "must not be empty"
                               : "expected a string",
         "\"" + fallback + "\"");
    return fallback;
}

std::string Field::Text(const std::string& fallback) const {
    if (_value && _value->is_string()) return _value->get<std::string>();
    Warn(_value ? "expected a string" : "missing", "\"" + fallback + "\"");
    return fallback;
}

std::size_t Field::OneOf(const char* const* names, std::size_t count, std::size_t fallback) const {
    // The fallback is an index into names and must be below count, because its name is read for
    // the warning.
    if (const std::string problem = NameProblem(names, count); !problem.empty()) {
        Warn(problem, "\"" + std::string(names[fallback]) + "\"");
        return fallback;
    }
    // NameProblem reports no index, so the names are searched a second time; having passed that
    // check, the string matches one of them.
    const std::string& s = _value->get_ref<const std::string&>();
    for (std::size_t i = 0; i < count; ++i)
        if (s == names[i]) return i;
    return fallback;
}

namespace {

std::string FileName(const std::string& path) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
    // returned.
    return path.substr(path.find_last_of('/') + 1);
}

// The file's JSON, or what was wrong with it.
std::optional<nlohmann::json> Read(const std::string& path, std::string& problem) {
    std::ifstream in(path);
    if (!in) {
        problem = "cannot be read (" + path + ")";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // A file of nothing but whitespace is caught before parsing, so it is reported as empty and
    // not as invalid JSON.
    if (text.str().find_first_not_of(" \t\r\n") == std::string::npos) {
        problem = "is empty";
        return std::nullopt;
    }
    // The last argument turns parse exceptions off; bad text gives a discarded value, which is
    // tested next.
    nlohmann::json value = nlohmann::json::parse(text.str(), nullptr, false);
    if (value.is_discarded()) {
        problem = "not valid JSON";
        return std::nullopt;
    }
    return value;
}

} // namespace

nlohmann::json ReadJsonFile(const std::string& path) {
    std::string problem;
    std::optional<nlohmann::json> value = Read(path, problem);
    // Only the last part of the path starts the message, the same "file: problem" form that Field
    // uses.
    if (!value) throw DataError(FileName(path) + ": " + problem);
    return std::move(*value);
}

std::optional<nlohmann::json> ReadOptionalJsonFile(const std::string& path, std::string_view instead,
                                                   std::vector<std::string>* notes) {
    std::string problem;
    std::optional<nlohmann::json> value = Read(path, problem);
    // A failure is logged and noted but not thrown; the empty optional tells the caller to use its
    // built-in values.
    if (!value) {
        const std::string line = FileName(path) + ": " + problem + "; using " + std::string(instead);
        Debug::LogWarning(line);
        if (notes) notes->push_back(line);
    }
    return value;
}

} // namespace eng
