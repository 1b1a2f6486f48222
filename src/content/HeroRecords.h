#pragma once
#include <string>

namespace eng {
class GameObject;
}

namespace content {

class Library;

// The hero and toilet catalogues on the managers' object, their records made from
// data/heroes.json with the templates and pictures each one names.
void FillHeroCatalogues(eng::GameObject& managers, const Library& library);

// Picture names: the cards, the pop-ups and the ability buttons show these.
std::string HeroPicture(int index);
std::string ToiletPicture(int index);
std::string RarityPicture(int rarity);
std::string AbilityPicture(int heroIndex);

} // namespace content
