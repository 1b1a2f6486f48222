/*
 * Draws the batcher's lists with instanced OpenGL ES calls. The constructor builds the shaded
 * program and one vertex array per mesh slot; the instance data of all slots shares a single
 * buffer. Each frame, Draw uploads the lists end to end, and Upload notes where each one lies as a
 * span. DrawLook and DrawShadows then pick a program through UsePass and draw the spans that are
 * not empty. The order is fixed: opaque looks first, shadows on top of them, blended looks last. A
 * GL context must be current for construction, drawing and destruction.
 */
#include "media/SceneRenderer.h"

#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "media/Meshes.h"
#include "platform/render/RenderSettings.h"

namespace frontend {
namespace {

// One vertex stage for both programs, cut down by the program's define: SHADED lights and fogs
// each vertex (or, for the shadow pass, flattens the mesh onto the shadow plane along the light),
// FACETED hands the fragment stage the world position and the fog. The shadow pass shares the
// shaded program: each program a frame draws with costs the software driver a compile at start.
const char* VERTEX_SHADER = R"(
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
uniform vec2 uFog;         // start, 1 / (end - start); 0 turns fog off
#ifdef SHADED
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform float uLit;        // 0 keeps the colour as it is
uniform float uShadow;     // 1 draws the mesh's shadow instead
uniform float uShadowPlane;
out vec4 vColor;
#endif
#ifdef FACETED
out vec3 vWorld;
out vec4 vColor;
out float vFog;
#endif
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
#ifdef SHADED
    if (uShadow > 0.5) world.xyz -= uLightDir * ((world.y - uShadowPlane) / uLightDir.y);
#endif
    // The curved world: geometry ahead of the pivot drifts sideways (and down) with the square of
    // its distance along the road.
    float ahead = max(world.x - uEye.x - uBend.z, 0.0);
    float bend = ahead * ahead * uBend.w;
    world.z += uBend.x * bend;
    world.y -= uBend.y * bend;
    gl_Position = uViewProj * world;
    vec3 toEye = uEye - world.xyz;
    float distance = length(toEye);
    float fog = clamp((distance - uFog.x) * uFog.y, 0.0, 1.0);
#ifdef SHADED
    vec3 n = normalize(transpose(inverse(mat3(model))) * aNormal);
    if (dot(n, toEye) < 0.0) n = -n;
    float diffuse = max(dot(n, -uLightDir), 0.0);
    // A soft fill from the camera's side keeps faces turned away from the sun readable.
    float fill = max(dot(n, toEye / max(distance, 1e-4)), 0.0);
    vec3 light = min(uAmbient + vec3(0.8) * diffuse + vec3(0.3) * fill, vec3(1.2));
    vec3 color = aColor.rgb * mix(vec3(1.0), light, uLit);
    vColor = uShadow > 0.5 ? vec4(0.0, 0.0, 0.05, 0.28) : vec4(mix(color, uFogColor, fog), aColor.a);
#endif
#ifdef FACETED
    vWorld = world.xyz;
    vColor = aColor;
    vFog = fog;
#endif
}
)";

// Serves lit, unlit and shadow draws alike, since the vertex stage has already settled the final
// colour.
const char* SHADED_FRAGMENT = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The low quality's look: every face lit flat from the screen-space slope of the surface.
const char* FACETED_FRAGMENT = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec4 vColor;
in float vFog;
uniform vec3 uEye;
uniform vec3 uLightDir;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    vec3 toEye = normalize(uEye - vWorld);
    n = dot(n, toEye) < 0.0 ? -n : n;
    float diffuse = max(dot(n, -uLightDir), 0.0);
    float fill = max(dot(n, toEye), 0.0);
    vec3 color = vColor.rgb * min(uAmbient + vec3(0.8) * diffuse + vec3(0.3) * fill, vec3(1.2));
    fragColor = vec4(mix(color, uFogColor, vFog), vColor.a);
}
)";

} // namespace

// Looks up the same names in either program. One that a program lacks, such as uLit in the faceted
// one, yields -1, which GL ignores when set, so UsePass needs no cases.
SceneRenderer::Pass SceneRenderer::MakePass(const char* define, const char* fragmentSource) {
    // The variant's string lives only to the end of this statement, so its pointer is good for the
    // GlProgram constructor and no longer.
    Pass pass{GlProgram(ShaderVariant(define, VERTEX_SHADER).c_str(), fragmentSource)};
    const GlProgram& p = pass.program;
    pass.viewProj = p.Uniform("uViewProj");
    pass.eye = p.Uniform("uEye");
    pass.bend = p.Uniform("uBend");
    pass.lightDir = p.Uniform("uLightDir");
    pass.ambient = p.Uniform("uAmbient");
    pass.fogColor = p.Uniform("uFogColor");
    pass.fog = p.Uniform("uFog");
    pass.lit = p.Uniform("uLit");
    pass.shadowPlane = p.Uniform("uShadowPlane");
    pass.shadow = p.Uniform("uShadow");
    return pass;
}

