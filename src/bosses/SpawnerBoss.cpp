/*
 * Decides head by head from two running counts, so it must be called exactly once per new head.
 */
#include "bosses/SpawnerBoss.h"

void SpawnerBoss::Start() { Instance = this; }

void SpawnerBoss::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

bool SpawnerBoss::NextHeadClickable(int draw) {
    // The count is tested before it goes up, so with draw 1 throughout heads 0, 3, 6, 9, 12 and 15
    // are tappable.
    const bool plain = draw != 0 && (ZubboHeads % 3 != 0 || ZubboHeadsClickable >= ZubboHeadsMinCount);
    if (!plain) ++ZubboHeadsClickable;
    ++ZubboHeads;
    return !plain;
}
