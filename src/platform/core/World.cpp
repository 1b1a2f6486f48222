#include "platform/core/World.h"

#include <algorithm>

#include "platform/animation/AnimatorSystem.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSettings.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/tweens/TweenEngine.h"
#include "platform/ui/UiSystem.h"

namespace eng {

namespace {
// Bounds the catch-up after a slow frame: the longest frame at time scale 1, a third of a second,
// holds 16 whole steps of 0.02 s.
constexpr int MAX_FIXED_STEPS_PER_FRAME = 16;
// Kept in double beside the float Time::FIXED_DELTA, so the float's rounding does not add up in
// the clocks.
constexpr double FIXED_STEP = 0.02;
// Dead objects' shells kept for reuse: more than a road's worth, bounded after a scene change.
constexpr std::size_t MAX_SPARE_OBJECTS = 4096;
} // namespace

World::World(std::unique_ptr<Services> services) : _services(std::move(services)) {
    _current = this;
    Registry::SetCurrent(&_registry);
    if (_services) _services->MakeCurrent();
    _routines = std::make_unique<RoutineScheduler>();
    _tweens = std::make_unique<TweenEngine>();
    _physics = std::make_unique<PhysicsWorld>();
    _input = std::make_unique<eng::Input>();
    _ui = std::make_unique<UiSystem>();
    _animators = std::make_unique<AnimatorSystem>();
    _render = std::make_unique<RenderSettings>();
    _persistentScene = std::make_unique<Scene>("DontDestroyOnLoad", true);
    _activeScene = std::make_unique<Scene>("Untitled", false);
    // Room for a frame that wrecks much at once (a road chunk with its contents, a wave through a
    // row of cars), so such a frame does not grow the destroy pass's lists mid-run.
    constexpr std::size_t DESTROYS_RESERVED = 1024;
    constexpr std::size_t KEPT_OBJECTS_RESERVED = 256;
    _pendingDestroy.reserve(DESTROYS_RESERVED);
    _destroyingObjects.reserve(DESTROYS_RESERVED);
    _subtree.reserve(DESTROYS_RESERVED);
    // Delayed destroys wait seconds: every shot and effect of a busy stretch of a fight at once.
    _delayedDestroys.reserve(DESTROYS_RESERVED);
    _pendingComponentDestroy.reserve(DESTROYS_RESERVED);
    _destroyingComponents.reserve(DESTROYS_RESERVED);
    _keptSubtree.reserve(DESTROYS_RESERVED);
    // Timed calls of every component at once (a fight's attackers, abilities, effects), so a busy
    // moment never grows the list mid-run.
    constexpr std::size_t INVOKES_RESERVED = 256;
    _invokes.reserve(INVOKES_RESERVED);
    // Room for what is kept over scene loads (managers, a transition's overlay on top).
    _persistentScene->_objects.reserve(KEPT_OBJECTS_RESERVED);
    // Made once, so keeping a dead object's shell never grows the list in play.
    _spareObjects.reserve(MAX_SPARE_OBJECTS);
    for (FoundName& f : _found) f.name.reserve(63);
}

World::~World() {
    // Tear-down delivers the same calls as destruction, all disables before all destroys, so
    // handlers that unsubscribe from other objects still find them alive.
    for (Scene* s : {_activeScene.get(), _persistentScene.get()})
        for (auto& o : s->_objects)
            for (auto& c : o->_components)
                if (c->_enableCalled) {
                    c->_enableCalled = false;
                    c->OnDisable();
                }
    for (Scene* s : {_activeScene.get(), _persistentScene.get()})
        for (auto& o : s->_objects)
            for (auto& c : o->_components)
                if (c->_awoken) {
                    c->_awoken = false;
                    c->OnDestroy();
                }
    _routines->Clear();
    _invokes.clear();
    _components.clear();
    _updateList.clear();
    _awakeUpdates.clear();
    _fixedList.clear();
    _lateList.clear();
    for (Scene* s : {_activeScene.get(), _persistentScene.get()})
        for (auto& o : s->_objects) o->_transform._children.clear();
    _activeScene.reset();
    _persistentScene.reset();
    _animators.reset();
    _ui.reset();
    _physics.reset();
    _tweens.reset();
    _routines.reset();
    if (_services) {
        if (_services->store) _services->store->Close();
        _services->ClearCurrent();
    }
    _services.reset();
    Registry::SetCurrent(nullptr);
    if (_current == this) _current = nullptr;
}

GameObject& World::CreateObject(std::string_view name, Transform* parent) { return MakeObject(name, {}, parent); }

// Revives a spare shell if there is one and makes a new object otherwise. The object joins its
// parent's scene, or the active scene if it has no parent. Name and suffix are passed separately,
// so the path that revives a shell builds no joined string here.
GameObject& World::MakeObject(std::string_view name, std::string_view suffix, Transform* parent) {
    Scene& scene = parent ? parent->GetGameObject().GetScene() : *_activeScene;
    if (_spareObjects.empty()) {
        std::string full;
        full.reserve(name.size() + suffix.size());
        full.append(name).append(suffix);
        scene._objects.push_back(std::make_unique<GameObject>(*this, scene, std::move(full)));
    } else {
        scene._objects.push_back(std::move(_spareObjects.back()));
        _spareObjects.pop_back();
        scene._objects.back()->Revive(*this, scene, name, suffix);
    }
    GameObject& o = *scene._objects.back();
    _objectsPeak = std::max(_objectsPeak, _activeScene->_objects.size() + _persistentScene->_objects.size());
    ObjectsChanged();
    if (parent) {
        // Linked by hand rather than through SetParent: the local pose stays as it is and
        // OnParentChanged is not called.
        o._transform._parent = parent;
        o._transform.Reparented();
        parent->_children.push_back(&o._transform);
        // An object made under an inactive parent starts inactive, and EndBuild then passes it
        // over.
        o._activeInHierarchy = parent->GetGameObject().ActiveInHierarchy();
    }
    if (IsBuilding()) QueueActivation(o);
    return o;
}

void World::QueueActivation(GameObject& o) {
    // Keeps an object from standing in the queue twice. EndBuild clears the flag just before
    // waking it, so it can be queued again later.
    if (o._queuedForActivation) return;
    o._queuedForActivation = true;
    _awaitingActivation.push_back(&o);
}

void World::Register(Component& c, ComponentCalls calls) {
    _components.push_back(&c);
    _componentsPeak = std::max(_componentsPeak, _components.size());
    if (calls.update || calls.start) {
        _updateList.push_back(&c);
        c._updateOrder = _nextUpdateOrder++;
        WakeUpdates(c);
    } else {
        c._started = true;
    } // nothing to start: fixed and late calls need not wait for a frame
    if (calls.fixedUpdate) _fixedList.push_back(&c);
    if (calls.lateUpdate) _lateList.push_back(&c);
}

void World::WakeUpdates(Component& c) {
    if (c._updateOrder == 0 || c._updateAwake) return;
    c._updateAwake = true;
    if (c._updateListed) return; // put to sleep in this pass, still in the list
    c._updateListed = true;
    const auto at = std::upper_bound(_awakeUpdates.begin(), _awakeUpdates.end(), c._updateOrder,
                                     [](std::uint64_t order, const Component* o) { return order < o->_updateOrder; });
    const auto index = static_cast<std::size_t>(at - _awakeUpdates.begin());
    _awakeUpdates.insert(at, &c);
    // Behind the pass's place it is not visited this frame, as in the full list.
    if (_updating && index <= _updateCursor) ++_updateCursor;
}

// The update pass, in creation order. Components made during it wait for the next frame.
void World::RunUpdates() {
    const std::uint64_t madeBefore = _nextUpdateOrder;
    bool sleepers = false;
    _updating = true;
    for (_updateCursor = 0; _updateCursor < _awakeUpdates.size(); ++_updateCursor) {
        Component* c = _awakeUpdates[_updateCursor];
        if (c->_updateOrder >= madeBefore) break;
        if (!c->_updateAwake) continue;
        if (!c->_enabled || c->_destroyPending || !c->_awoken || !c->_gameObject->ActiveInHierarchy()) {
            // Only OnEnable makes it runnable again, unless that call is still owed.
            if (!c->_enableCalled || c->_destroyPending) {
                c->_updateAwake = false;
                sleepers = true;
            }
            continue;
        }
        if (!c->_started) {
            c->_started = true;
            c->Start();
            if (!c->_enabled || c->_destroyPending || !c->_gameObject->ActiveInHierarchy()) continue;
        }
        c->Update();
    }
    _updating = false;
    if (!sleepers) return;
    std::erase_if(_awakeUpdates, [](Component* c) {
        if (c->_updateAwake) return false;
        c->_updateListed = false;
        return true;
    });
}

void World::EndBuild() {
    // An inner build only lowers the depth; the outermost one does the waking.
    if (--_buildDepth > 0) return;
    // The queue is shared, and entries before this position belong to a pass that is still running
    // further out.
    const std::size_t start = _buildStarts.back();
    _buildStarts.pop_back();
    // Objects added while activating (Awake spawning more) join the same pass.
    for (std::size_t i = start; i < _awaitingActivation.size(); ++i) {
        GameObject* o = _awaitingActivation[i];
        o->_queuedForActivation = false;
        // An object may have been destroyed or switched off since it was queued, by the builder or
        // by another object's Awake.
        if (!o->_dead && !o->_destroyPending && o->ActiveInHierarchy()) DeliverActivation(*o, true);
    }
    // Cuts back to where this pass began and leaves the outer pass's entries in place.
    _awaitingActivation.resize(start);
}

void World::DeliverActivation(GameObject& o, bool nowActive) {
    auto& comps = o._components;
    if (nowActive) {
        for (std::size_t i = 0; i < comps.size(); ++i) {
            if (!o.ActiveInHierarchy() || o._dead) return;
            Component* c = comps[i].get();
            if (c->_destroyPending) continue;
            if (!c->_awoken) {
                c->_awoken = true;
                c->Awake();
            }
            if (c->_enabled && !c->_enableCalled && o.ActiveInHierarchy() && !c->_destroyPending) {
                c->_enableCalled = true;
                WakeUpdates(*c);
                c->OnEnable();
            }
        }
    } else {
        for (std::size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (c->_enableCalled) {
                c->_enableCalled = false;
                c->OnDisable();
            }
            _routines->StopAllOf(c);
        }
    }
}

GameObject& World::Instantiate(const Prefab& prefab, Transform* parent) {
    BeginBuild();
    GameObject& root = MakeObject(prefab.name, "(Clone)", parent);
    if (prefab.build) prefab.build(root);
    // Inside another build this wakes nothing yet, so the caller gets back an object whose Awake
    // is still to come.
    EndBuild();
    return root;
}

GameObject& World::Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation, Transform* parent) {
    BeginBuild();
    GameObject& root = MakeObject(prefab.name, "(Clone)", parent);
    if (prefab.build) prefab.build(root);
    // Set after the builder, so this pose replaces the one it gave the root, and before EndBuild,
    // so Awake and OnEnable already see the final place.
    root._transform.SetPosition(position);
    root._transform.SetRotation(rotation);
    EndBuild();
    return root;
}

