// The drawing floor the game's frames are measured against: the least an SDL2 + GLES3 program
// spends on a frame of this size on this machine's renderer. It draws 900 lit, instanced boxes
// (about what a run puts on the screen) in one call, or with --empty only clears, and prints its
// frame-time percentiles and the time from process start to its first frame in the same words as
// the game's --stats, so the benchmark script reads both the same way.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "media/FrameStats.h"

using frontend::FrameStats;

#include <time.h>
#include <unistd.h>

#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

// The box is scaled by the instance's w and then moved by its xyz, all in world space. Scaling is
// uniform and nothing rotates, so the normal passes through unchanged. GLSL's mod takes the sign
// of the divisor, so negative x still gives 0 to 5 and red stays between 0.4 and 0.9.
const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aOffset; // xyz position, w size
uniform mat4 uViewProj;
out vec3 vNormal;
out vec3 vColor;
void main() {
    vNormal = aNormal;
    vColor = vec3(0.4 + 0.1 * mod(aOffset.x, 5.0), 0.5, 0.7);
    gl_Position = uViewProj * vec4(aPosition * aOffset.w + aOffset.xyz, 1.0);
}
)";

// Interpolation can shorten the normal, so it is normalized again for each fragment. A face turned
// away from the fixed light keeps 35% of its colour.
const char* FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
in vec3 vNormal;
in vec3 vColor;
out vec4 fragColor;
void main() {
    float diffuse = max(dot(normalize(vNormal), normalize(vec3(0.4, 0.8, 0.3))), 0.0);
    fragColor = vec4(vColor * (0.35 + 0.65 * diffuse), 1.0);
}
)";

GLuint Compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Column-major perspective times a view looking down the road from behind and above.
void ViewProjection(float out[16], float aspect) {
    // f is the cotangent of half the 60 degree vertical field of view, about 1.732. At 540 x 960
    // the aspect is 0.5625, so x is scaled by about 3.08. Depth runs from -1 at the near plane to
    // 1 at the far one.
    const float f = 1.0f / std::tan(0.5f * 60.0f * 3.14159265f / 180.0f), n = 0.3f, fa = 300.0f;
    const float proj[16] = {f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (fa + n) / (n - fa), -1, 0, 0, 2 * fa * n / (n - fa), 0};
    // Eye at (0, 6, 12) looking toward -z, tilted down by about 20 degrees.
    const float c = std::cos(0.35f), s = std::sin(0.35f);
    // The last column is the rotated eye position negated, so the eye itself maps to the origin:
    // for y, 6c - 12s + (-6c + 12s) = 0. Changing the eye or the tilt means recomputing both of
    // its terms.
    const float view[16] = {1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, -6 * c + 12 * s, -6 * s - 12 * c, 1};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            // Element (row, col) lives at col * 4 + row in all three arrays. The product is proj *
            // view, so a point goes through the view first.
            for (int k = 0; k < 4; ++k) sum += proj[k * 4 + row] * view[col * 4 + k];
            out[col * 4 + row] = sum;
        }
}

} // namespace

