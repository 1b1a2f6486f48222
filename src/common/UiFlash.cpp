/*
 * Runs two tweens side by side from Start, one on the object's scale, one on its image's alpha.
 */
#include "common/UiFlash.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/ui/Widgets.h"

void UiFlash::Start() {
    eng::Transform& t = GetTransform();
    t.SetLocalScale(glm::vec3(0.9f));
    eng::Tweens::Scale(t, 1.15f, SECONDS);
    const eng::Ref<eng::Image> image = GetGameObject().GetComponent<eng::Image>();
    const glm::vec4 from = image ? image->color : glm::vec4(1);
    // Only alpha moves: the end colour repeats the starting rgb, so the tint holds.
    eng::Tweens::Color(from, glm::vec4(glm::vec3(from), 0), SECONDS, [image](glm::vec4 c) {
        if (eng::Image* i = image.Get()) i->color = c;
    }).SetLink(GetGameObject());
}
