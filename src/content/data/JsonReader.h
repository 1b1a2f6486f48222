#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "content/data/Data.h"

namespace content {

// Walks one file's JSON with the path of the current field, so every error says where it is.
// Every read that finds the wrong shape throws a DataError naming the file and the field.
class JsonReader {
public:
    JsonReader(const nlohmann::json& value, std::string file, std::string path)
        : _value(value), _file(std::move(file)), _path(std::move(path)) {}

    [[noreturn]] void Fail(const std::string& message) const;
    // "file: path", as the start of a message about this field.
    std::string Where() const;

    JsonReader Child(const std::string& key) const;
    bool Has(const std::string& key) const { return _value.is_object() && _value.contains(key); }
    std::vector<JsonReader> Elements() const;

    float Number() const;
    float Number(float min, float max) const;
    int Integer(int min, int max) const;
    bool Boolean() const;
    std::string String() const; // not empty
    std::string Text() const;   // any string, empty too
    glm::vec3 Vec3() const;
    glm::vec3 Colour() const;

private:
    std::string Join(const std::string& key) const { return _path.empty() ? key : _path + "." + key; }

    const nlohmann::json& _value;
    std::string _file;
    std::string _path;
};

} // namespace content
