/*
 * Splits the boss's movement in two: Update rewrites nextPosition and changeInterval every frame
 * from the player's side and the boss kind, while the MoveSequence routine copies nextPosition at
 * the start of a glide and reads changeInterval when the glide ends. A choice made mid-glide
 * therefore waits for the next one. LineOrder follows from the stop the boss is standing on.
 */
#include "bosses/PathsManager.h"

#include "bosses/BossTypeManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/services/Random.h"
#include "run/Movement.h"

namespace {

// Bounds the redraw in Update. From a lane centre all five draws repeat the current z with chance
// (1/3)^5, about 1 in 243, and the next frame's Update can choose again.
constexpr int MAX_DRAWS = 5;

} // namespace

void PathsManager::Boss_Shoot() {
    if (eng::Animator* a = animator.Get()) a->SetTrigger("Shoot");
}

// Exact float comparison works because MoveSequence ends each glide by setting the very constant
// that was chosen.
float PathsManager::LaneOrderOf(float z, float fallback) {
    if (z == RIGHT_Z || z == MID_RIGHT_Z) return 1;
    if (z == MID_Z) return 0;
    if (z == LEFT_Z || z == LEFT_MID_Z) return -1;
    return fallback;
}

void PathsManager::Start() {
    if (eng::GameObject* pivot = eng::Find("PlayerPivot")) movement = pivot->GetComponent<Movement>();
    StartRoutine(MoveSequence());
}

// Even odds between the two stops; without a random service it is the first, which Update passes
// as the outer lane's centre.
float PathsManager::DrawZ(float a, float b) const {
    eng::Random* random = eng::Random::Current();
    return random && random->Range(0, 2) == 1 ? b : a;
}

void PathsManager::Update() {
    const BossTypeManager* kind = bossTypeManager.Get();
    changeInterval = kind && kind->bossType == BossType::Laser ? LASER_PAUSE : PAUSE;
    currentPosition = GetTransform().Position();
    if (const Movement* player = movement.Get()) {
        const float side = player->posSide;
        if (side == 2) nextPosition = {X, Y, DrawZ(RIGHT_Z, MID_RIGHT_Z)};
        else if (side == 0) nextPosition = {X, Y, MID_Z};
        else if (side == -2) nextPosition = {X, Y, DrawZ(LEFT_Z, LEFT_MID_Z)};
    }
    // Passing the old value as fallback keeps the last lane order while the boss glides between
    // stops.
    LineOrder = LaneOrderOf(currentPosition.z, LineOrder);
    // Standing where it already is, the boss picks another lane so it never stays put.
    const glm::vec3 gap = nextPosition - currentPosition;
    if (glm::dot(gap, gap) < 1e-10f) {
        eng::Random* random = eng::Random::Current();
        for (int draw = 0; draw < MAX_DRAWS; ++draw) {
            // Without a random service the draws walk through positions in order, so the second
            // one differs from the current z at the latest.
            const int i = random ? random->Range(0, static_cast<int>(positions.size())) : draw % 3;
            nextPosition.z = positions[static_cast<std::size_t>(i)];
            if (nextPosition.z != currentPosition.z) break;
        }
    }
}

eng::Routine PathsManager::MoveSequence() {
    for (;;) {
        eng::Transform& t = GetTransform();
        const glm::vec3 start = t.Position();
        const glm::vec3 target = nextPosition;
        const float duration = glm::distance(start, target) / moveSpeed;
        // A stop 4 units away at speed 100 takes 0.04 s. With the target already reached, duration
        // is 0 and the loop is skipped, so nothing divides by zero.
        for (float elapsed = 0; elapsed < duration; elapsed += eng::Time::DeltaTime()) {
            t.SetPosition(glm::mix(start, target, elapsed / duration));
            co_await eng::NextFrame{};
        }
        t.SetPosition(target);
        co_await eng::WaitForSeconds{changeInterval};
    }
}
