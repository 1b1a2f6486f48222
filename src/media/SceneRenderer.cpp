#include "media/SceneRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "media/Meshes.h"
#include "platform/render/RenderSettings.h"

namespace frontend {
namespace {

const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uEye;
uniform vec4 uBend;        // horizontal size, vertical size, pivot distance, scale
uniform vec3 uLightDir;
uniform float uShadow;     // 1 flattens the mesh onto the shadow plane along the light
uniform float uShadowPlane;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out float vDistance;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    if (uShadow > 0.5) {
        world.xyz -= uLightDir * ((world.y - uShadowPlane) / uLightDir.y);
    }
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    // The curved world: geometry ahead of the pivot drifts sideways (and down) with the square of
    // its distance along the road.
    float ahead = max(world.x - uEye.x - uBend.z, 0.0);
    float bend = ahead * ahead * uBend.w;
    world.z += uBend.x * bend;
    world.y -= uBend.y * bend;
    vWorld = world.xyz;
    vColor = aColor;
    vDistance = length(world.xyz - uEye);
    gl_Position = uViewProj * world;
}
)";

const char* FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in float vDistance;
uniform vec3 uEye;
uniform vec3 uLightDir;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec2 uFog;     // start, end; end <= start turns fog off
uniform float uLit;
uniform float uSmooth; // 0 lights every face flat from the screen-space slope of the surface
uniform float uShadow;
out vec4 fragColor;
void main() {
    if (uShadow > 0.5) {
        fragColor = vec4(0.0, 0.0, 0.05, 0.28);
        return;
    }
    vec3 color = vColor.rgb;
    if (uLit > 0.5) {
        vec3 n = uSmooth > 0.5 ? normalize(vNormal) : normalize(cross(dFdx(vWorld), dFdy(vWorld)));
        if (dot(n, uEye - vWorld) < 0.0) n = -n;
        float diffuse = max(dot(n, -uLightDir), 0.0);
        // A soft fill from the camera's side keeps faces turned away from the sun readable.
        float fill = max(dot(n, normalize(uEye - vWorld)), 0.0);
        color *= min(uAmbient + vec3(0.8) * diffuse + vec3(0.3) * fill, vec3(1.2));
    }
    if (uFog.y > uFog.x) {
        float f = clamp((vDistance - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
        color = mix(color, uFogColor, f);
    }
    fragColor = vec4(color, vColor.a);
}
)";

} // namespace

SceneRenderer::SceneRenderer() : _program(VERTEX_SHADER, FRAGMENT_SHADER) {
    _uViewProj = _program.Uniform("uViewProj");
    _uEye = _program.Uniform("uEye");
    _uBend = _program.Uniform("uBend");
    _uLightDir = _program.Uniform("uLightDir");
    _uAmbient = _program.Uniform("uAmbient");
    _uFogColor = _program.Uniform("uFogColor");
    _uFog = _program.Uniform("uFog");
    _uLit = _program.Uniform("uLit");
    _uSmooth = _program.Uniform("uSmooth");
    _uShadow = _program.Uniform("uShadow");
    _uShadowPlane = _program.Uniform("uShadowPlane");

    glGenBuffers(1, &_instanceBuffer);
    for (std::size_t s = 0; s < SLOT_COUNT; ++s) {
        const auto slot = static_cast<MeshSlot>(s);
        const MeshData data = slot == MeshSlot::LongBoxX   ? BuildSegmentedBox(0, LONG_BOX_SEGMENTS)
                              : slot == MeshSlot::LongBoxZ ? BuildSegmentedBox(2, LONG_BOX_SEGMENTS)
                                                           : BuildPrimitive(static_cast<eng::Primitive>(s));
        Mesh& mesh = _meshes[s];
        glGenVertexArrays(1, &mesh.vao);
        glGenBuffers(1, &mesh.vertices);
        glGenBuffers(1, &mesh.indices);
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        mesh.indexCount = static_cast<GLsizei>(data.indices.size());
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        for (GLuint a = 2; a <= 6; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
    }
    glBindVertexArray(0);
}

SceneRenderer::~SceneRenderer() {
    for (Mesh& mesh : _meshes) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
    }
    glDeleteBuffers(1, &_instanceBuffer);
}

