#pragma once
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/core/Function.h"
#include "platform/core/MethodKey.h"
#include "platform/core/Registry.h"
#include "platform/routines/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
class World;

// Which frame calls a component type overrides; the world calls only those.
struct ComponentCalls {
    bool start = true;
    bool update = true;
    bool fixedUpdate = true;
    bool lateUpdate = true;
};

// Base of every behaviour and engine component. The lifecycle calls arrive in the order of
// src/platform/README.md: Awake, OnEnable, Start before the first Update, OnDisable, OnDestroy.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    // The application lost (false) or regained (true) the player's attention: another window took
    // the focus, the phone's home button, a call.
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnTriggerEnter(Collider& other) {}
    // An animation event fired by the animator on this object.
    virtual void OnAnimationEvent(std::string_view name) {}

    // Routines live until they finish, are stopped, or the object is deactivated or destroyed;
    // disabling the component alone does not stop them.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Timed call of a method in game time; dies with the component.
    template <class T> void Invoke(void (T::*method)(), float delay) {
        T* self = static_cast<T*>(this);
        InvokeKeyed(MethodKey::Of(method), [self, method] { (self->*method)(); }, delay);
    }
    template <class T> void CancelInvoke(void (T::*method)()) { CancelInvokeKeyed(MethodKey::Of(method)); }
    void CancelInvoke();
    template <class T> bool IsInvoking(void (T::*method)()) const { return IsInvokingKeyed(MethodKey::Of(method)); }

    // A type's own override of a call is a member of that type, not of Component.
    template <class T> static constexpr ComponentCalls CallsOf() {
        return {!std::is_same_v<decltype(&T::Start), void (Component::*)()>,
                !std::is_same_v<decltype(&T::Update), void (Component::*)()>,
                !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>,
                !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>};
    }

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;
    void RegisterSelf();
    void InvokeKeyed(MethodKey key, Action call, float delay);
    void CancelInvokeKeyed(MethodKey key);
    bool IsInvokingKeyed(MethodKey key) const;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false;
    bool _destroyPending = false;
    // Routines the scheduler holds for this component, so stopping those of one that has none
    // (most of them, when a chunk is hidden or destroyed) looks at no routine.
    mutable std::uint32_t _routineCount = 0;
    // Its place in the world's update order (0: no update calls), and whether the world's list of
    // components that may update holds it (listed) and should keep it (awake).
    std::uint64_t _updateOrder = 0;
    bool _updateListed = false;
    bool _updateAwake = false;
};

} // namespace eng
