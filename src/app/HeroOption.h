#pragma once
#include <functional>
#include <string>

namespace eng {
struct Services;
}

namespace app {

// `--hero N`: the session runs with hero N of the catalogue, stored as the current hero before the
// world starts, as choosing it in the menu would. False with a message when the catalogue has no
// such hero (the data must be loaded).
bool CheckHero(int hero, std::string& error);
std::function<void(eng::Services&)> ChooseHero(int hero);

} // namespace app
