#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class LocalizedName;

// The name under the menu hero: the current hero's, in the current language, read again each time
// the main screen shows (a hero chosen in the inventory is named on the way back).
class MenuHeroName : public eng::Component {
public:
    eng::Ref<LocalizedName> _name;
    void OnEnable() override;
};

