/*
 * Opens and closes windows by tweening their scale, with a delayed action of the same length doing
 * the hiding or destroying afterwards.
 */
#include "common/PopUp.h"

#include <glm/glm.hpp>

#include "common/DelayTimer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/tweens/Tween.h"

namespace PopUp {

void ScaleIn(eng::Transform& window) {
    window.SetLocalScale(glm::vec3(0));
    eng::Tweens::Scale(window, 1.0f, DURATION);
}

void ScaleOut(eng::Transform& window, eng::Action afterClose) {
    eng::Tweens::Scale(window, 0.0f, DURATION);
    // Nothing ties this to the tween but the shared DURATION. With an empty action the window
    // stays active at zero scale.
    if (afterClose) DelayTimer::RunWithDelay(std::move(afterClose), DURATION);
}

void ScaleOutAndHide(eng::Transform& window, eng::GameObject& object) {
    // The action holds a handle, not the reference, because the object may be destroyed before the
    // delay ends.
    ScaleOut(window, [target = eng::Ref<eng::GameObject>(&object)] {
        if (eng::GameObject* o = target.Get()) o->SetActive(false);
    });
}

void ScaleOutAndDestroy(eng::Transform& window, eng::GameObject& object) {
    ScaleOut(window, [target = eng::Ref<eng::GameObject>(&object)] {
        if (eng::GameObject* o = target.Get()) eng::Destroy(*o);
    });
}

void Open(eng::GameObject& popUp) { ScaleIn(popUp.GetTransform()); }

void CloseAndDestroy(eng::GameObject& popUp) { ScaleOutAndDestroy(popUp.GetTransform(), popUp); }

} // namespace PopUp
