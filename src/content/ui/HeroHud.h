#pragma once

namespace eng {
class GameObject;
class Image;
}

namespace content {

// The current hero's ability picture on the ability button, drawn under its cooldown fill.
eng::Image& AbilityIcon(eng::GameObject& button);
// The super ability's picture on its button (only the super ability's hero shows that button).
eng::Image& SuperAbilityIcon(eng::GameObject& button);

} // namespace content
