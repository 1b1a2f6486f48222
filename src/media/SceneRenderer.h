#pragma once
#include <array>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include "media/GlProgram.h"
#include "media/Quality.h"
#include "media/SceneBatcher.h"

namespace eng {
class RenderSettings;
}

namespace frontend {

// Draws a frame's batches: one instanced call per look and shape, with directional light, fog and
// the road's curved-world bend in the vertex stage, then planar shadows and blended looks.
//
// A software renderer pays for every instruction of a fragment program on every pixel, branches
// not taken included, so light and fog are worked out per vertex and no fragment stage branches:
// the shaded program (light and fog per vertex, also the shadows) and the faceted one (the low
// quality's flat faces, lit per pixel from the surface's slope).
class SceneRenderer {
public:
    // How strongly the bend size curves the road: sideways offset per unit of size and squared
    // unit of distance ahead of the pivot. The road sways between sizes -4 and 4.
    static constexpr float BEND_SCALE = 0.0004f;
    static constexpr int LONG_BOX_SEGMENTS = 32;

    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    bool Valid() const { return _shaded.program.Valid(); }

    struct Frame {
        glm::mat4 view{1};
        glm::mat4 projection{1};
        glm::vec3 eye{0};
        QualityPreset quality{};
        float shadowPlaneY = 0;
    };
    // Draws into the bound framebuffer; returns the number of draw calls made.
    int Draw(const SceneBatcher& batches, const eng::RenderSettings& settings, const Frame& frame);

private:
    struct Mesh {
        GLuint vao = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
    };
    struct Span {
        std::size_t first = 0, count = 0;
    };
    // A program and the locations of the frame's uniforms in it (-1 where it has no such one).
    struct Pass {
        GlProgram program;
        GLint viewProj = -1, eye = -1, bend = -1, lightDir = -1, ambient = -1, fogColor = -1, fog = -1, lit = -1,
              shadowPlane = -1, shadow = -1;
    };
    static Pass MakePass(const char* define, const char* fragmentSource);
    // Makes `pass` current with the frame's uniforms set.
    void UsePass(const Pass& pass, const eng::RenderSettings& settings, const Frame& frame) const;
    // Copies every list the frame draws into the instance buffer in one upload.
    void Upload(const SceneBatcher& batches, bool shadows);
    void BindInstances(const Mesh& mesh, std::size_t firstInstance) const;
    int DrawList(MeshSlot slot, Span span) const;
    int DrawLook(Look look, const eng::RenderSettings& settings, const Frame& frame);
    int DrawShadows(const eng::RenderSettings& settings, const Frame& frame);

    Pass _shaded;
    // The faceted pass is built when the low quality first asks for it.
    Pass _faceted;
    bool _facetedBuilt = false;
    std::array<Mesh, SLOT_COUNT> _meshes{};
    GLuint _instanceBuffer = 0;
    std::size_t _instanceCapacity = 0;
    std::vector<Instance> _staging;
    std::array<std::array<Span, SLOT_COUNT>, LOOK_COUNT> _spans{};
    std::array<Span, SLOT_COUNT> _shadowSpans{};
    glm::mat4 _viewProj{1};
    glm::vec3 _light{0, -1, 0};
};

} // namespace frontend
