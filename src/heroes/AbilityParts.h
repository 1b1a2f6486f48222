#pragma once
#include <string_view>

#include "common/AudioController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

// Small steps the abilities share: switching an effect object, and a sound through the audio
// front when there is one.
namespace AbilityParts {

inline void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.Get()) o->SetActive(active);
}

template <class... Args> void Play(void (AudioController::*sound)(Args...), Args... args) {
    if (AudioController::Instance) (AudioController::Instance->*sound)(args...);
}

} // namespace AbilityParts
