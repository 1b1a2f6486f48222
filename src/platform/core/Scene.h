#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class World;

// A loaded scene: owns its objects (roots and children alike) in creation order.
class Scene {
public:
    Scene(std::string name, bool persistent) : _name(std::move(name)), _persistent(persistent) {}
    ~Scene();
    const std::string& Name() const { return _name; }
    bool IsPersistent() const { return _persistent; }
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }

private:
    friend class World;
    std::string _name;
    bool _persistent;
    std::vector<std::unique_ptr<GameObject>> _objects;
};

// Builds a scene's objects, their fields and children set before any of them wakes.
using SceneBuilder = std::function<void(World&)>;

} // namespace eng
