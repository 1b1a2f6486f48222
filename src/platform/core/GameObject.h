#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/core/Transform.h"

namespace eng {

class Scene;
class World;

// A component as T, or null. A final class is matched by its exact type, a fraction of the cost of
// a dynamic_cast: the components looked up every frame (colliders, bodies, animators, widgets)
// are final for it.
template <class T> T* ComponentAs(Component* c) {
    if constexpr (std::is_final_v<T>)
        return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}

// A scene object: name, tag, layer, active flag, a transform and the components it owns.
class GameObject final : public Object {
public:
    static constexpr std::size_t NAME_ROOM = 31;

    GameObject(World& world, Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string_view tag);
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }
    World& GetWorld() const { return *_world; }
    bool IsDestroyPending() const { return _destroyPending; }

    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned), Component::CallsOf<T>());
        return ref;
    }

    template <class T> T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = ComponentAs<T>(c.get()); t && !c->_destroyPending) return t;
        return nullptr;
    }
    // Any list of pointers will do (a pooled one, in a component that templates spawn).
    template <class T, class A> void GetComponents(std::vector<T*, A>& out) const {
        for (auto& c : _components)
            if (auto* t = ComponentAs<T>(c.get()); t && !c->_destroyPending) out.push_back(t);
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : _transform.Children())
            if (T* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T, class A> void GetComponentsInChildren(std::vector<T*, A>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        GetComponents<T>(out);
        for (Transform* child : _transform.Children())
            child->GetGameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T> T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->Parent())
            if (T* c = t->GetGameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    using ComponentList = std::vector<std::unique_ptr<Component>, SlabAllocator<std::unique_ptr<Component>>>;
    const ComponentList& Components() const { return _components; }

private:
    friend class Transform;
    friend class World;
    friend class Scene;
    void Attach(std::unique_ptr<Component> component, ComponentCalls calls);
    // A dead object's shell is kept by the world and made into a new object later: its name,
    // its lists and its memory are reused, so spawning in steady play needs no heap.
    void Retire();
    void Revive(World& world, Scene& scene, std::string_view name, std::string_view suffix);
    void OnParentChanged();
    void CollectHierarchyChanges(bool parentActive, std::vector<GameObject*>& changed);

    World* _world;
    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyPending = false;
    bool _queuedForActivation = false;
    bool _dead = false;
    Transform _transform;
    ComponentList _components;
};

// Defined here, where the object is known, so the per-step checks of physics and the frame loop
// inline them.
inline Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }
inline bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->ActiveInHierarchy() && !_destroyPending;
}

} // namespace eng
