/*
 * Turns a press into a tap on a spawner's head. Update drops presses the interface has captured,
 * TapAt checks that taps are allowed and casts the ray, and the head's OnTap has the last word on
 * whether it counts.
 */
#include "bosses/HeadTaps.h"

#include "bosses/SummonBullet.h"
#include "common/TransitionHandler.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/ScreenRay.h"

bool HeadTaps::TapsAllowed() {
    if (eng::Time::TimeScale() <= 0) return false;
    if (TransitionHandler::Instance)
        if (const eng::GameObject* overlay = TransitionHandler::Instance->Overlay(); overlay && overlay->ActiveInHierarchy())
            return false;
    return true;
}

bool HeadTaps::TapAt(glm::vec2 pixel) {
    if (!TapsAllowed()) return false;
    eng::RaycastHit hit;
    if (!eng::PointerRaycast(pixel, hit, 1u << HEAD_LAYER)) return false;
    // The collider hit may sit on a child of the head, so the search goes up the parents.
    SummonBullet* head = hit.collider->GetGameObject().GetComponentInParent<SummonBullet>();
    return head && head->OnTap();
}

void HeadTaps::Update() {
    const eng::Input& input = eng::Input::Current();
    if (input.GetMouseButtonDown(0) && !input.PointerCapturedByUi()) TapAt(input.MousePosition());
}
