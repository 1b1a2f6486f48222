#pragma once
#include "platform/core/Component.h"

namespace eng {

// Ends a one-shot object (an effect) once it has played: destroys it, or only hides it so that
// whoever spawned it can play the same copy again without spawning another.
class Lifetime : public Component {
public:
    float seconds = 1;
    bool hideOnly = false;
    void OnEnable() override;
    void Update() override;

private:
    double _endsAt = 0;
};

} // namespace eng
