/*
 * Shows or hides the one mounted toilet model at the current skin's Index, doing nothing when
 * there is no ToiletSkins instance, no matching slot or no live object.
 */
#include "run/PlayerBoost.h"

#include "heroes/ToiletSkins.h"
#include "platform/core/GameObject.h"

void PlayerBoost::ShowToilet() { SetToiletVisible(true); }

void PlayerBoost::HideToilet() { SetToiletVisible(false); }

void PlayerBoost::SetToiletVisible(bool visible) {
    if (!ToiletSkins::Instance) return;
    const int index = ToiletSkins::Instance->CurrentToilet().Index;
    if (index < 0 || index >= static_cast<int>(_toiletSkins.size())) return;
    if (eng::GameObject* skin = _toiletSkins[static_cast<std::size_t>(index)].Get()) skin->SetActive(visible);
}
