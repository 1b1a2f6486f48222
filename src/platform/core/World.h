#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace eng {

class PhysicsWorld;
class TweenEngine;
class RoutineScheduler;
class Input;
class UiSystem;
class AnimatorSystem;
class RenderSettings;
struct Services;

// The running engine: scenes, objects, the frame loop and the subsystems. One world runs at a
// time; the static façades (Time, Input, Physics, ...) read the current one.
class World {
public:
    explicit World(std::unique_ptr<Services> services);
    ~World();
    World(const World&) = delete;

    static World& Current() { return *_current; }
    static World* CurrentOrNull() { return _current; }

    // Objects
    GameObject& CreateObject(std::string_view name, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation, Transform* parent = nullptr);
    void Destroy(GameObject& object, float delay = 0);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);

    // Scenes
    void RegisterScene(std::string name, SceneBuilder builder);
    void LoadScene(std::string_view name); // replaces the current scene at the end of this frame
    void LoadSceneNow(std::string_view name);
    Scene& ActiveScene() { return *_activeScene; }
    // Raised after a scene is built and its objects have woken.
    Event<Scene&> SceneLoaded;
    Scene& PersistentScene() { return *_persistentScene; }
    bool HasScene(std::string_view name) const { return _sceneBuilders.count(std::string(name)) != 0; }

    // Look-ups over active objects of the loaded scenes.
    GameObject* Find(std::string_view name) const;
    // Grows whenever an object is made, destroyed, (de)activated, renamed or moved between scenes,
    // or a component is added or destroyed: a search of the objects gives what it gave before
    // while this stays the same.
    std::uint64_t ObjectsVersion() const { return _objectsVersion; }
    void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject([&](GameObject& o) {
            if (found || (!includeInactive && !o.ActiveInHierarchy())) return;
            found = o.GetComponent<T>();
        });
        return found;
    }
    template <class T> void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        ForEachObject([&](GameObject& o) {
            if (includeInactive || o.ActiveInHierarchy()) o.GetComponents<T>(out);
        });
    }
    template <class F> void ForEachObject(F&& f) const {
        for (Scene* s : {_persistentScene.get(), _activeScene.get()})
            for (std::size_t i = 0; i < s->_objects.size(); ++i)
                if (!s->_objects[i]->IsDestroyPending()) f(*s->_objects[i]);
    }

    // The frame, in the order of src/platform/README.md. Headless callers pass 1/60.
    void Step(double realDelta);
    // OnApplicationQuit on every component, then the store commits everything.
    void Quit();
    // OnApplicationFocus on every awake, active and enabled component, in creation order, when the
    // focus changes.
    void SetApplicationFocus(bool hasFocus);
    bool HasApplicationFocus() const { return _hasFocus; }

    // Clocks (Time reads these)
    float DeltaTime() const { return _inFixed ? Time::FIXED_DELTA : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDelta; }
    double GameTime() const { return _inFixed ? _fixedTime : _gameTime; }
    double RealTime() const { return _realTime; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float s) { _timeScale = s < 0 ? 0 : s; }
    std::uint64_t FrameCount() const { return _frameCount; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    int FixedStepsLastFrame() const { return _fixedStepsLastFrame; }
    std::uint64_t FixedStepCount() const { return _fixedStepCount; }

    PhysicsWorld& Physics() { return *_physics; }
    TweenEngine& Tweens() { return *_tweens; }
    RoutineScheduler& Routines() { return *_routines; }
    eng::Input& GetInput() { return *_input; }
    UiSystem& Ui() { return *_ui; }
    AnimatorSystem& Animators() { return *_animators; }
    RenderSettings& Render() { return *_render; }
    Services& GetServices() { return *_services; }
    Registry& GetRegistry() { return _registry; }

    // Timed calls by name (Component::Invoke).
    void AddInvoke(Component& owner, MethodKey key, Action call, float delay);
    void CancelInvokes(const Component& owner, const MethodKey* key);
    bool IsInvoking(const Component& owner, const MethodKey& key) const;

    bool IsBuilding() const { return _buildDepth > 0; }

private:
    friend class GameObject;
    friend class Component;
    // A component whose OnEnable is due may update again: it joins the update pass's list.
    void WakeUpdates(Component& component);
    void RunUpdates();
    void BeginBuild() {
        if (_buildDepth++ == 0) _buildStarts.push_back(_awaitingActivation.size());
    }
    void EndBuild();
    void Register(GameObject& object);
    void Register(Component& component, ComponentCalls calls);
    void QueueActivation(GameObject& object);
    std::vector<GameObject*>& ActivationScratch() { return _activationScratch; }
    void DeliverActivation(GameObject& object, bool nowActive);
    void ProcessDestroys();
    void DestroyNow(GameObject& object);
    void RunInvokes();
    void FixedStep();
    void UnloadActiveScene();
    void KeepHeadroom();
    GameObject& MakeObject(std::string_view name, std::string_view suffix, Transform* parent);

    static inline World* _current = nullptr;
    Registry _registry;
    std::unique_ptr<Services> _services;
    std::unique_ptr<Scene> _persistentScene;
    std::unique_ptr<Scene> _activeScene;
    std::map<std::string, SceneBuilder, std::less<>> _sceneBuilders;
    std::string _pendingScene;
    bool _hasPendingScene = false;

    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<TweenEngine> _tweens;
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<eng::Input> _input;
    std::unique_ptr<UiSystem> _ui;
    std::unique_ptr<AnimatorSystem> _animators;
    std::unique_ptr<RenderSettings> _render;

    std::vector<Component*> _components; // creation order, every component
    // Creation order again, but only those that override the call, so the phases skip the rest.
    std::vector<Component*> _updateList;
    // The update list's components that may update, in update order: those that failed the checks
    // with their OnEnable not pending leave it, and come back when it is called again. A pass over
    // it visits what the full list's pass would, without reading the thousands that sleep.
    std::vector<Component*> _awakeUpdates;
    std::uint64_t _nextUpdateOrder = 1;
    bool _updating = false;
    std::size_t _updateCursor = 0;
    std::vector<Component*> _fixedList;
    std::vector<Component*> _lateList;
    std::vector<GameObject*> _pendingDestroy;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double due;
    };
    std::vector<DelayedDestroy> _delayedDestroys;
    struct InvokeEntry {
        const Component* owner;
        Ref<Component> ownerRef;
        MethodKey key;
        Action call;
        double due;
        std::uint64_t frame;
    };
    std::vector<InvokeEntry> _invokes;
    std::vector<GameObject*> _awaitingActivation;
    std::vector<GameObject*> _activationScratch;
    std::vector<Component*> _pendingComponentDestroy;
    // Reused by the end-of-frame destroy pass, so destroying objects in play reuses its buffers.
    std::vector<Component*> _destroyingComponents;
    std::vector<GameObject*> _destroyingObjects;
    std::vector<GameObject*> _subtree;
    std::vector<GameObject*> _keptSubtree; // DontDestroyOnLoad's
    // The most objects and components ever live at once, for the headroom a scene load makes.
    std::size_t _objectsPeak = 0;
    std::size_t _componentsPeak = 0;
    std::size_t _invokesPeak = 0;
    // Find's answers, valid while no object was made, destroyed, (de)activated, renamed or moved
    // between scenes: the game and the bot look the same names up every frame among thousands.
    void ObjectsChanged() { ++_objectsVersion; }
    struct FoundName {
        std::string name;
        Ref<GameObject> object;
        std::uint64_t version = 0;
    };
    std::uint64_t _objectsVersion = 1;
    // Tagged objects by tag, in the order they took it: a tag look-up reads its few objects instead
    // of every object of both scenes. "Untagged" is not listed. The dead leave in the destroy pass.
    static constexpr std::string_view UNTAGGED = "Untagged";
    struct TagList {
        std::string tag;
        std::vector<GameObject*> objects;
        std::size_t peak = 0;
    };
    std::vector<TagList> _tagLists;
    void Retagged(GameObject& o, std::string_view from, std::string_view to);
    mutable std::array<FoundName, 16> _found;
    mutable std::size_t _nextFound = 0;
    // Shells of dead objects, made into new ones by MakeObject (see GameObject::Retire).
    std::vector<std::unique_ptr<GameObject>> _spareObjects;
    int _buildDepth = 0;
    // Where each outermost build's objects begin in _awaitingActivation: a template spawned from an
    // Awake while a scene wakes up activates only its own objects.
    std::vector<std::size_t> _buildStarts;

    float _timeScale = 1;
    float _deltaTime = 0;
    float _unscaledDelta = 0;
    double _gameTime = 0;
    double _fixedTime = 0;
    double _realTime = 0;
    double _fixedAccumulator = 0;
    bool _inFixed = false;
    std::uint64_t _frameCount = 0;
    std::uint64_t _fixedStepCount = 0;
    int _fixedStepsLastFrame = 0;
    int _targetFrameRate = -1;
    bool _hasFocus = true;
};

// Short forms for game code, as the engine's own static calls read.
inline GameObject* Find(std::string_view name) { return World::Current().Find(name); }
inline GameObject& Instantiate(const Prefab& p, Transform* parent = nullptr) { return World::Current().Instantiate(p, parent); }
inline GameObject& Instantiate(const Prefab& p, glm::vec3 pos, glm::quat rot, Transform* parent = nullptr) {
    return World::Current().Instantiate(p, pos, rot, parent);
}
inline void Destroy(GameObject& o, float delay = 0) { World::Current().Destroy(o, delay); }
inline void Destroy(Component& c) { World::Current().Destroy(c); }
template <class T> T* FindObjectOfType() { return World::Current().FindObjectOfType<T>(); }

} // namespace eng