// Marks the object and queues it for ProcessDestroys, so it stays usable until then. With a delay
// nothing is marked yet, so another call can still destroy the object sooner.
void World::Destroy(GameObject& o, float delay) {
    if (o._dead || o._destroyPending) return;
    if (delay > 0) {
        // Holds a weak handle, so an object that dies before its time leaves an empty entry rather
        // than a stale pointer.
        _delayedDestroys.push_back({Ref<GameObject>(&o), Time::DueAt(_gameTime, delay)});
        return;
    }
    o._destroyPending = true;
    _pendingDestroy.push_back(&o);
    ObjectsChanged();
}

void World::Destroy(Component& c) {
    if (c._destroyPending) return;
    c._destroyPending = true;
    ObjectsChanged();
    _pendingComponentDestroy.push_back(&c);
}

// Moves the whole tree that the object belongs to, from its root down, and not just the object
// given.
void World::DontDestroyOnLoad(GameObject& o) {
    ObjectsChanged();
    Transform& rootT = o._transform.Root();
    GameObject& root = rootT.GetGameObject();
    // A kept root needs no second move: children made under it later join its scene through
    // MakeObject.
    if (root._scene == _persistentScene.get()) return;
    Scene& from = *root._scene;
    // A transition's overlay is kept over every scene change: its list is the world's, reused.
    std::vector<GameObject*>& subtree = _keptSubtree;
    subtree.clear();
    // The lambda takes itself as a parameter so that it can recurse. It lists a parent before its
    // children, and they keep that order in the new scene.
    auto collect = [&](auto&& self, GameObject& g) -> void {
        subtree.push_back(&g);
        for (Transform* c : g._transform.Children()) self(self, c->GetGameObject());
    };
    collect(collect, root);
    for (GameObject* g : subtree) {
        auto it = std::find_if(from._objects.begin(), from._objects.end(), [&](auto& p) { return p.get() == g; });
        if (it == from._objects.end()) continue;
        _persistentScene->_objects.push_back(std::move(*it));
        // The slot is empty after the move, so it is closed up while the others keep their
        // creation order.
        from._objects.erase(it);
        g->_scene = _persistentScene.get();
    }
}