SceneRenderer::SceneRenderer()
    : _shaded(MakePass("SHADED", SHADED_FRAGMENT)) {
    glGenBuffers(1, &_instanceBuffer);
    for (std::size_t s = 0; s < SLOT_COUNT; ++s) {
        const auto slot = static_cast<MeshSlot>(s);
        // Slots before the long boxes share their numbers with eng::Primitive, which makes the
        // cast valid. 0 and 2 name the axis that is cut: x and z.
        const MeshData data = slot == MeshSlot::LongBoxX   ? BuildSegmentedBox(0, LONG_BOX_SEGMENTS)
                              : slot == MeshSlot::LongBoxZ ? BuildSegmentedBox(2, LONG_BOX_SEGMENTS)
                                                           : BuildPrimitive(static_cast<eng::Primitive>(s));
        Mesh& mesh = _meshes[s];
        glGenVertexArrays(1, &mesh.vao);
        glGenBuffers(1, &mesh.vertices);
        glGenBuffers(1, &mesh.indices);
        // Bound before the buffers, because the vertex array records the attribute pointers and
        // the index buffer bound while it is current.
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
        // The 16-bit indices must match GL_UNSIGNED_SHORT in DrawList, and they limit a mesh to
        // 65536 vertices.
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        mesh.indexCount = static_cast<GLsizei>(data.indices.size());
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        // Attributes 2 to 5 are the model matrix's columns and 6 is the colour. Divisor 1 moves
        // them on once per instance rather than per vertex; BindInstances sets their pointers
        // before each draw.
        for (GLuint a = 2; a <= 6; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
    }
    // Unbound so that a later index buffer binding cannot change the last mesh's vertex array.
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

// OpenGL ES 3.0 has no draw call with a first instance, so the attribute pointers are moved to the
// span's start instead. An Instance takes 80 bytes: for firstInstance 10 the columns start at 800,
// 816, 832 and 848 and the colour at 864. The vertex array keeps these pointers, so they must be
// set again for each span.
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

// Returns the number of draw calls made, 0 or 1, which the callers add up.
int SceneRenderer::DrawList(MeshSlot slot, Span span) const {
    if (span.count == 0) return 0;
    const Mesh& mesh = _meshes[static_cast<std::size_t>(slot)];
    BindInstances(mesh, span.first);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(span.count));
    return 1;
}

// Must run before the frame's draws: it fills both the buffer and the spans they read.
void SceneRenderer::Upload(const SceneBatcher& batches, bool shadows) {
    _staging.clear();
    for (std::size_t l = 0; l < LOOK_COUNT; ++l)
        for (std::size_t s = 0; s < SLOT_COUNT; ++s) {
            const auto& list = batches.Batch(static_cast<Look>(l), static_cast<MeshSlot>(s));
            // The start is read before the insert, so it is the index of the list's first instance
            // in the shared buffer.
            _spans[l][s] = {_staging.size(), list.size()};
            _staging.insert(_staging.end(), list.begin(), list.end());
        }
    for (std::size_t s = 0; s < SLOT_COUNT; ++s) {
        const auto& list = batches.ShadowCasters(static_cast<MeshSlot>(s));
        // With shadows off the spans get a count of 0, so none are left over from an earlier
        // frame.
        _shadowSpans[s] = {_staging.size(), shadows ? list.size() : 0};
        if (shadows) _staging.insert(_staging.end(), list.begin(), list.end());
    }
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const std::size_t bytes = _staging.size() * sizeof(Instance);
    if (bytes > _instanceCapacity) {
        // Doubling spares a reallocation for each small growth: 100 instances need 8000 bytes and
        // reserve 16000, enough for 200. The old contents are lost, which is fine as the whole
        // frame is written below. The buffer keeps its name, so vertex arrays that refer to it
        // still hold.
        _instanceCapacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _staging.data());
}

void SceneRenderer::UsePass(const Pass& pass, const eng::RenderSettings& settings, const Frame& frame) const {
    // Must come first, as glUniform calls act on the current program. The lit and shadow switches
    // are left to the callers.
    pass.program.Use();
    glUniformMatrix4fv(pass.viewProj, 1, GL_FALSE, glm::value_ptr(_viewProj));
    glUniform3fv(pass.eye, 1, glm::value_ptr(frame.eye));
    glUniform4f(pass.bend, settings.horizontalBendSize, settings.verticalBendSize, settings.bendPivotDistance, BEND_SCALE);
    glUniform3fv(pass.lightDir, 1, glm::value_ptr(_light));
    glUniform3fv(pass.ambient, 1, glm::value_ptr(settings.ambient));
    glUniform3fv(pass.fogColor, 1, glm::value_ptr(settings.fogColor));
    // An end at or before the start turns fog off, which also avoids dividing by zero. With start
    // 50 and end 150 the factor is 0.01, so a point 100 units away is half fogged; a factor of 0
    // gives no fog at any distance.
    const bool fog = frame.quality.fog && settings.fogEnd > settings.fogStart;
    glUniform2f(pass.fog, settings.fogStart, fog ? 1.0f / (settings.fogEnd - settings.fogStart) : 0.0f);
    glUniform1f(pass.shadowPlane, frame.shadowPlaneY);
}

int SceneRenderer::DrawLook(Look look, const eng::RenderSettings& settings, const Frame& frame) {
    const bool lit = look == Look::Lit || look == Look::LitBlended;
    if (lit && !frame.quality.smoothShading && !_facetedBuilt) {
        _faceted = MakePass("FACETED", FACETED_FRAGMENT);
        // Set whether or not the program turned out valid, so a failed build is not tried again
        // every frame; lit looks then fall back to the shaded pass.
        _facetedBuilt = true;
    }
    // Unlit looks have no faces to light, so they always take the shaded pass.
    const bool faceted = lit && !frame.quality.smoothShading && _faceted.program.Valid();
    const Pass& pass = faceted ? _faceted : _shaded;
    const auto& spans = _spans[static_cast<std::size_t>(look)];
    int calls = 0;
    bool used = false;
    for (std::size_t s = 0; s < SLOT_COUNT; ++s) {
        if (spans[s].count == 0) continue;
        // The program is set up at the first list with instances, so an empty look costs no GL
        // calls.
        if (!used) {
            UsePass(pass, settings, frame);
            // Set on each use because lit and unlit looks share the shaded program, which
            // remembers the last value.
            glUniform1f(pass.lit, lit ? 1.0f : 0.0f);
            used = true;
        }
        calls += DrawList(static_cast<MeshSlot>(s), spans[s]);
    }
    return calls;
}

int SceneRenderer::DrawShadows(const eng::RenderSettings& settings, const Frame& frame) {
    bool any = false;
    for (const Span& span : _shadowSpans) any = any || span.count > 0;
    if (!any) return 0;
    // Takes the shaded program at every quality, as only its vertex stage can flatten a mesh onto
    // the plane.
    UsePass(_shaded, settings, frame);
    glUniform1f(_shaded.shadow, 1);
    // Each pixel is darkened once: a body's limbs, or a sphere's two sides, overlap in the
    // shadow, and stacking their alpha drew black patches.
    glEnable(GL_STENCIL_TEST);
    // A pixel passes while its stencil is 0, and drawing it raises that to 1, so later overlaps
    // fail. The bound target needs a stencil buffer that is zero here, since nothing in this class
    // clears it.
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the shadow slightly toward the viewer, so it does not flicker against ground lying at
    // the same depth.
    glPolygonOffset(-1, -1);
    // Flattening can reverse a triangle's winding, so culling would punch holes in the shadow.
    glDisable(GL_CULL_FACE);
    int calls = 0;
    for (std::size_t s = 0; s < SLOT_COUNT; ++s) calls += DrawList(static_cast<MeshSlot>(s), _shadowSpans[s]);
    glEnable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_STENCIL_TEST);
    // The blended looks use this program next and would be drawn as shadows if the switch stayed
    // on.
    glUniform1f(_shaded.shadow, 0);
    return calls;
}

