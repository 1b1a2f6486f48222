#pragma once

namespace eng {
class GameObject;
class Image;
}

namespace content {

// The current hero's ability picture on the ability button, drawn under its cooldown fill.
eng::Image& AbilityIcon(eng::GameObject& button);

} // namespace content
