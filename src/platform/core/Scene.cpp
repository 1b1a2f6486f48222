/*
 * Defines the destructor where GameObject is a complete type, as deleting through unique_ptr
 * needs.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace eng {

Scene::~Scene() = default;

} // namespace eng
