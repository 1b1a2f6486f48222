#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace eng {
class GameObject;
}

namespace content {

struct Hud;

// The run's first-minute pieces on the HUD canvas: "Tap to start", the three swipe hints
// (RunHints), and on the end window the best score with "New record!" (BestScore).
void BuildFirstRunHud(eng::GameObject& canvas, const Hud& hud);
// The menu's best-score line in its free slot: "MenuBestScore", the caption keyed "best_score"
// and the number "MenuBestScoreText" (BestScoreText).
void BuildMenuBestScore(eng::GameObject& slot);

} // namespace content
