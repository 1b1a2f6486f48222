#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "rewards/SeasonalDaily.h"

namespace eng {
class GameObject;
}

// The menu's one event panel. The daily halves live for the whole application while each menu
// brings its own panel, so at every menu start this binds the edition that runs today, if any, to
// this menu's parts and starts its panel; the claim buttons call the live half. Outside both
// windows the panel says when the next event begins. Never both editions at once: Easter wins.
class SeasonalEventView : public eng::Component {
public:
    enum class Edition { None, Easter, NewYear };

    eng::Ref<eng::GameObject> easterGroup;
    eng::Ref<eng::GameObject> newYearGroup;
    eng::Ref<eng::GameObject> noEventGroup;
    SeasonalPanelParts easter;
    SeasonalPanelParts newYear;

    static Edition Running();
    static SeasonalDailyHalf* LiveHalf();
    // Bound to the panel's claim buttons.
    static void Claim();

    void Start() override;
};