// Registering a name again replaces its builder.
void World::RegisterScene(std::string name, SceneBuilder builder) { _sceneBuilders[std::move(name)] = std::move(builder); }

// Only notes the request; Step loads the scene at the end of the frame, after the destroys. If two
// are asked for in one frame, the last one wins.
void World::LoadScene(std::string_view name) {
    _pendingScene = std::string(name);
    _hasPendingScene = true;
}

void World::UnloadActiveScene() {
    for (auto& o : _activeScene->_objects)
        if (!o->_dead && !o->_transform.Parent()) {
            // Children are left out because DestroyNow takes them along with their root. A root
            // queued earlier may be entered twice, which the test of _dead in ProcessDestroys
            // absorbs.
            o->_destroyPending = true;
            _pendingDestroy.push_back(o.get());
        }
    ProcessDestroys();
}

void World::LoadSceneNow(std::string_view name) {
    auto it = _sceneBuilders.find(name);
    // Tested before anything is unloaded, so an unknown name leaves the running scene as it is.
    if (it == _sceneBuilders.end()) {
        Debug::LogError("Scene '" + std::string(name) + "' is not registered");
        return;
    }
    UnloadActiveScene();
    // Put in place before the builder runs, because MakeObject adds objects without a parent to
    // the active scene.
    _activeScene = std::make_unique<Scene>(std::string(name), false);
    BeginBuild();
    it->second(*this);
    EndBuild();
    KeepHeadroom();
    // Comes after EndBuild, so listeners are called once the build has closed, while Start is
    // still to come in an update pass.
    SceneLoaded.Invoke(*_activeScene);
}

