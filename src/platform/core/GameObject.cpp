/*
 * Builds scene objects, recycles their shells and keeps activation in step with the hierarchy. An
 * object is active when its own flag is set and its parent is active; OnParentChanged recomputes
 * this down the tree, then notifies the objects that changed. While the world is building,
 * activation is queued instead, both there and in Attach.
 */
#include "platform/core/GameObject.h"

#include "platform/core/World.h"

namespace eng {

GameObject::GameObject(World& world, Scene& scene, std::string name)
    : _world(&world), _scene(&scene), _name(std::move(name)), _transform(*this) {
    // Room for most names, kept when the shell is reused (see Retire).
    _name.reserve(NAME_ROOM);
    RegisterObject();
}

GameObject::~GameObject() {
    // Components go first: their destructors may still read the object.
    while (!_components.empty()) _components.pop_back();
}

void GameObject::Retire() {
    while (!_components.empty()) _components.pop_back();
    _transform._children.clear();
    // The lists go back to the pool: a shell made into a coin after holding a chunk's children
    // would keep that list, and the shells kept would hold ever more pooled blocks.
    ComponentList().swap(_components);
    Transform::ChildList().swap(_transform._children);
    _transform._parent = nullptr;
    UnregisterObject();
}

// Relies on Retire having run: components, children and parent are not reset here.
void GameObject::Revive(World& world, Scene& scene, std::string_view name, std::string_view suffix) {
    _world = &world;
    _scene = &scene;
    _name.assign(name).append(suffix);
    _tag.assign("Untagged");
    _layer = 0;
    _activeSelf = _activeInHierarchy = true;
    _destroyPending = _queuedForActivation = _dead = false;
    _transform._localPosition = glm::vec3(0);
    _transform._localRotation = glm::quat(1, 0, 0, 0);
    _transform._localScale = glm::vec3(1);
    _transform.Reparented();
    RegisterObject();
}

void GameObject::Attach(std::unique_ptr<Component> owned, ComponentCalls calls) {
    Component& c = *owned;
    c._gameObject = this;
    c.RegisterSelf();
    _components.push_back(std::move(owned));
    _world->ObjectsChanged();
    _world->Register(c, calls);
    if (_world->IsBuilding()) {
        _world->QueueActivation(*this);
        return;
    }
    if (!_activeInHierarchy) return;
    c._awoken = true;
    c.Awake();
    // Awake may have disabled the component, deactivated the object or asked for destruction. It
    // may also have switched the component off and on again; SetEnabled has then already called
    // OnEnable, and _enableCalled prevents a second call.
    if (c._enabled && _activeInHierarchy && !c._destroyPending && !c._enableCalled) {
        c._enableCalled = true;
        _world->WakeUpdates(c);
        c.OnEnable();
    }
}

void GameObject::CollectHierarchyChanges(bool parentActive, std::vector<GameObject*>& changed) {
    const bool now = parentActive && _activeSelf;
    // Children take only this flag from above, so an unchanged one ends the walk: activating a
    // parent reaches nothing below a child whose own flag is off.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    changed.push_back(this);
    for (Transform* child : _transform.Children()) child->GetGameObject().CollectHierarchyChanges(now, changed);
}

void GameObject::SetTag(std::string_view tag) {
    if (_tag == tag) return;
    // Runs before the assignment, while _tag still holds the old tag.
    _world->Retagged(*this, _tag, tag);
    _tag.assign(tag);
}

void GameObject::SetName(std::string name) {
    _name = std::move(name);
    _world->ObjectsChanged();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    OnParentChanged();
}

void GameObject::OnParentChanged() {
    _world->ObjectsChanged();
    const Transform* parent = _transform.Parent();
    const bool parentActive = !parent || parent->GetGameObject()._activeInHierarchy;
    std::vector<GameObject*>& scratch = _world->ActivationScratch();
    // The scratch list is shared, so a SetActive made during delivery stacks its entries above
    // these: with three here from 0, it starts at 3 and cuts back to 3. Indices stay valid if the
    // list reallocates.
    const std::size_t begin = scratch.size();
    CollectHierarchyChanges(parentActive, scratch);
    const std::size_t end = scratch.size();
    if (!_world->IsBuilding()) {
        for (std::size_t i = begin; i < end; ++i) {
            GameObject* o = scratch[i];
            _world->DeliverActivation(*o, o->_activeInHierarchy);
        }
    } else {
        for (std::size_t i = begin; i < end; ++i) _world->QueueActivation(*scratch[i]);
    }
    scratch.resize(begin);
}

} // namespace eng
