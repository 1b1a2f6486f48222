/*
 * Makes the small scene objects that figures and scenery are assembled from. Child creates and
 * places an empty object, Part gives it a size, a rotation and a renderer, and GlowPart and
 * WithMaterial change that renderer. These four return the object by reference, so calls can be
 * nested.
 */
#include "content/looks/Shapes.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace content {

glm::vec4 Rgb(glm::vec3 c, float alpha) { return {c, alpha}; }
glm::vec4 Rgb(float r, float g, float b, float alpha) { return {r, g, b, alpha}; }

eng::GameObject& Part(eng::GameObject& parent, std::string name, eng::Primitive shape, glm::vec4 colour,
                      glm::vec3 position, glm::vec3 scale, glm::vec3 eulerDegrees) {
    eng::GameObject& o = Child(parent, std::move(name), position);
    o.GetTransform().SetLocalScale(scale);
    if (eulerDegrees != glm::vec3(0)) o.GetTransform().SetLocalEulerAngles(eulerDegrees);
    o.AddComponent<eng::MeshRenderer>(shape, colour);
    return o;
}

eng::GameObject& WithMaterial(eng::GameObject& part, std::string material) {
    // An object without a renderer, such as a group from Child, comes back unchanged. Only the
    // material is set, so the part's shadow setting stays as it was, unlike in GlowPart.
    if (auto* renderer = part.GetComponent<eng::MeshRenderer>()) renderer->material = std::move(material);
    return part;
}

eng::GameObject& GlowPart(eng::GameObject& parent, std::string name, eng::Primitive shape, glm::vec4 colour,
                          glm::vec3 position, glm::vec3 scale, glm::vec3 eulerDegrees) {
    eng::GameObject& o = Part(parent, std::move(name), shape, colour, position, scale, eulerDegrees);
    // Needs no null check, since Part has just added the renderer.
    auto* look = o.GetComponent<eng::MeshRenderer>();
    look->material = "glow";
    look->castShadow = false;
    return o;
}

eng::ParticleBurst& AddBurst(eng::GameObject& object, glm::vec4 colour, int count, float lifetime, float speed, float size,
                             float gravity) {
    auto& burst = object.AddComponent<eng::ParticleBurst>();
    burst.color = colour;
    burst.count = count;
    burst.lifetime = lifetime;
    burst.speed = speed;
    burst.size = size;
    burst.gravity = gravity;
    return burst;
}

eng::GameObject& Child(eng::GameObject& parent, std::string name, glm::vec3 position) {
    // The object is created under its parent first, since the position that follows is relative to
    // it.
    eng::GameObject& o = parent.GetWorld().CreateObject(std::move(name), &parent.GetTransform());
    o.GetTransform().SetLocalPosition(position);
    return o;
}

} // namespace content
