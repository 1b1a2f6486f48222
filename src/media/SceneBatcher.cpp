/*
 * Turns the world into the instance lists the renderer draws for one frame. Collect empties last
 * frame's lists, walks the active objects and hands each enabled mesh, burst or beam to its Add
 * method, which appends a model matrix and a colour under a look and a mesh slot. Shadow casters
 * are copied to lists of their own on the way, and the look lists are then sorted by distance from
 * the eye. Particles keep no state between frames: their places are worked out anew from a seed
 * and an age.
 */
#include "media/SceneBatcher.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace frontend {
namespace {

constexpr float SEE_THROUGH_ALPHA = 0.35f;
constexpr float GLOW_LIFT = 0.3f;
constexpr float SHADOW_MIN_HEIGHT = 0.25f; // tops lower than this above the plane cast none

// Every step can be undone (xor with a shifted self, multiplication by an odd number), so
// different inputs give different outputs.
std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// 24 bits fit a float exactly; both 0 and 1 can come out.
float Unit(std::uint32_t h) { return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF); }

// The matrix columns are the scaled axes. 0.87 is just above half the diagonal of a unit cube
// (0.866), so a box scaled 2 x 1 x 1 gets a radius of 1.74.
float HalfExtent(const glm::mat4& m) {
    const float x = glm::length(glm::vec3(m[0])), y = glm::length(glm::vec3(m[1])), z = glm::length(glm::vec3(m[2]));
    return 0.87f * std::max({x, y, z});
}

bool Visible(const glm::mat4& m, const SceneBatcher::View& view) {
    const glm::vec3 toObject = glm::vec3(m[3]) - view.eye;
    const float radius = HalfExtent(m);
    // Drops only spheres wholly behind the eye; the sides of the view are not tested. `forward`
    // must have length 1 for this to compare with a radius.
    if (glm::dot(toObject, view.forward) < -radius) return false;
    return glm::length(toObject) - radius <= view.maxDistance;
}

} // namespace

// `color` is changed in place, so callers pass a copy. An unknown material name stays lit.
Look LookFor(const std::string& material, glm::vec4& color) {
    Look look = Look::Lit;
    if (material == "unlit") {
        look = Look::Unlit;
    } else if (material == "glow") {
        look = Look::Unlit;
        // Moves each channel 30% of the way to white: 0.5 becomes 0.65.
        color = glm::vec4(glm::mix(glm::vec3(color), glm::vec3(1), GLOW_LIFT), color.a);
    } else if (material == "seeThrough") {
        color.a = std::min(color.a, SEE_THROUGH_ALPHA);
    }
    // Runs after the material has set its alpha, so "seeThrough", capped at 0.35, ends up blended.
    if (color.a < 1) look = look == Look::Unlit ? Look::UnlitBlended : Look::LitBlended;
    return look;
}

void SceneBatcher::Collect(eng::World& world, const View& view) {
    for (auto& looks : _batches)
        for (auto& list : looks) list.clear();
    for (auto& list : _shadows) list.clear();

    world.ForEachObject([&](eng::GameObject& object) {
        if (!object.ActiveInHierarchy()) return;
        // The matrix is worked out at the first enabled mesh and shared by the object's others;
        // objects without one skip the cost.
        bool haveMatrix = false;
        glm::mat4 model(1);
        for (const auto& component : object.Components()) {
            if (!component->Enabled()) continue;
            if (const auto* mesh = dynamic_cast<const eng::MeshRenderer*>(component.get())) {
                if (!haveMatrix) {
                    model = object.GetTransform().LocalToWorld();
                    haveMatrix = true;
                }
                AddMesh(*mesh, model, view);
            } else if (const auto* burst = dynamic_cast<const eng::ParticleBurst*>(component.get())) {
                const auto id = object.GetId();
                // Built only from the object's id and the burst's start, so a burst keeps its
                // directions from frame to frame and a restart at another millisecond gets new
                // ones.
                const auto seed = Hash(id.index * 2654435761u ^ id.generation ^
                                       static_cast<std::uint32_t>(burst->startTime * 1000.0));
                AddBurst(*burst, object.GetTransform().Position(), seed, view);
            } else if (const auto* beam = dynamic_cast<const eng::LineBeam*>(component.get())) {
                AddBeam(*beam, object.GetTransform());
            }
        }
    });

    // Opaque lists draw front to back, so the depth test spares hidden pixels; blended ones back
    // to front, so they layer correctly.
    // Squared distances order the same as distances, without a square root per comparison.
    const auto distance = [&](const Instance& i) {
        const glm::vec3 d = glm::vec3(i.model[3]) - view.eye;
        return glm::dot(d, d);
    };
    // Shadow lists stay unsorted: their pixels all get one colour, once, so order cannot show.
    for (std::size_t l = 0; l < LOOK_COUNT; ++l) {
        const bool blended = static_cast<Look>(l) == Look::LitBlended || static_cast<Look>(l) == Look::UnlitBlended;
        for (auto& list : _batches[l])
            std::sort(list.begin(), list.end(), [&](const Instance& a, const Instance& b) {
                return blended ? distance(a) > distance(b) : distance(a) < distance(b);
            });
    }
}