// A scene load allocates anyway: it also makes room for play busier than any seen so far (a
// quarter more objects, components, handles and pooled blocks than were ever live at once), so a
// revive's road clearing or a flight's line of coins past the old peak takes no heap mid-run.
void World::KeepHeadroom() {
    const std::size_t live = _activeScene->_objects.size() + _persistentScene->_objects.size();
    _objectsPeak = std::max(_objectsPeak, live);
    const std::size_t objects = _objectsPeak + _objectsPeak / 4;
    _activeScene->_objects.reserve(objects);
    while (live + _spareObjects.size() < objects && _spareObjects.size() < MAX_SPARE_OBJECTS) {
        auto shell = std::make_unique<GameObject>(*this, *_activeScene, std::string());
        shell->Retire();
        _spareObjects.push_back(std::move(shell));
    }
    const std::size_t components = _componentsPeak + _componentsPeak / 4;
    for (auto* list : {&_components, &_updateList, &_fixedList, &_lateList, &_awakeUpdates}) list->reserve(components);
    for (TagList& list : _tagLists) list.objects.reserve(list.peak + list.peak / 4);
    // Timed calls by name too. Calls made while the time scale is 0 (a beaten boss asks for its
    // delayed call every frame, also behind the revive offer) wait until it runs again, so the room
    // covers some seconds of those besides the busiest moment seen.
    _invokes.reserve(std::max<std::size_t>(512, _invokesPeak + _invokesPeak / 4));
    _registry.KeepHeadroom();
    slab::KeepHeadroom();
}

