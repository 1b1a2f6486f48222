/*
 * Switches components on and off, and passes their routines and timed calls to the current world.
 * SetEnabled shares _enableCalled with GameObject::Attach, so OnEnable is not repeated before an
 * OnDisable. Timed calls are filed under component and method key, which lets one method be
 * cancelled alone.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/routines/RoutineScheduler.h"

namespace eng {

Component::~Component() = default;


void Component::RegisterSelf() { RegisterObject(); }


void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // In these cases only the flag changes; Attach reads it after Awake, so a component disabled
    // by then gets no OnEnable.
    if (!_gameObject || !_awoken || !_gameObject->ActiveInHierarchy() || _destroyPending) return;
    if (enabled && !_enableCalled) {
        // Set before the callback, so an OnEnable that disables its own component still gets its
        // OnDisable.
        _enableCalled = true;
        _gameObject->GetWorld().WakeUpdates(*this);
        OnEnable();
    } else if (!enabled && _enableCalled) {
        _enableCalled = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // As in the engine we model, a routine cannot start on an inactive object.
    if (!_gameObject || !_gameObject->ActiveInHierarchy() || _destroyPending) return {};
    return World::Current().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) {
    World::Current().Routines().Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() { World::Current().Routines().StopAllOf(this); }

void Component::InvokeKeyed(MethodKey key, Action call, float delay) {
    World::Current().AddInvoke(*this, key, std::move(call), delay);
}

void Component::CancelInvokeKeyed(MethodKey key) { World::Current().CancelInvokes(*this, &key); }

void Component::CancelInvoke() { World::Current().CancelInvokes(*this, nullptr); }

bool Component::IsInvokingKeyed(MethodKey key) const { return World::Current().IsInvoking(*this, key); }

} // namespace eng