// The cast needs the first MeshSlot values to follow eng::Primitive's order.
MeshSlot SlotFor(eng::Primitive shape, const glm::mat4& model) {
    if (shape != eng::Primitive::Box) return static_cast<MeshSlot>(shape);
    // The box's own axis that runs furthest along the road (world x) decides.
    const float alongX = std::abs(model[0].x), alongZ = std::abs(model[2].x);
    // A side of exactly 12 stays a plain box, as does one whose y axis runs furthest along the
    // road, since no mesh is segmented along y. A box with its 60-unit local z along the road
    // gives alongZ = 60 and takes LongBoxZ.
    if (std::max(alongX, alongZ) <= LONG_BOX_LENGTH || std::abs(model[1].x) >= std::max(alongX, alongZ))
        return MeshSlot::Box;
    return alongX >= alongZ ? MeshSlot::LongBoxX : MeshSlot::LongBoxZ;
}

void SceneBatcher::AddMesh(const eng::MeshRenderer& mesh, const glm::mat4& model, const View& view) {
    if (!Visible(model, view)) return;
    glm::vec4 color = mesh.color;
    const Look look = LookFor(mesh.material, color);
    if (color.a <= 0) return;
    const MeshSlot slot = SlotFor(mesh.shape, model);
    At(look, slot).push_back({model, color});
    if (view.shadows && look == Look::Lit && mesh.castShadow) {
        // Half the summed y parts of the axes is how far a turned unit box reaches above its
        // centre: an upright box 2 tall centred at y = 1 tops out at 2.
        const float top = model[3].y + 0.5f * (std::abs(model[0].y) + std::abs(model[1].y) + std::abs(model[2].y));
        if (top > view.shadowPlaneY + SHADOW_MIN_HEIGHT) _shadows[static_cast<std::size_t>(slot)].push_back({model, color});
    }
}

glm::vec4 SceneBatcher::Particle(const eng::ParticleBurst& burst, glm::vec3 origin, std::uint32_t seed, int index,
                                 float age) {
    // Size 0 is the sign for "not drawn" that AddBurst checks.
    if (age < 0 || age >= burst.lifetime || burst.lifetime <= 0) return glm::vec4(origin, 0);
    // The odd multiplier gives each index its own hash under one seed.
    const std::uint32_t h = Hash(seed + static_cast<std::uint32_t>(index) * 0x9E3779B9u);
    // Directions spread over the upper half-sphere and a little below, each at its own speed.
    const float yaw = Unit(h) * 6.2831853f;
    const float up = Unit(Hash(h + 1)) * 1.2f - 0.2f;
    // Completes a unit vector: up = 0.6 leaves 0.8 across. The max keeps rounding near up = 1 from
    // reaching the root as a negative.
    const float across = std::sqrt(std::max(0.0f, 1 - up * up));
    const glm::vec3 dir{across * std::cos(yaw), up, across * std::sin(yaw)};
    const float speed = burst.speed * (0.5f + 0.5f * Unit(Hash(h + 2)));
    // Position follows directly from age, so skipped frames change nothing. Gravity is added, so a
    // negative value pulls down.
    const glm::vec3 p = origin + dir * speed * age + glm::vec3(0, 0.5f * burst.gravity * age * age, 0);
    return glm::vec4(p, burst.size * (1 - age / burst.lifetime));
}

void SceneBatcher::AddBurst(const eng::ParticleBurst& burst, glm::vec3 origin, std::uint32_t seed, const View& view) {
    // Subtracted as doubles first, so a long game time does not cost the age its precision.
    const auto age = static_cast<float>(view.gameTime - burst.startTime);
    if (age < 0 || age >= burst.lifetime) return;
    // Rounds up, so 10 particles at 0.35 show 4. Lower scales draw the first indices of the same
    // burst, on the same paths.
    const int shown = static_cast<int>(std::ceil(static_cast<float>(burst.count) * view.particleScale));
    glm::vec4 color = burst.color;
    const Look look = color.a < 1 ? Look::UnlitBlended : Look::Unlit;
    for (int i = 0; i < shown; ++i) {
        const glm::vec4 p = Particle(burst, origin, seed, i, age);
        if (p.w <= 0) continue;
        glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(p));
        m = glm::scale(m, glm::vec3(p.w));
        At(look, eng::Primitive::Box).push_back({m, color});
    }
}

glm::mat4 SceneBatcher::BeamMatrix(glm::vec3 from, glm::vec3 to, float width) {
    const glm::vec3 span = to - from;
    const float length = glm::length(span);
    const glm::vec3 z = length > 1e-5f ? span / length : glm::vec3(0, 0, 1);
    // The helper must not run along z, or the cross product would be zero and could not be
    // normalized.
    const glm::vec3 helper = std::abs(z.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 x = glm::normalize(glm::cross(helper, z));
    const glm::vec3 y = glm::cross(z, x);
    // The box's z side carries the length and the other two the width, around the midpoint. From
    // the origin to (0, 0, 10) at width 0.2 the columns scale by 0.2, 0.2 and 10, centred at (0,
    // 0, 5).
    glm::mat4 m(1);
    m[0] = glm::vec4(x * width, 0);
    m[1] = glm::vec4(y * width, 0);
    m[2] = glm::vec4(z * length, 0);
    m[3] = glm::vec4((from + to) * 0.5f, 1);
    return m;
}

void SceneBatcher::AddBeam(const eng::LineBeam& beam, const eng::Transform& transform) {
    const glm::vec3 from = transform.Position();
    const glm::vec3 to = transform.TransformPoint(beam.localEnd);
    glm::vec4 color = beam.color;
    const Look look = color.a < 1 ? Look::UnlitBlended : Look::Unlit;
    At(look, eng::Primitive::Box).push_back({BeamMatrix(from, to, beam.width), color});
}

// Shadow casters are left out, being copies of lit instances already counted.
std::size_t SceneBatcher::InstanceCount() const {
    std::size_t n = 0;
    for (const auto& looks : _batches)
        for (const auto& list : looks) n += list.size();
    return n;
}

} // namespace frontend
