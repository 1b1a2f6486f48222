/*
 * Plays the boss fight's part of the bot by reading which of the three lanes are in danger and
 * answering with at most one finger action a call. Act asks Look for advice, and Look rebuilds the
 * danger picture through Scan before it picks a side step or a head to tap. The shooters and the
 * pool are searched for once, on the first look at a started fight, and kept until Reset. A side
 * step goes before a tap, and Act returns true only when it has handed one of them to the bot.
 */
#include "app/AutoplayBosses.h"

#include "app/Autoplay.h"
#include "app/BotTuning.h"

#include <algorithm>
#include <cmath>

#include "bosses/BossFightManager.h"
#include "bosses/LineShooter.h"
#include "bosses/PathsManager.h"
#include "bosses/SummonBullet.h"
#include "common/ObjectPool.h"
#include "common/StateLooks.h"
#include "content/looks/BossAnimators.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/ScreenRay.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "run/Movement.h"
#include "run/Player.h"

namespace app {

namespace {

// Lanes lie 2 units apart and their order grows as z falls: z = MID_Z - 2 gives lane 1, while z =
// MID_Z + 5 rounds to -3 and is clamped to -1. The clamp keeps the result fit for Index, however
// far off the road an object stands.
int LaneOf(float z) { return std::clamp(static_cast<int>(std::lround((PathsManager::MID_Z - z) / 2)), -1, 1); }

std::size_t Index(int lane) { return static_cast<std::size_t>(lane + 1); }

// A marker on the road is seen while its look shows it.
bool MarkerShowing(const eng::GameObject* marker) {
    // A null marker, or one without this look, counts as not showing, so callers may pass empty
    // references.
    const StateShowLook* look = marker ? marker->GetComponent<StateShowLook>() : nullptr;
    return look && look->Showing();
}


} // namespace

// Clearing _looked matters most: without it the next fight would keep the emptied lists and never
// search again.
void AutoplayBosses::Reset(Autoplay&) {
    _shooters.clear();
    _pool = {};
    _looked = false;
    _threatened.fill(false);
    _projectiles.clear();
}

void AutoplayBosses::FindFightPieces(eng::World& world) {
    // Set before the search, so a fight where nothing turns up is not searched again each frame.
    _looked = true;
    _found.clear();
    world.FindObjectsOfType<LineShooter>(_found);
    for (LineShooter* shooter : _found) _shooters.emplace_back(shooter);
    if (eng::GameObject* pool = world.Find("BossPool")) _pool = pool->GetComponent<ObjectPool>();
}

void AutoplayBosses::Scan(float heroX) {
    // Both lists describe a single frame, so they start empty and no danger outlasts the thing
    // that caused it.
    _threatened.fill(false);
    _projectiles.clear();
    for (const auto& ref : _shooters) {
        const LineShooter* shooter = ref.Get();
        if (!shooter) continue;
        // Only the marker's z counts here: an aimed lane is threatened along its whole length. It
        // adds no projectile, so LaneSafeNow still lets the hero pass through it.
        for (const eng::GameObject* marker : {shooter->AimSight.Get(), shooter->aim1.Get(), shooter->aim2.Get()})
            if (MarkerShowing(marker)) _threatened[Index(LaneOf(marker->GetTransform().Position().z))] = true;
        for (const auto* animator : {shooter->left.Get(), shooter->right.Get(), shooter->mid.Get()})
            if (animator && MarkerShowing(&animator->GetGameObject()))
                _threatened[Index(LaneOf(animator->GetTransform().Position().z))] = true;
    }
    const ObjectPool* pool = _pool.Get();
    if (!pool) return;
    pool->ForEachLive([&](eng::GameObject& copy) {
        if (!copy.ActiveInHierarchy() || copy.Layer() != 6) return;
        const glm::vec3 p = copy.GetTransform().Position();
        const int lane = LaneOf(p.z);
        if (const SummonBullet* bullet = copy.GetComponent<SummonBullet>()) {
            // A bullet more than 1 unit behind the hero is past harming it: with heroX at 50, one
            // at 48.5 is dropped and one at 49.5 still counts.
            if (!bullet->Moving || p.x < heroX - 1) return;
            _threatened[Index(lane)] = true;
            _projectiles.push_back({lane, p.x});
        } else {
            // A laser lies down the whole lane.
            _threatened[Index(lane)] = true;
            // Recorded at the hero's own x, so that LaneSafeNow finds it at hand wherever the copy
            // itself stands.
            _projectiles.push_back({lane, heroX});
        }
    });
}

// Asks whether the hero can enter the lane at this moment, a weaker question than _threatened: a
// bullet still far ahead threatens the lane but does not bar crossing it.
bool AutoplayBosses::LaneSafeNow(int lane, float heroX) const {
    if (lane < -1 || lane > 1) return false;
    for (const Projectile& p : _projectiles)
        if (p.lane == lane && p.x < heroX + BotTuning::PROJECTILE_CLOSE_AHEAD) return false;
    return true;
}

// The first head that still invites a tap, where it is seen on screen. A tap that missed it is
// simply tried again.
bool AutoplayBosses::TapTarget(eng::World& world, glm::vec2& pixel) {
    const ObjectPool* pool = _pool.Get();
    if (!pool) return false;
    const eng::GameObject* head = nullptr;
    pool->ForEachLive([&](eng::GameObject& copy) {
        // The walk goes through every live copy, so once a head is found the rest are skipped
        // here.
        if (head || !copy.ActiveInHierarchy()) return;
        const SummonBullet* bullet = copy.GetComponent<SummonBullet>();
        if (bullet && bullet->ZubboHead && bullet->Clickable) head = &copy;
    });
    // Only then the camera is looked up: finding it walks the scene.
    eng::CameraView view;
    if (!head || !eng::CurrentView(world, view)) return false;
    const eng::Device* device = world.GetServices().device.get();
    // Without a device the projection falls back to a 1080 by 1920 screen.
    const glm::vec2 screen = device ? glm::vec2(device->ScreenWidth(), device->ScreenHeight()) : glm::vec2(1080, 1920);
    return eng::WorldToScreenPoint(view, head->GetTransform().Position(), screen, pixel);
}

// `lane` must be within -1 to 1, as it indexes _threatened. While the hero is busy no new step is
// advised, but a tap still may be.
AutoplayBosses::Advice AutoplayBosses::Look(eng::World& world, int lane, float heroX, bool busy) {
    Advice advice;
    const BossFightManager* fight = BossFightManager::Instance;
    if (!fight || !fight->Started) return advice;
    advice.fight = true;
    if (!_looked) FindFightPieces(world);
    Scan(heroX);
    if (!busy && _threatened[Index(lane)]) {
        // The nearest lane out of harm, one step at a time, never into a projectile at hand.
        for (int distance = 1; distance <= 2 && advice.move == 0; ++distance)
            for (int dir : {-1, 1}) {
                // With the hero in lane -1, lanes -1 and 0 threatened and 1 free, distance 1 finds
                // nothing and distance 2 finds lane 1. The advice is a single step right, given
                // only if lane 0 can be entered now. At equal distance left is tried first.
                const int target = lane + dir * distance;
                if (target < -1 || target > 1 || _threatened[Index(target)] || !LaneSafeNow(lane + dir, heroX)) continue;
                advice.move = dir;
                break;
            }
        if (advice.move != 0) return advice;
    }
    advice.tap = TapTarget(world, advice.tapAt);
    return advice;
}

} // namespace app

namespace app {

bool AutoplayBosses::Act(Autoplay& bot, eng::World& world) {
    const Movement* movement = Movement::Instance;
    const eng::GameObject* hero = movement ? movement->Target() : nullptr;
    if (!hero || (Player::Instance && Player::Instance->_death)) return false;
    // posSide is the sideways offset the hero is heading for, 2 units a lane, so halving it gives
    // the lane order.
    const int lane = static_cast<int>(std::lround(movement->posSide / 2));
    const Advice advice = Look(world, lane, hero->GetTransform().Position().x, movement->IsMoving());
    if (advice.move != 0) {
        bot.Swipe(world, advice.move);
        return true;
    }
    if (advice.tap) {
        bot.TapAt(world, advice.tapAt);
        return true;
    }
    return false;
}

} // namespace app
