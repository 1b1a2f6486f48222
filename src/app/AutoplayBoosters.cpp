#include <cmath>

#include "app/Autoplay.h"
#include "app/BotTuning.h"
#include "content/Templates.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "run/Movement.h"

namespace app {

// The active booster pickups of a chunk's pickup group, by x and lane.
void Autoplay::ScanPickups(const eng::Transform& chunk, float heroX) {
    if (chunk.ChildCount() <= content::BOOSTER_GROUP) return;
    const eng::GameObject& group = chunk.GetChild(content::BOOSTER_GROUP)->GetGameObject();
    if (!group.ActiveInHierarchy()) return;
    for (const eng::Transform* item : group.GetTransform().Children()) {
        const eng::GameObject& o = item->GetGameObject();
        if (!o.ActiveInHierarchy() || !o.CompareTag("Buster")) continue;
        const glm::vec3 p = item->Position();
        if (p.x < heroX - BotTuning::PICKUP_BEHIND || p.x > heroX + BotTuning::PICKUP_FAR) continue;
        const int lane = static_cast<int>(std::lround((_laneZ - p.z) / _laneWidth));
        if (lane >= -1 && lane <= 1) _pickups.push_back({p.x, static_cast<float>(lane)});
    }
}

// Heads one lane towards the nearest pickup ahead when that lane is safe; holds the lane (and
// leaves the coins be) while the pickup is already in it. True when it took charge.
bool Autoplay::SteerToPickup(float heroX, int lane) {
    const glm::vec2* nearest = nullptr;
    for (const glm::vec2& p : _pickups)
        if (!nearest || p.x < nearest->x) nearest = &p;
    if (!nearest) return false;
    const int wanted = static_cast<int>(nearest->y);
    if (wanted == lane) return true;
    if (nearest->x < heroX + BotTuning::PICKUP_NEAR) return false;
    const Movement* movement = Movement::Instance;
    if (movement->jump || movement->isSliding) return true;
    const int target = lane + (wanted > lane ? 1 : -1);
    if (!LaneClear(target, heroX, 1.6f) || RampBeside(target, heroX) || !LaneClear(lane, heroX, 0.6f)) return false;
    Begin(target < lane ? Gesture::Left : Gesture::Right);
    return true;
}

} // namespace app
