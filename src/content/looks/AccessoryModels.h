#pragma once

namespace eng {
class GameObject;
}

namespace content {

struct AccessoryData;
struct HeroLook;
struct HeroRig;

// An accessory's model of primitives, hung on the figure where it is worn (the head, the neck,
// the chest or the back), with the AccesoryProp that shows it while it is worn.
eng::GameObject& BuildAccessoryModel(const HeroRig& rig, const HeroLook& look, const AccessoryData& accessory);

// Every accessory of hero `heroIndex`, in ID order, on the figure. `character` (the menu model)
// also gets the AccesoryCharacter that names the first two as the holders' props.
void WearAccessories(eng::GameObject& root, const HeroRig& rig, const HeroLook& look, int heroIndex, bool character);

} // namespace content
