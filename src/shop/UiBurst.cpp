/*
 * Sends the children out at evenly spaced angles while they shrink to nothing over the same time.
 */
#include "shop/UiBurst.h"

#include <cmath>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tweens/Tween.h"

void UiBurst::Start() {
    const auto& children = GetTransform().Children();
    const float n = static_cast<float>(children.size());
    float i = 0;
    for (eng::Transform* child : children) {
        const float angle = 6.2831853f * i / std::max(n, 1.0f);
        // Varies the reach from 0.7 of distance up to just under all of it: child 1 gets 0.7 + 0.3
        // * 0.618, about 0.885, or 195 of 220.
        const float reach = distance * (0.7f + 0.3f * std::fmod(i * 0.618f, 1.0f));
        eng::Tweens::LocalMove(*child, glm::vec3(std::cos(angle) * reach, std::sin(angle) * reach, 0), SECONDS);
        eng::Tweens::Scale(*child, 0.0f, SECONDS);
        i += 1;
    }
}
