#pragma once
#include <memory>

namespace eng {
class AnimatorController;
}

namespace content {

// State machines of the fight's animated pieces. Aim markers: trigger "Shoot" shows the marker
// ("Shoot" state). Boss models: "Start" (the entry, played on activation), "Idle", "Shoot" and
// "End" by triggers. Banner and reward label: trigger "Start" plays "Show". The lane gunner:
// flag "Spawner", trigger "Shoot".
std::shared_ptr<const eng::AnimatorController> MakeAimController();
std::shared_ptr<const eng::AnimatorController> MakeBossModelController();
std::shared_ptr<const eng::AnimatorController> MakeShowController(float showSeconds);
std::shared_ptr<const eng::AnimatorController> MakeAnglerController();

} // namespace content