// Returns the first active object of that name in the order of the walk, or null. Recent answers
// are kept in a small ring of slots.
GameObject* World::Find(std::string_view name) const {
    // A remembered answer holds only while the object version is unchanged. Null answers are
    // remembered too, so asking again for a missing name skips the walk.
    for (const FoundName& f : _found)
        if (f.version == _objectsVersion && f.name == name) return f.object.Get();
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& o) {
        // The walk does not stop at a match, so the test of found keeps the first one.
        if (!found && o.ActiveInHierarchy() && o.Name() == name) found = &o;
    });
    // Remembered only where the name fits the room made for it, so a look-up never allocates.
    FoundName& slot = _found[_nextFound];
    if (name.size() <= slot.name.capacity()) {
        // The slots are filled in turn, so the oldest answer is overwritten first.
        _nextFound = (_nextFound + 1) % _found.size();
        slot.name.assign(name);
        slot.object = found;
        slot.version = _objectsVersion;
    }
    return found;
}

// Appends to out without clearing it. Untagged objects have no list of their own, so asking for
// them walks the objects instead.
void World::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    if (tag == UNTAGGED) {
        ForEachObject([&](GameObject& o) {
            if (o.ActiveInHierarchy() && o.CompareTag(tag)) out.push_back(&o);
        });
        return;
    }
    for (const TagList& list : _tagLists) {
        if (list.tag != tag) continue;
        // The list also holds inactive objects and ones about to be destroyed, so they are
        // filtered out here.
        for (GameObject* o : list.objects)
            if (!o->IsDestroyPending() && o->ActiveInHierarchy()) out.push_back(o);
        return;
    }
}

// Moves an object from one tag's list to another's. A list that becomes empty stays, and with it
// the peak that KeepHeadroom sizes it by.
void World::Retagged(GameObject& o, std::string_view from, std::string_view to) {
    for (TagList& list : _tagLists)
        if (from != UNTAGGED && list.tag == from) std::erase(list.objects, &o);
    if (to == UNTAGGED) return;
    auto it = std::find_if(_tagLists.begin(), _tagLists.end(), [&](const TagList& l) { return l.tag == to; });
    if (it == _tagLists.end()) it = _tagLists.insert(_tagLists.end(), TagList{std::string(to), {}, 0});
    it->objects.push_back(&o);
    it->peak = std::max(it->peak, it->objects.size());
}

void World::AddInvoke(Component& owner, MethodKey key, Action call, float delay) {
    _invokes.push_back({&owner, Ref<Component>(&owner), key, std::move(call), Time::DueAt(_gameTime, std::max(0.0f, delay)), _frameCount});
    _invokesPeak = std::max(_invokesPeak, _invokes.size());
}

// Cancels one method's calls, or all of the owner's if key is null. Entries are emptied rather
// than erased because RunInvokes may be walking the list; it removes them when it is done.
void World::CancelInvokes(const Component& owner, const MethodKey* key) {
    for (auto& e : _invokes)
        if (e.owner == &owner && (!key || e.key == *key)) e.call = nullptr;
}

bool World::IsInvoking(const Component& owner, const MethodKey& key) const {
    // An entry that was cancelled or is running now has an empty call and does not count.
    for (auto& e : _invokes)
        if (e.owner == &owner && e.key == key && e.call) return true;
    return false;
}

void World::RunInvokes() {
    // Calls added by a running call land past this count and wait for a later frame.
    const std::size_t n = _invokes.size();
    for (std::size_t i = 0; i < n; ++i) {
        InvokeEntry& e = _invokes[i];
        if (!e.call || e.frame >= _frameCount || e.due > _gameTime) continue;
        // Taken out of the list before it runs: the call may add others, which can move the
        // entries in memory, so e is not used after it.
        Action call = std::move(e.call);
        // Cleared by hand, since a moved-from callable need not be empty and the erase below looks
        // for empty ones.
        _invokes[i].call = nullptr;
        // If the owner has died, its handle is empty and the call is dropped.
        if (_invokes[i].ownerRef.Get()) call();
    }
    std::erase_if(_invokes, [](const InvokeEntry& e) { return !e.call; });
}

