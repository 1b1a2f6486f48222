#pragma once

#include "platform/core/Component.h"

// A flash over a panel: the object swells and its image fades out in half a second (a bought
// level's flash over the upgrade panel).
class UiFlash : public eng::Component {
public:
    static constexpr float SECONDS = 0.5f;
    void Start() override;
};
