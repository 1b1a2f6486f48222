#pragma once
#include <string>

#include <GLES3/gl3.h>

namespace frontend {

// A linked shader program; compile and link errors go to the debug log and leave it invalid.
class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept : _id(other._id) { other._id = 0; }
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Valid() const { return _id != 0; }
    GLuint Id() const { return _id; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }
    void Use() const { glUseProgram(_id); }

private:
    GLuint _id = 0;
};

// A shader's source for one variant: the version line, `#define define` when one is given, then
// the body (written without a version line).
std::string ShaderVariant(const char* define, const char* body);

} // namespace frontend
