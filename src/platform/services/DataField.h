#pragma once
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace eng {

// Bad shipped data in a file the game cannot run without: the message names the file and the
// field, e.g. "chunks.json: chunks: needs at least one chunk".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one reader of data/ files. Every read names a fallback: a missing, mistyped or out-of-range
// value gives the fallback and one warning, "file: field: what was wrong; using what instead".
// The *Problem reads say what is wrong without a fallback, for records a reader skips whole.
class Field {
public:
    // `notes`, when given, also keeps every warning line (a catalogue's own list of problems).
    Field(const nlohmann::json* value, std::string path, std::string_view file,
          std::vector<std::string>* notes = nullptr)
        : _value(value), _path(std::move(path)), _file(file), _notes(notes) {}

    Field Child(std::string_view key) const;
    Field At(std::size_t i) const;
    // The elements of an array; none for anything else.
    std::vector<Field> Elements() const;

    bool Present() const { return _value != nullptr; }
    bool Has(std::string_view key) const { return Child(key).Present(); }
    std::size_t Size() const { return _value && _value->is_array() ? _value->size() : 0; }
    bool IsArray() const { return _value && _value->is_array(); }
    bool IsObject() const { return _value && _value->is_object(); }
    const std::string& Path() const { return _path; }
    std::string_view File() const { return _file; }
    // "file: field", the start of every line about this field.
    std::string Where() const;

    void Warn(const std::string& problem, const std::string& instead) const;
    // A line about the field that is not a fallback ("...; skipped").
    void Note(const std::string& line) const;
    [[noreturn]] void Fail(const std::string& problem) const;

    int Integer(int min, int max, int fallback) const;
    float Number(float fallback) const;
    float Number(float min, float max, float fallback) const;
    bool Boolean(bool fallback) const;
    glm::vec3 Vec3(glm::vec3 fallback) const;
    // Each of the three numbers from `min` to `max`; a bad one takes the fallback's.
    glm::vec3 Vec3(float min, float max, glm::vec3 fallback) const;
    // Three numbers from 0 to 1.
    glm::vec3 Colour(glm::vec3 fallback) const;
    // Three or four numbers from 0 to 1; alpha defaults to 1.
    glm::vec4 Colour(glm::vec4 fallback) const;
    // A string that is not empty, or nothing (no line: the caller words its own).
    std::optional<std::string> String() const;
    std::string String(const std::string& fallback) const;
    // Any string, empty too.
    std::string Text(const std::string& fallback) const;
    // The index of the name the field holds in `names` ("" may be one of them).
    template <std::size_t N>
    std::size_t OneOf(const std::array<const char*, N>& names, std::size_t fallback) const {
        return OneOf(names.data(), N, fallback);
    }

    // What is wrong with the value as one of these, or "" when it is fine.
    std::string IntegerProblem(int min, int max) const;
    std::string NumberProblem(float min, float max) const;
    std::string BooleanProblem() const;
    std::string NameProblem(const char* const* names, std::size_t count) const;
    int IntegerValue() const; // once IntegerProblem said nothing
    float NumberValue() const;

private:
    std::size_t OneOf(const char* const* names, std::size_t count, std::size_t fallback) const;

    const nlohmann::json* _value;
    std::string _path;
    std::string_view _file;
    std::vector<std::string>* _notes;
};

// How a number reads in a line: 0.5, 1e+39.
std::string Shown(double v);
std::string Shown(glm::vec3 v);

// The JSON of a file the game cannot run without: a missing, empty or invalid file is a
// DataError naming it.
nlohmann::json ReadJsonFile(const std::string& path);
// The JSON of a file the game has built-in values for: a missing, empty or invalid file gives
// nothing and one warning naming it and `instead` (kept in `notes` too, when given).
std::optional<nlohmann::json> ReadOptionalJsonFile(const std::string& path, std::string_view instead,
                                                   std::vector<std::string>* notes = nullptr);

} // namespace eng
