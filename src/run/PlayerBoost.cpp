/*
 * Shows or hides the one toilet skin on the player that matches ToiletSeam's current index.
 */
#include "run/PlayerBoost.h"

#include "platform/core/GameObject.h"
#include "run/Seams.h"

void PlayerBoost::ShowToilet() { SetToiletVisible(true); }

void PlayerBoost::HideToilet() { SetToiletVisible(false); }

void PlayerBoost::SetToiletVisible(bool visible) {
    if (!ToiletSeam::Current) return;
    const int index = ToiletSeam::Current->CurrentToiletIndex();
    // An index without a skin leaves the models as they are.
    if (index < 0 || index >= static_cast<int>(_toiletSkins.size())) return;
    if (eng::GameObject* skin = _toiletSkins[static_cast<std::size_t>(index)].Get()) skin->SetActive(visible);
}
