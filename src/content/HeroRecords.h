#pragma once

namespace eng {
class GameObject;
}

namespace content {

class Library;

// The hero and toilet catalogues on the managers' object, their records made from
// data/heroes.json with the templates and pictures each one names.
void FillHeroCatalogues(eng::GameObject& managers, const Library& library);

} // namespace content
