#pragma once
#include <functional>
#include <string>

namespace eng {

class GameObject;

// A template: a named builder that fills a fresh root object with children and components.
// Instantiating runs the builder first and only then delivers Awake/OnEnable, as a copy of an
// edited template would get them.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
};

} // namespace eng
