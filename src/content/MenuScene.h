#pragma once
#include "platform/core/Component.h"

namespace content {

// The placeholder menu's Play button: covers the screen with the transition and loads "Game".
class MenuPlay : public eng::Component {
public:
    void Play();
    bool Loading() const { return _loading; }

private:
    eng::Routine PlayRoutine();
    bool _loading = false;
};

} // namespace content
