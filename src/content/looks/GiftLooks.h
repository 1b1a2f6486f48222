#pragma once
#include <glm/glm.hpp>

namespace eng {
class GameObject;
}

namespace content {

// A seasonal gift on the road at `at` (in the chunk group's space): an Easter egg and a New Year
// present side by side under one "Gift" object, each showing only while its own edition runs.
void AddGiftPickup(eng::GameObject& group, glm::vec3 at);

// The two looks alone, each built around its own origin.
void BuildEasterEgg(eng::GameObject& root);
void BuildNewYearPresent(eng::GameObject& root);

} // namespace content
