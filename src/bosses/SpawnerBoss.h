#pragma once
#include "platform/core/Component.h"

// The spawner boss's count of heads, which decides which heads can be tapped: every third head
// while fewer than ZubboHeadsMinCount tappable ones have come, and any head with chance 1/3.
class SpawnerBoss : public eng::Component {
public:
    static inline SpawnerBoss* Instance = nullptr;

    int ZubboHeads = 0;
    int ZubboHeadsClickable = 0;
    int ZubboHeadsMinCount = 6;

    // Counts a new head in; true when it can be tapped. `draw` is a uniform draw from {0, 1, 2}.
    bool NextHeadClickable(int draw);

    void Start() override;
    void OnDestroy() override;
};
