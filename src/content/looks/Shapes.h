#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Renderers.h"

namespace eng {
class GameObject;
}

namespace content {

glm::vec4 Rgb(glm::vec3 c, float alpha = 1);
glm::vec4 Rgb(float r, float g, float b, float alpha = 1);

// A visible part: a child object with a primitive of the given colour, placed and scaled in
// its parent's space (a box of scale s spans s, a sphere of scale s has diameter s).
eng::GameObject& Part(eng::GameObject& parent, std::string name, eng::Primitive shape, glm::vec4 colour,
                      glm::vec3 position, glm::vec3 scale, glm::vec3 eulerDegrees = glm::vec3(0));

// Gives a part's renderer another material ("glow", "seeThrough", ...) and returns the part.
eng::GameObject& WithMaterial(eng::GameObject& part, std::string material);

// A part that shines by itself ("glow") and casts no shadow: lamps, beams, muzzles, halos.
eng::GameObject& GlowPart(eng::GameObject& parent, std::string name, eng::Primitive shape, glm::vec4 colour,
                          glm::vec3 position, glm::vec3 scale, glm::vec3 eulerDegrees = glm::vec3(0));

// A particle burst on the object, which plays each time the object becomes active.
eng::ParticleBurst& AddBurst(eng::GameObject& object, glm::vec4 colour, int count, float lifetime, float speed, float size,
                             float gravity = -6);

// An empty child, for groups and position holders.
eng::GameObject& Child(eng::GameObject& parent, std::string name, glm::vec3 position = glm::vec3(0));

} // namespace content
