#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

// Keeps the first instance of an application-wide component across scene loads; a later copy,
// brought in by the next scene, removes itself. False for that copy.
template <class T> bool ClaimPersistentInstance(T& self) {
    if (T::Instance && T::Instance != &self) {
        eng::Destroy(self.GetGameObject());
        return false;
    }
    T::Instance = &self;
    eng::World::Current().DontDestroyOnLoad(self.GetGameObject());
    return true;
}
