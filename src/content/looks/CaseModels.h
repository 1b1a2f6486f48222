#pragma once
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "common/Enums.h"
#include "platform/core/Registry.h"

namespace eng {
class GameObject;
class World;
}
class CaseWindow;

namespace content {

// Each case kind's colour: Alliance blue, Engineer green, Mystical purple, Titan gold.
glm::vec4 CaseColour(int rarity);

// A chest of one kind, built of boxes, cylinders and spheres: the kinds differ in colour and in
// their trim (bands, a gear, an orb, horns). Its "Lid" child opens; "Glow" shines once open.
eng::GameObject& BuildCaseModel(eng::GameObject& parent, const std::string& name, CaseRarity rarity, glm::vec3 position, float scale);

// The shelf of the case view: per slot, one chest of every kind, all hidden (a slot shows the
// kind of its case).
using ShelfModels = std::array<std::array<eng::Ref<eng::GameObject>, 4>, 4>;
ShelfModels BuildCaseShelf(eng::GameObject& room, glm::vec3 shelf);

// The opening window's stage in the room, in front of the case camera: a turning backdrop and
// one animated chest per kind, under "CaseStageContent", hidden until an opening (the window's
// _pointSpawnCase).
CaseWindow& BuildCaseStage(eng::World& world, glm::vec3 position);

} // namespace content