int SceneRenderer::Draw(const SceneBatcher& batches, const eng::RenderSettings& settings, const Frame& frame) {
    // The light direction must not be zero, as it is divided by its length.
    _light = glm::normalize(settings.lightDirection);
    _viewProj = frame.projection * frame.view;
    // The shader divides by the light's y, so shadows need light that clearly points down. At y =
    // -0.05 a point 1 unit above the plane already lands about 20 units away.
    const bool shadows = frame.quality.shadows && _light.y < -0.05f;
    Upload(batches, shadows);

    // The view mirrors z, which turns counter-clockwise faces clockwise on screen.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Must match the mirrored view, or culling would remove the front faces and leave the back
    // ones.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    int calls = DrawLook(Look::Lit, settings, frame);
    calls += DrawLook(Look::Unlit, settings, frame);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces still test against opaque depth but write none, so they do not hide one
    // another.
    glDepthMask(GL_FALSE);
    // After the opaque looks, so the ground is there to darken, and before the blended ones, so
    // those layer over the shadows.
    if (shadows) calls += DrawShadows(settings, frame);
    calls += DrawLook(Look::LitBlended, settings, frame);
    calls += DrawLook(Look::UnlitBlended, settings, frame);
    // The depth mask governs clearing too: left off, a later glClear would not reset the depth
    // buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return calls;
}

} // namespace frontend
