/*
 * Finds the spawner that holds the road speed, through the runner chunk or else directly, and
 * scales or reads that speed.
 */
#include "heroes/RoadLink.h"

#include "platform/core/World.h"
#include "run/ChunkSpawner.h"
#include "run/RunnerChunk.h"

void RoadLink::Find() {
    chunk = eng::FindObjectOfType<RunnerChunk>();
    if (RunnerChunk* c = chunk.Get()) spawner = c->spawner;
    if (!spawner) spawner = eng::FindObjectOfType<ChunkSpawner>();
}

void RoadLink::Multiply(float factor) const {
    ChunkSpawner* s = spawner.Get();
    if (!s)
        if (RunnerChunk* c = chunk.Get()) s = c->spawner.Get();
    // Scaling keeps changes made in between: 10 doubles to 20, grows to 24, then halves to 12.
    if (s) s->movingSpeed *= factor;
}

float RoadLink::Speed() const {
    const ChunkSpawner* s = spawner.Get();
    return s ? s->movingSpeed : 0.0f;
}
