#include "bosses/SantaGiftBullet.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/services/Random.h"

void SantaGiftBullet::OnEnable() {
    const auto& looks = GetTransform().Children();
    if (looks.empty()) return;
    eng::Random* random = eng::Random::Current();
    _shown = random ? random->Range(0, static_cast<int>(looks.size())) : 0;
    // A copy shown again must not keep the look it had last time hidden.
    for (std::size_t i = 0; i < looks.size(); ++i) looks[i]->GetGameObject().SetActive(static_cast<int>(i) == _shown);
}
