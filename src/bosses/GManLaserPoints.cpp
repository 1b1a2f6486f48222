/*
 * Turns the attacked lanes into a left and a right aim point and steps both aims onto them. The
 * lane points are found through Instance, set in Start. Begin must have returned true before Step
 * is called, and the caller repeats Step until Done.
 */
#include "bosses/GManLaserPoints.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <algorithm>

void GManLaserPoints::Start() { Instance = this; }

void GManLaserPoints::OnDestroy() {
    // Only the current holder clears the pointer, so one destroyed late leaves its successor in
    // place.
    if (Instance == this) Instance = nullptr;
}

namespace {

glm::vec3 PositionOf(const eng::Ref<eng::GameObject>& point) {
    const eng::GameObject* o = point.Get();
    return o ? o->GetTransform().Position() : glm::vec3(0);
}

} // namespace

// One lane: both sides on it. Two lanes: the left side on the left one, the right on the other.
bool GManLaserPoints::SweepTargets(bool l, bool m, bool r, glm::vec3& leftTarget, glm::vec3& rightTarget) const {
    // An unset point counts as the world origin. No lane and all three lanes both end in false,
    // with the targets left as they were.
    const glm::vec3 L = PositionOf(left), M = PositionOf(mid), R = PositionOf(right);
    if (!l && m && !r) leftTarget = rightTarget = M;
    else if (l && !m && !r) leftTarget = rightTarget = L;
    else if (!l && !m && r) leftTarget = rightTarget = R;
    else if (l && m && !r) leftTarget = L, rightTarget = M;
    else if (!l && m && r) leftTarget = M, rightTarget = R;
    else if (l && !m && r) leftTarget = L, rightTarget = R;
    else return false;
    return true;
}

bool LaneSweep::Begin(bool l, bool m, bool r, glm::vec3 offsetBy) {
    if (!GManLaserPoints::Instance || !GManLaserPoints::Instance->SweepTargets(l, m, r, leftTarget, rightTarget)) return false;
    offset = offsetBy;
    leftNow = leftTarget - offset;
    rightNow = rightTarget - offset;
    progress = 0;
    return true;
}

void LaneSweep::Step() {
    progress += STEP;
    const float d = std::clamp(progress, 0.0f, 1.0f);
    // The first step closes 3% of the gap, the second 6% of what remains. At step 34 progress is
    // 1.02, clamped to 1, so the rest is covered without overshoot.
    leftNow += (leftTarget + offset - leftNow) * d;
    rightNow += (rightTarget + offset - rightNow) * d;
}
