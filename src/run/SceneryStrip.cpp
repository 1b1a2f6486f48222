/*
 * Moves the child blocks with the road and wraps those behind tailX to the front.
 */
#include "run/SceneryStrip.h"

#include "platform/core/GameObject.h"
#include "run/ChunkSpawner.h"
#include "run/GameManager.h"

float SceneryStrip::Span() const { return blockLength * static_cast<float>(GetTransform().ChildCount()); }

void SceneryStrip::FixedUpdate() {
    // The same step and the same stop as a chunk's (RunnerChunk::FixedUpdate).
    if (GameManager::Instance && GameManager::Instance->GameEnd) return;
    const ChunkSpawner* s = spawner.Get();
    // A length of zero or less would give a span that never lets the wrapping loop finish.
    if (!s || blockLength <= 0) return;
    const glm::vec3 step = s->moveDirection * s->movingSpeed;
    // With five blocks of 20 the span is 100, so a block at -95.5 wraps to 4.5.
    const float span = Span();
    for (eng::Transform* block : GetTransform().Children()) {
        glm::vec3 p = block->Position() + step;
        while (p.x + blockLength < tailX) p.x += span;
        block->SetPosition(p);
    }
}
