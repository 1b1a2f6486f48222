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
    bool Valid() const { return _program.Valid(); }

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
    void BindInstances(const Mesh& mesh, std::size_t firstInstance) const;
    int DrawList(MeshSlot slot, std::size_t first, std::size_t count) const;

    GlProgram _program;
    std::array<Mesh, SLOT_COUNT> _meshes{};
    GLuint _instanceBuffer = 0;
    std::size_t _instanceCapacity = 0;
    std::vector<Instance> _staging;
    GLint _uViewProj = -1, _uEye = -1, _uBend = -1, _uLightDir = -1, _uAmbient = -1, _uFogColor = -1, _uFog = -1,
          _uLit = -1, _uSmooth = -1, _uShadow = -1, _uShadowPlane = -1;
};

} // namespace frontend