// Ends a whole tree in three rounds: every OnDisable, then every OnDestroy, then handles and
// flags. Handlers can thus still reach the rest of the tree through weak handles. The memory is
// released later, in ProcessDestroys.
void World::DestroyNow(GameObject& root) {
    ObjectsChanged();
    // Called only from the destroy pass (handlers there queue, never destroy in place), so the
    // shared subtree buffer is not re-entered.
    std::vector<GameObject*>& subtree = _subtree;
    subtree.clear();
    auto collect = [&](auto&& self, GameObject& g) -> void {
        if (g._dead) return;
        subtree.push_back(&g);
        for (Transform* c : g._transform.Children()) self(self, c->GetGameObject());
    };
    collect(collect, root);
    for (GameObject* g : subtree) {
        g->_destroyPending = true;
        for (std::size_t i = 0; i < g->_components.size(); ++i) {
            Component* c = g->_components[i].get();
            if (c->_enableCalled) {
                c->_enableCalled = false;
                c->OnDisable();
            }
        }
    }
    for (GameObject* g : subtree)
        for (std::size_t i = 0; i < g->_components.size(); ++i) {
            Component* c = g->_components[i].get();
            if (c->_awoken) {
                c->_awoken = false;
                c->OnDestroy();
            }
        }
    for (GameObject* g : subtree) {
        for (auto& c : g->_components) {
            _routines->StopAllOf(c.get());
            CancelInvokes(*c, nullptr);
            c->_destroyPending = true;
            // Weak handles to the component read as empty from here, although its memory is still
            // there.
            c->UnregisterObject();
        }
        g->_dead = true;
        g->UnregisterObject();
    }
    // Only the root is unlinked, because its parent may live on. Links inside the tree are cleared
    // when ProcessDestroys sweeps the dead.
    root._transform.DetachFromParent();
}

void World::ProcessDestroys() {
    for (auto& d : _delayedDestroys)
        if (d.due <= _gameTime) {
            if (GameObject* o = d.object.Get()) Destroy(*o);
            d.object.Reset();
        }
    std::erase_if(_delayedDestroys, [](const DelayedDestroy& d) { return !d.object.Get(); });

    bool any = false;
    while (!_pendingDestroy.empty() || !_pendingComponentDestroy.empty()) {
        any = true;
        std::vector<Component*>& comps = _destroyingComponents;
        comps.clear();
        comps.swap(_pendingComponentDestroy);
        for (Component* c : comps) {
            GameObject& g = *c->_gameObject;
            if (g._dead) continue;
            if (c->_enableCalled) {
                c->_enableCalled = false;
                c->OnDisable();
            }
            if (c->_awoken) {
                c->_awoken = false;
                c->OnDestroy();
            }
            _routines->StopAllOf(c);
            CancelInvokes(*c, nullptr);
            for (auto* list : {&_components, &_updateList, &_fixedList, &_lateList})
                std::replace(list->begin(), list->end(), c, static_cast<Component*>(nullptr));
            if (c->_updateListed) {
                std::erase(_awakeUpdates, c);
                c->_updateListed = c->_updateAwake = false;
            }
            auto it = std::find_if(g._components.begin(), g._components.end(), [&](auto& p) { return p.get() == c; });
            if (it != g._components.end()) g._components.erase(it);
        }
        std::vector<GameObject*>& objects = _destroyingObjects;
        objects.clear();
        objects.swap(_pendingDestroy);
        for (GameObject* o : objects)
            if (!o->_dead) DestroyNow(*o);
    }
    if (!any) return;
    for (TagList& list : _tagLists) std::erase_if(list.objects, [](const GameObject* o) { return o->_dead; });
    // Free the dead: null their components in the update list, then release the memory.
    for (auto* list : {&_components, &_updateList, &_fixedList, &_lateList}) {
        for (Component*& c : *list)
            if (c && c->_gameObject->_dead) c = nullptr;
        std::erase(*list, nullptr);
    }
    std::erase_if(_awakeUpdates, [](const Component* c) { return c->_gameObject->_dead; });
    for (Scene* s : {_persistentScene.get(), _activeScene.get()}) {
        for (auto& o : s->_objects)
            if (o->_dead) o->_transform._children.clear();
        // Compacted in place, keeping creation order; the dead go to the spare shells.
        std::vector<std::unique_ptr<GameObject>>& objects = s->_objects;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (!objects[i]->_dead) {
                if (kept != i) objects[kept] = std::move(objects[i]);
                ++kept;
            } else if (_spareObjects.size() < MAX_SPARE_OBJECTS) {
                objects[i]->Retire();
                _spareObjects.push_back(std::move(objects[i]));
            } else {
                objects[i].reset();
            }
        }
        objects.resize(kept);
    }
}

