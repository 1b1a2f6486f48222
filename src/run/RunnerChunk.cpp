/*
 * Thins out booster pickups when a chunk awakes, then moves the chunk with its spawner until the
 * game ends.
 */
#include "run/RunnerChunk.h"

#include "platform/core/GameObject.h"
#include "platform/services/Random.h"
#include "run/ChunkSpawner.h"
#include "run/GameManager.h"

void RunnerChunk::Awake() {
    // A chunk keeps its booster pickup two times out of three.
    if (eng::GameObject* b = boost.Get(); b && eng::Random::Current()->Range(0, 3) == 0) b->SetActive(false);
}

void RunnerChunk::FixedUpdate() {
    if (GameManager::Instance && GameManager::Instance->GameEnd) return;
    ChunkSpawner* s = spawner.Get();
    if (!s) return;
    eng::Transform& t = GetTransform();
    // movingSpeed is a distance per physics step, not per second, so setting it to 0 on the
    // spawner halts the chunk.
    t.SetPosition(t.Position() + s->moveDirection * s->movingSpeed);
}