int main(int argc, char** argv) {
    int width = 540, height = 960, frames = 600;
    bool empty = false;
    for (int i = 1; i < argc; ++i) {
        // An option that needs a value but comes last, such as a trailing --frames, fails its i +
        // 1 < argc test and falls through to the usage message.
        if (!std::strcmp(argv[i], "--empty")) empty = true;
        else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--width") && i + 1 < argc) width = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--height") && i + 1 < argc) height = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr, "usage: gl_floor [--empty] [--frames N] [--width W] [--height H]\n");
            return 2;
        }
    }
    // SDL picks its video driver during initialization, so this has to come first. The final 1
    // replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "gl_floor: %s\n", SDL_GetError());
        return 1;
    }
    // SDL reads these attributes when it creates the window and context; setting them later would
    // not affect either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, width, height, SDL_WINDOW_OPENGL);
    // A failed window leaves the context null too, so one check covers both.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "gl_floor: %s\n", SDL_GetError());
        return 1;
    }
    // Without this, a swap could wait for the display's refresh and the times would measure that
    // instead of the drawing.
    SDL_GL_SetSwapInterval(0);

    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, VERTEX_SHADER));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER));
    glLinkProgram(program);
    glUseProgram(program);

    // A unit box, 24 vertices with face normals.
    std::vector<float> vertices;
    std::vector<GLushort> indices;
    for (int axis = 0; axis < 3; ++axis)
        for (int sign = -1; sign <= 1; sign += 2) {
            // Each vertex is six floats, so base is the number of vertices so far: 0, 4, 8 and on
            // to 20 for the last face.
            const auto base = static_cast<GLushort>(vertices.size() / 6);
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            for (int corner = 0; corner < 4; ++corner) {
                float p[3], n[3] = {0, 0, 0};
                p[axis] = 0.5f * static_cast<float>(sign);
                // Corners 0 to 3 go round the face in order. Seen from outside, the winding is
                // reversed on the negative faces, which is harmless while face culling stays off,
                // as it is by default.
                p[u] = (corner == 1 || corner == 2) ? 0.5f : -0.5f;
                p[v] = corner >= 2 ? 0.5f : -0.5f;
                n[axis] = static_cast<float>(sign);
                vertices.insert(vertices.end(), {p[0], p[1], p[2], n[0], n[1], n[2]});
            }
            for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(base + k));
        }
    // 900 boxes in a 30 x 30 field that fills the view from the bottom of the screen to the horizon.
    std::vector<float> offsets;
    // x runs from -23.2 to 23.2 and z from 4 to -54. Boxes of size 1.5 leave gaps of 0.1 sideways
    // and 0.5 in depth. The instance count in the draw call must match this field.
    for (int row = 0; row < 30; ++row)
        for (int column = 0; column < 30; ++column)
            offsets.insert(offsets.end(), {(static_cast<float>(column) - 14.5f) * 1.6f, 0.5f, 4 - static_cast<float>(row) * 2.0f, 1.5f});

    GLuint vao = 0, buffers[3] = {};
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(3, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<const void*>(3 * sizeof(float)));
    // The vertex array object remembers this binding, so it must be bound already; the draw call
    // then finds its indices there.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[2]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(offsets.size() * sizeof(float)), offsets.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    // Advance this attribute once per instance rather than per vertex, so all 24 vertices of a box
    // share one offset.
    glVertexAttribDivisor(2, 1);

    float viewProj[16];
    ViewProjection(viewProj, static_cast<float>(width) / static_cast<float>(height));
    // This sets the uniform of the program in use, hence glUseProgram earlier. The camera is
    // fixed, so once is enough.
    glUniformMatrix4fv(glGetUniformLocation(program, "uViewProj"), 1, GL_FALSE, viewProj);
    glEnable(GL_DEPTH_TEST);
    glViewport(0, 0, width, height);

    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    double firstFrameMs = 0;
    GLsync inFlight = nullptr;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = Clock::now();
        // One frame in flight, as the game keeps.
        if (inFlight) {
            // The clock is already running, so time spent waiting for the previous frame's
            // commands counts in this frame. The wait gives up after one second.
            glClientWaitSync(inFlight, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull);
            glDeleteSync(inFlight);
        }
        glClearColor(0.5f, 0.7f, 0.9f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // 36 indices times 900 instances make 10,800 triangles. The null pointer is an offset of
        // zero into the bound index buffer.
        if (!empty) glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, nullptr, 900);
        inFlight = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        SDL_GL_SwapWindow(window);
        // Taken once the first swap returns, so it includes context creation, shader building and
        // buffer uploads.
        if (frame == 0) firstFrameMs = FrameStats::MsSinceProcessStart();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // The last frame's fence is still pending here, since each one is otherwise deleted by the
    // frame after it.
    if (inFlight) glDeleteSync(inFlight);
    std::printf("frames %d\n", frames);
    std::printf("%-14s p50 %7.2f  p90 %7.2f  p99 %7.2f  worst %7.2f\n", "frame ms", FrameStats::Percentile(times, 50),
                FrameStats::Percentile(times, 90), FrameStats::Percentile(times, 99), FrameStats::Percentile(times, 100));
    std::printf("peak resident %.1f MiB\nfirst frame %.0f ms after process start\n", FrameStats::PeakResidentMiB(), firstFrameMs);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
