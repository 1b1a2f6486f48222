/*
 * Removes the referenced overlay, doing nothing once it is gone.
 */
#include "common/TransitionBehaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

void TransitionBehaviour::Destroy() {
    if (eng::GameObject* overlay = _objectToDestroy.Get()) eng::Destroy(*overlay);
}
