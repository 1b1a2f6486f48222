/*
 * Compares the button with CanPause in each LateUpdate and switches it only when the two differ.
 */
#include "run/PauseButton.h"

#include "platform/core/GameObject.h"
#include "run/GameManager.h"

void PauseButton::LateUpdate() {
    eng::GameObject* object = button.Get();
    if (!object || !GameManager::Instance) return;
    const bool show = GameManager::Instance->CanPause();
    if (object->ActiveSelf() != show) object->SetActive(show);
}
