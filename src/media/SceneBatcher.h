#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Renderers.h"

namespace eng {
class World;
}

namespace frontend {

struct Instance {
    glm::mat4 model;
    glm::vec4 color;
};

// How a batch is shaded: lit or unlit, opaque or blended over what is behind it.
enum class Look : std::uint8_t { Lit, Unlit, LitBlended, UnlitBlended, COUNT };

constexpr std::size_t LOOK_COUNT = static_cast<std::size_t>(Look::COUNT);

// The meshes the renderer keeps: one per primitive, plus boxes cut into segments along their long
// side. The curved world bends each vertex by its distance ahead, so a long road piece drawn with
// eight corners would swing aside as one flat face and leave a gap in the road.
enum class MeshSlot : std::uint8_t { Box, Cylinder, Sphere, Plane, Capsule, LongBoxX, LongBoxZ, COUNT };
constexpr std::size_t SLOT_COUNT = static_cast<std::size_t>(MeshSlot::COUNT);
// A box whose side along the road is longer than this many units gets a segmented mesh. Drawn
// from its corners alone, a straight edge of length L strays from the bent road by at most L^2 / 8
// times the bend's curvature (0.0032 per unit at the widest sway): 0.06 units at 12, less than a
// pixel where such boxes stand, while a chunk's 60-unit road would stray 1.4.
constexpr float LONG_BOX_LENGTH = 12;

MeshSlot SlotFor(eng::Primitive shape, const glm::mat4& model);

// Maps a renderer's material name and colour to its look and the colour drawn: "unlit" and
// "glow" skip lighting (glow also brightens), "seeThrough" is lit and mostly transparent, and any
// colour with alpha below 1 is blended.
Look LookFor(const std::string& material, glm::vec4& color);

// Everything of a frame's scene, sorted into one instance list per look and shape, so the
// renderer draws each list in one instanced call.
class SceneBatcher {
public:
    struct View {
        glm::vec3 eye{0};
        glm::vec3 forward{1, 0, 0};
        float maxDistance = 400;   // nothing further than this is kept
        float particleScale = 1;   // share of each burst's particles
        bool shadows = false;
        float shadowPlaneY = 0;
        double gameTime = 0;
    };

    void Collect(eng::World& world, const View& view);

    const std::vector<Instance>& Batch(Look look, MeshSlot slot) const {
        return _batches[static_cast<std::size_t>(look)][static_cast<std::size_t>(slot)];
    }
    const std::vector<Instance>& Batch(Look look, eng::Primitive shape) const {
        return Batch(look, static_cast<MeshSlot>(shape));
    }
    // Lit opaque instances standing above the shadow plane, per mesh.
    const std::vector<Instance>& ShadowCasters(MeshSlot slot) const { return _shadows[static_cast<std::size_t>(slot)]; }
    const std::vector<Instance>& ShadowCasters(eng::Primitive shape) const {
        return ShadowCasters(static_cast<MeshSlot>(shape));
    }
    std::size_t InstanceCount() const;

    // A box stretched from `from` to `to`, `width` thick (beams).
    static glm::mat4 BeamMatrix(glm::vec3 from, glm::vec3 to, float width);
    // Centre and size of particle `index` of a burst `age` seconds old, or size 0 once it is over.
    static glm::vec4 Particle(const eng::ParticleBurst& burst, glm::vec3 origin, std::uint32_t seed, int index,
                              float age);

private:
    void AddMesh(const eng::MeshRenderer& mesh, const glm::mat4& model, const View& view);
    void AddBurst(const eng::ParticleBurst& burst, glm::vec3 origin, std::uint32_t seed, const View& view);
    void AddBeam(const eng::LineBeam& beam, const eng::Transform& transform);
    std::vector<Instance>& At(Look look, MeshSlot slot) {
        return _batches[static_cast<std::size_t>(look)][static_cast<std::size_t>(slot)];
    }
    std::vector<Instance>& At(Look look, eng::Primitive shape) { return At(look, static_cast<MeshSlot>(shape)); }

    std::array<std::array<std::vector<Instance>, SLOT_COUNT>, LOOK_COUNT> _batches;
    std::array<std::vector<Instance>, SLOT_COUNT> _shadows;
};

} // namespace frontend
