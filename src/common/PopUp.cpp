#include "common/PopUp.h"

#include "common/DelayTimer.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tweens/Tween.h"

namespace PopUp {

namespace {
constexpr float SECONDS = 0.2f;
}

void Open(eng::GameObject& popUp) {
    popUp.GetTransform().SetLocalScale(glm::vec3(0));
    eng::Tweens::Scale(popUp.GetTransform(), 1.0f, SECONDS);
}

void CloseAndDestroy(eng::GameObject& popUp) {
    eng::Tweens::Scale(popUp.GetTransform(), 0.0f, SECONDS);
    DelayTimer::RunWithDelay([target = eng::Ref<eng::GameObject>(&popUp)] {
        if (eng::GameObject* o = target.Get()) eng::Destroy(*o);
    }, SECONDS);
}

} // namespace PopUp