void SceneRenderer::BindInstances(const Mesh& mesh, std::size_t firstInstance) const {
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const auto base = firstInstance * sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(base + column * sizeof(glm::vec4)));
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base + offsetof(Instance, color)));
}

int SceneRenderer::DrawList(MeshSlot slot, std::size_t first, std::size_t count) const {
    if (count == 0) return 0;
    const Mesh& mesh = _meshes[static_cast<std::size_t>(slot)];
    BindInstances(mesh, first);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
    return 1;
}

int SceneRenderer::Draw(const SceneBatcher& batches, const eng::RenderSettings& settings, const Frame& frame) {
    // One upload per frame: every list goes into the instance buffer back to back.
    struct Span {
        std::size_t first, count;
    };
    std::array<std::array<Span, SLOT_COUNT>, LOOK_COUNT> spans{};
    std::array<Span, SLOT_COUNT> shadowSpans{};
    _staging.clear();
    for (std::size_t l = 0; l < LOOK_COUNT; ++l)
        for (std::size_t s = 0; s < SLOT_COUNT; ++s) {
            const auto& list = batches.Batch(static_cast<Look>(l), static_cast<MeshSlot>(s));
            spans[l][s] = {_staging.size(), list.size()};
            _staging.insert(_staging.end(), list.begin(), list.end());
        }
    if (frame.quality.shadows)
        for (std::size_t s = 0; s < SLOT_COUNT; ++s) {
            const auto& list = batches.ShadowCasters(static_cast<MeshSlot>(s));
            shadowSpans[s] = {_staging.size(), list.size()};
            _staging.insert(_staging.end(), list.begin(), list.end());
        }
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const std::size_t bytes = _staging.size() * sizeof(Instance);
    if (bytes > _instanceCapacity) {
        _instanceCapacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _staging.data());

    _program.Use();
    const glm::mat4 viewProj = frame.projection * frame.view;
    const glm::vec3 light = glm::normalize(settings.lightDirection);
    glUniformMatrix4fv(_uViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(_uEye, 1, glm::value_ptr(frame.eye));
    glUniform4f(_uBend, settings.horizontalBendSize, settings.verticalBendSize, settings.bendPivotDistance, BEND_SCALE);
    glUniform3fv(_uLightDir, 1, glm::value_ptr(light));
    glUniform3fv(_uAmbient, 1, glm::value_ptr(settings.ambient));
    glUniform3fv(_uFogColor, 1, glm::value_ptr(settings.fogColor));
    if (frame.quality.fog) {
        glUniform2f(_uFog, settings.fogStart, settings.fogEnd);
    } else {
        glUniform2f(_uFog, 0, 0);
    }
    glUniform1f(_uSmooth, frame.quality.smoothShading ? 1.0f : 0.0f);
    glUniform1f(_uShadow, 0);
    glUniform1f(_uShadowPlane, frame.shadowPlaneY);

    // The view mirrors z, which turns counter-clockwise faces clockwise on screen.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    int calls = 0;
    auto drawLook = [&](Look look) {
        glUniform1f(_uLit, look == Look::Lit || look == Look::LitBlended ? 1.0f : 0.0f);
        for (std::size_t s = 0; s < SLOT_COUNT; ++s) {
            const Span span = spans[static_cast<std::size_t>(look)][s];
            calls += DrawList(static_cast<MeshSlot>(s), span.first, span.count);
        }
    };
    drawLook(Look::Lit);
    drawLook(Look::Unlit);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    if (frame.quality.shadows && light.y < -0.05f) {
        glUniform1f(_uShadow, 1);
        // Each pixel is darkened once: a body's limbs, or a sphere's two sides, overlap in the
        // shadow, and stacking their alpha drew black patches.
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, 0, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1, -1);
        glDisable(GL_CULL_FACE);
        for (std::size_t s = 0; s < SLOT_COUNT; ++s)
            calls += DrawList(static_cast<MeshSlot>(s), shadowSpans[s].first, shadowSpans[s].count);
        glEnable(GL_CULL_FACE);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_STENCIL_TEST);
        glUniform1f(_uShadow, 0);
    }
    drawLook(Look::LitBlended);
    drawLook(Look::UnlitBlended);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return calls;
}

} // namespace frontend
