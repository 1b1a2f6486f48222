#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class ChunkSpawner;

// The street's scenery beside the road: a row of equal blocks (its children, each with its
// origin at its near end) that moves with the road exactly as the chunks do, one physics step at a
// time, and sends each block that has passed `tailX` to the far end of the row. The row never
// depends on the chunks, so it stays whole while the road adds and removes them.
class SceneryStrip : public eng::Component {
public:
    eng::Ref<ChunkSpawner> spawner;
    float blockLength = 20;
    // A block whose far end is behind this x (behind the camera) goes round to the front.
    float tailX = -75;

    void FixedUpdate() override;
    // The length of the whole row: every block end to end.
    float Span() const;
};
