/*
 * Adds a picture image to an ability button; the super ability's icon is the plain one made
 * smaller and given a fixed picture name.
 */
#include "content/ui/HeroHud.h"

#include <string>

#include "content/data/Data.h"
#include "content/ui/HeroPictures.h"
#include "content/ui/Ui.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace content {

eng::Image& AbilityIcon(eng::GameObject& button) {
    eng::GameObject& icon = Panel(button, "AbilityIcon", {0, 0}, {170, 170}, {1, 1, 1, 0});
    ShowPictures(icon, Data().heroes);
    return *icon.GetComponent<eng::Image>();
}

eng::Image& SuperAbilityIcon(eng::GameObject& button) {
    eng::Image& icon = AbilityIcon(button);
    icon.GetGameObject().GetComponent<eng::UiRect>()->sizeDelta = glm::vec2(150);
    // A superAbilityHero of 3 gives "super_3", which DrawPicture splits back into kind and index.
    icon.sprite = "super_" + std::to_string(Data().heroes.superAbilityHero);
    return icon;
}

} // namespace content
