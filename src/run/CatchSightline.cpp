#include "run/CatchSightline.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderers.h"
#include "platform/render/ScreenRay.h"

eng::GameObject* CatchSightline::RoadItemOf(eng::GameObject& hit) {
    for (eng::Transform* t = &hit.GetTransform(); t; t = t->Parent()) {
        eng::GameObject& o = t->GetGameObject();
        if (o.CompareTag("Chunk")) return nullptr;
        if (o.CompareTag("Obstacles") || o.CompareTag("CarObstacle") || o.CompareTag("Ramp") || o.CompareTag("Coin")) return &o;
    }
    return nullptr;
}

// Puts away the road items on the line from the eye to `point`, at most `budget` of them.
int CatchSightline::ClearLine(glm::vec3 eye, glm::vec3 point, int budget) {
    const float length = glm::distance(eye, point);
    if (length < 1e-3f) return 0;
    const glm::vec3 direction = (point - eye) / length;
    int cleared = 0;
    // Each cast goes on from just past what it met, so a volume it starts inside is passed over.
    float travelled = 0;
    for (int step = 0; step < MAX_CLEARED && cleared < budget; ++step) {
        eng::RaycastHit hit;
        if (!eng::Physics::Raycast(eye + direction * travelled, direction, hit, length - travelled)) break;
        travelled += hit.distance + 0.01f;
        if (eng::GameObject* item = RoadItemOf(hit.collider->GetGameObject())) {
            item->SetActive(false);
            ++cleared;
        }
    }
    return cleared;
}

void CatchSightline::OnEnable() {
    const eng::VirtualCamera* cam = camera.Get();
    const eng::GameObject* hero = cam ? cam->follow.Get() : nullptr;
    if (!hero) return;
    const glm::vec3 eye = eng::DesiredView(*cam).eye;
    const glm::vec3 feet = hero->GetTransform().Position();
    // Across the line of sight, level with the road: the figures' sides.
    glm::vec3 across = glm::cross(feet - eye, glm::vec3(0, 1, 0));
    across = glm::length(across) > 1e-4f ? glm::normalize(across) : glm::vec3(0, 0, 1);
    eng::Physics::SyncTransforms();
    int cleared = 0;
    for (const float behind : BEHIND)
        for (const float height : HEIGHTS)
            for (const float side : SIDES)
                cleared += ClearLine(eye, feet + glm::vec3(-behind, height, 0) + across * side, MAX_CLEARED - cleared);
}

