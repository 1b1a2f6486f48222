/*
 * Lets the scene be drawn into a texture and then copies that texture to the screen through the
 * glitch shader. BeginScene binds the target, the caller draws the scene, and Present shows it, so
 * the two calls go in pairs. With all glitch strengths at 0 the shader is a plain copy, which is
 * how a reduced resolution gets scaled up. The target is kept between frames and rebuilt when its
 * size changes.
 */
#include "media/PostPass.h"

#include <cmath>

#include "platform/render/RenderSettings.h"

namespace frontend {
namespace {

// One triangle covers the screen without a vertex buffer: ids 0, 1 and 2 give the corners (0, 0),
// (2, 0) and (0, 2), placed at (-1, -1), (3, -1) and (-1, 3). The parts outside the screen are
// clipped, and vUv runs from 0 to 1 across the visible part.
const char* VERTEX_SHADER = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Analog glitch: per-row jitter, a rolling vertical jump, a sideways shake and colour drift; the
// digital one displaces and tints random blocks.
const char* FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uScene;
uniform float uTime;
uniform vec4 uAnalog;   // scan-line jitter, vertical jump, horizontal shake, colour drift
uniform float uDigital;
uniform float uJump;    // accumulated phase of the vertical jump
out vec4 fragColor;
float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
    vec2 uv = vUv;
    if (uAnalog.x > 0.0) {
        float threshold = clamp(1.0 - uAnalog.x * 1.2, 0.0, 1.0);
        float displacement = 0.002 + pow(uAnalog.x, 3.0) * 0.05;
        float n = Hash(vec2(floor(uv.y * 480.0), uTime)) * 2.0 - 1.0;
        uv.x += step(threshold, abs(n)) * n * displacement;
    }
    if (uAnalog.y > 0.0) uv.y = fract(uv.y + uJump);
    if (uAnalog.z > 0.0) uv.x += (Hash(vec2(uTime, 2.0)) - 0.5) * uAnalog.z * 0.2;
    float drift = uAnalog.w * 0.04 * sin(uTime * 606.11);
    uv = clamp(uv, 0.0, 1.0);
    vec4 base = texture(uScene, uv);
    vec3 color = base.rgb;
    if (drift != 0.0) color.g = texture(uScene, clamp(uv + vec2(drift, 0.0), 0.0, 1.0)).g;
    if (uDigital > 0.0) {
        vec2 block = floor(vUv * vec2(16.0, 28.0));
        float r = Hash(block + floor(uTime * 12.0));
        if (r < uDigital * 0.5) {
            vec2 shift = vec2(Hash(block + 3.1), Hash(block + 7.7)) - 0.5;
            color = texture(uScene, fract(uv + shift * uDigital * 0.3)).rgb;
            if (r < uDigital * 0.15) color = vec3(1.0) - color.gbr;
        }
    }
    fragColor = vec4(color, 1.0);
}
)";

} // namespace

PostPass::PostPass() : _program(VERTEX_SHADER, FRAGMENT_SHADER) {
    _uScene = _program.Uniform("uScene");
    _uTime = _program.Uniform("uTime");
    _uAnalog = _program.Uniform("uAnalog");
    _uDigital = _program.Uniform("uDigital");
    _uJump = _program.Uniform("uJump");
    // Stays without attributes, as the vertex shader works from gl_VertexID alone.
    glGenVertexArrays(1, &_vao);
}

PostPass::~PostPass() {
    Release();
    glDeleteVertexArrays(1, &_vao);
}

void PostPass::Release() {
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_color) glDeleteTextures(1, &_color);
    if (_depth) glDeleteRenderbuffers(1, &_depth);
    // Zeroed names keep a second call from deleting them again, and make BeginScene build a new
    // target.
    _framebuffer = _color = _depth = 0;
    _width = _height = 0;
}

void PostPass::BeginScene(int width, int height) {
    if (width != _width || height != _height || !_framebuffer) {
        // Must come before the new size is stored, since Release resets it to 0; the other way
        // round the target would be rebuilt every frame.
        Release();
        _width = width;
        _height = height;
        glGenTextures(1, &_color);
        glBindTexture(GL_TEXTURE_2D, _color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps, and this texture has a single level, so it
        // would be incomplete without this. Linear filtering also smooths the enlarged picture.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, width, height);
}

void PostPass::Present(const eng::RenderSettings& settings, double time, int screenWidth, int screenHeight) {
    const double dt = time - _lastTime;
    _lastTime = time;
    // The phase is accumulated rather than computed from the time, so a change of strength alters
    // the speed of the roll without a leap. A strength of 0.5 over 0.02 s adds 0.113 of a screen
    // height; fmod drops whole turns, which look the same.
    _jumpPhase = std::fmod(_jumpPhase + dt * settings.analogVerticalJump * 11.3, 1.0);

    // Leaves the scene's framebuffer before its texture is sampled, as reading a texture while
    // drawing into it is undefined.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
    // These states are not restored afterwards, so whatever draws next sets those it needs.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    _program.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _color);
    glUniform1i(_uScene, 0);
    // Wrapped at 1000 s so that the float keeps enough precision for the shader's noise to change
    // from frame to frame.
    glUniform1f(_uTime, static_cast<float>(std::fmod(time, 1000.0)));
    glUniform4f(_uAnalog, settings.analogScanLineJitter, settings.analogVerticalJump, settings.analogHorizontalShake,
                settings.analogColorDrift);
    glUniform1f(_uDigital, settings.digitalIntensity);
    glUniform1f(_uJump, static_cast<float>(_jumpPhase));
    glBindVertexArray(_vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

} // namespace frontend
