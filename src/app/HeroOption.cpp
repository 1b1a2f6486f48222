/*
 * Bounds a hero index by the catalogue's size, and wraps the store write in a hook to be run later
 * on the services.
 */
#include "app/HeroOption.h"

#include "content/data/Data.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Services.h"

namespace app {

bool CheckHero(int hero, std::string& error) {
    const int count = static_cast<int>(content::Data().heroes.heroes.size());
    if (hero >= 0 && hero < count) return true;
    error = "--hero: no hero " + std::to_string(hero) + "; the heroes are 0 to " + std::to_string(count - 1);
    return false;
}

std::function<void(eng::Services&)> ChooseHero(int hero) {
    // `hero` is captured by value, since the hook outlives this call.
    return [hero](eng::Services& services) {
        if (services.store) services.store->SetInt("CurrentHero", hero);
    };
}

} // namespace app