void World::FixedStep() {
    _inFixed = true;
    // Taken before the loop, so components registered during this step wait for the next one.
    const std::size_t n = _fixedList.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = _fixedList[i];
        // A component still waiting for Start gets no FixedUpdate before it.
        if (c && c->_started && c->_enabled && !c->_destroyPending && c->_gameObject->ActiveInHierarchy())
            c->FixedUpdate();
    }
    // The order matters: physics steps with the poses that fixed tweens have just set, and
    // routines resume after the physics step.
    _tweens->Update(TweenUpdate::Fixed, FIXED_STEP);
    _physics->Step(Time::FIXED_DELTA);
    _routines->ResumeFixed();
    _fixedTime += FIXED_STEP;
    ++_fixedStepCount;
    _inFixed = false;
}

void World::Step(double realDelta) {
    ++_frameCount;
    _unscaledDelta = static_cast<float>(realDelta);
    _realTime += realDelta;
    // Clocks accumulate in double so that long runs of 1/60 s frames stay exact.
    const double gameDelta = std::min(realDelta, static_cast<double>(Time::MAX_DELTA)) * _timeScale;
    _deltaTime = static_cast<float>(gameDelta);
    _gameTime += gameDelta;

    // 2. Physics steps driven by scaled time.
    _fixedAccumulator += gameDelta;
    _fixedStepsLastFrame = 0;
    while (Time::Passed(_fixedAccumulator, FIXED_STEP) && _fixedStepsLastFrame < MAX_FIXED_STEPS_PER_FRAME) {
        FixedStep();
        _fixedAccumulator -= FIXED_STEP;
        ++_fixedStepsLastFrame;
    }
    if (_fixedStepsLastFrame == MAX_FIXED_STEPS_PER_FRAME) _fixedAccumulator = 0;
    _fixedTime = _gameTime - _fixedAccumulator;

    // 3. Input.
    _input->BeginFrame(*_ui);

    // 4. Update, then timed calls and routines, then frame and real-time tweens.
    RunUpdates();
    RunInvokes();
    _routines->ResumeFrame(_gameTime, _realTime, _frameCount);
    _tweens->Update(TweenUpdate::Normal, gameDelta);
    _tweens->Update(TweenUpdate::Unscaled, realDelta);

    // 5. LateUpdate, animators.
    const std::size_t m = _lateList.size();
    for (std::size_t i = 0; i < m; ++i) {
        Component* c = _lateList[i];
        if (c && c->_started && c->_enabled && !c->_destroyPending && c->_gameObject->ActiveInHierarchy())
            c->LateUpdate();
    }
    _animators->Evaluate(_deltaTime, _unscaledDelta);

    // 6. End of frame.
    ProcessDestroys();
    if (_hasPendingScene) {
        _hasPendingScene = false;
        LoadSceneNow(_pendingScene);
    }
    if (_services) {
        if (_services->localization) _services->localization->Poll();
        if (_services->store) _services->store->EndFrame();
    }
}

// Reaches every component that has woken, even disabled ones, and flushes the store only after
// their handlers have run.
void World::Quit() {
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (Component* c = _components[i]; c && c->_awoken) c->OnApplicationQuit();
    if (_services && _services->store) _services->store->Flush();
}

void World::SetApplicationFocus(bool hasFocus) {
    // A repeated report of the same state calls no handlers.
    if (hasFocus == _hasFocus) return;
    _hasFocus = hasFocus;
    // By index: a handler may create components, which join the end of the list.
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (Component* c = _components[i]; c && c->_awoken && c->IsActiveAndEnabled()) c->OnApplicationFocus(hasFocus);
}

// These forward to the current world, so one must exist when they are called.
float Time::DeltaTime() { return World::Current().DeltaTime(); }
float Time::UnscaledDeltaTime() { return World::Current().UnscaledDeltaTime(); }
double Time::GameTime() { return World::Current().GameTime(); }
double Time::RealTime() { return World::Current().RealTime(); }
float Time::TimeScale() { return World::Current().TimeScale(); }
void Time::SetTimeScale(float s) { World::Current().SetTimeScale(s); }
std::uint64_t Time::FrameCount() { return World::Current().FrameCount(); }
int Time::TargetFrameRate() { return World::Current().TargetFrameRate(); }
void Time::SetTargetFrameRate(int fps) { World::Current().SetTargetFrameRate(fps); }

} // namespace eng
