#pragma once
#include <string>

#include <glm/glm.hpp>

#include "common/PictureView.h"

namespace eng {
class GameObject;
}

namespace content {

struct HeroCatalogue;

// Adds a PictureView drawing the game's pictures (heroes, abilities, toilets, cases, accessories,
// rarities, supers, the cards' frames) in the catalogue's colours to an image object; the picture
// fills the square of its rect.
PictureView& ShowPictures(eng::GameObject& image, const HeroCatalogue& catalogue);

// Picture names (the Image's sprite) the view draws: the cards, the pop-ups and the ability
// buttons show these.
std::string HeroPicture(int index);
std::string ToiletPicture(int index);
std::string RarityPicture(int rarity);
std::string AbilityPicture(int heroIndex);

// The colour a rarity is shown in (Common grey, Rare blue, Epic purple, Legendary gold, Special pink).
glm::vec4 RarityColour(int rarity);

} // namespace content
