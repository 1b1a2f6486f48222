#pragma once
#include <GLES3/gl3.h>

#include "media/GlProgram.h"

namespace eng {
class RenderSettings;
}

namespace frontend {

// The 3D scene is drawn into an offscreen target at the quality's resolution scale, then put on
// the screen in one full-screen pass that also applies the screen glitches.
class PostPass {
public:
    PostPass();
    ~PostPass();
    PostPass(const PostPass&) = delete;
    PostPass& operator=(const PostPass&) = delete;
    bool Valid() const { return _program.Valid(); }

    // Binds the scene target, (re)creating it at this size when needed.
    void BeginScene(int width, int height);
    // Draws the scene target over the whole bound screen of `screenWidth` x `screenHeight`.
    void Present(const eng::RenderSettings& settings, double time, int screenWidth, int screenHeight);

private:
    void Release();

    GlProgram _program;
    GLuint _framebuffer = 0, _color = 0, _depth = 0, _vao = 0;
    int _width = 0, _height = 0;
    GLint _uScene = -1, _uTime = -1, _uAnalog = -1, _uDigital = -1, _uJump = -1;
    double _jumpPhase = 0;
    double _lastTime = 0;
};

} // namespace frontend
