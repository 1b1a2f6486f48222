#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace eng {
class GameObject;
}

namespace content {

struct Hud;

// Moves a hint's finger along its swipe again and again, and makes a text breathe, in real time.
class HintMotion : public eng::Component {
public:
    glm::vec2 travel{0}; // canvas units the finger covers in one swipe
    float period = 1.1f;
    float pulse = 0;     // scale swing of a breathing text
    void Update() override;
};

// The run's first-minute pieces on the HUD canvas: "Tap to start", the three swipe hints
// (RunHints), and on the end window the best score with "New record!" (BestScore).
void BuildFirstRunHud(eng::GameObject& canvas, const Hud& hud);
// The menu's best-score line in its free slot: "MenuBestScore", the caption keyed "best_score"
// and the number "MenuBestScoreText" (BestScoreText).
void BuildMenuBestScore(eng::GameObject& slot);

} // namespace content
