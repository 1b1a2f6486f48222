/*
 * Builds a GL program from two shader sources and owns its id, with 0 standing for no program.
 * Needs a current GL context for building and for deleting.
 */
#include "media/GlProgram.h"

#include <vector>

#include "platform/services/Log.h"

namespace frontend {
namespace {

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        eng::Debug::LogError(std::string("shader compile failed: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    // Both stages are compiled before either is checked, so one run logs the errors of both.
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        _id = glCreateProgram();
        glAttachShader(_id, vs);
        glAttachShader(_id, fs);
        glLinkProgram(_id);
        GLint ok = 0;
        glGetProgramiv(_id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048];
            glGetProgramInfoLog(_id, sizeof log, nullptr, log);
            eng::Debug::LogError(std::string("shader link failed: ") + log);
            glDeleteProgram(_id);
            _id = 0;
        }
    }
    // A shader attached to a live program is only marked here and goes away with that program.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
    if (_id) glDeleteProgram(_id);
}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        // The old program is freed before its id is overwritten, and the source is zeroed so that
        // its destructor does not delete the id now held here.
        if (_id) glDeleteProgram(_id);
        _id = other._id;
        other._id = 0;
    }
    return *this;
}

std::string ShaderVariant(const char* define, const char* body) {
    // GLSL wants the version line first, so the define can only follow it.
    std::string source = "#version 300 es\n";
    if (define) source += std::string("#define ") + define + "\n";
    return source + body;
}

} // namespace frontend
