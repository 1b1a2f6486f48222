#pragma once
#include "platform/core/Registry.h"

class ChunkSpawner;
class RunnerChunk;

// The abilities' way to the road speed: the scene's runner chunk, whose spawner owns the speed.
// The chunk found at the start is a start chunk that the road removes a few seconds into the
// run; its spawner is kept, so the speed stays within reach for the whole run.
struct RoadLink {
    eng::Ref<RunnerChunk> chunk;
    eng::Ref<ChunkSpawner> spawner;

    void Find();
    // Road x2 at an ability's start, x0.5 at its end.
    void Multiply(float factor) const;
    float Speed() const;
};
