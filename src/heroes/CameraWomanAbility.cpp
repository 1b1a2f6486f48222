/*
 * Plays the throw's sound, waits 0.2 s, puts the knife into the world and then runs the base
 * ability routine to its end.
 */
#include "heroes/CameraWomanAbility.h"

#include "heroes/AbilityParts.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

void CameraWomanAbility::Start() {
    nameAnimation = "CameraWomanAbility";
}

eng::Routine CameraWomanAbility::Activate() {
    AbilityParts::Play(&AudioController::CameraWomanAbility, true);
    co_await eng::WaitForSeconds{0.2f};
    if (knifePrefab) {
        const eng::GameObject* at = throwPoint.Get();
        // Without a live throwPoint the knife starts from this component's own position and
        // rotation.
        const eng::Transform& from = at ? at->GetTransform() : GetTransform();
        eng::Instantiate(*knifePrefab, from.Position(), from.Rotation());
    }
    co_await Ability::Activate();
}
