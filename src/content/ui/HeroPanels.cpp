/*
 * Assembles the hero screen and the pop-ups and wires their widgets to the controllers that run
 * them. The pop-up builders put the controller on the template's root and its widgets in a window
 * inside. BuildHeroScreen makes the opening button and an inactive screen, filled by the upgrade
 * and description builders; OpenHeroScreen later shows that screen and calls SetHero on the
 * upgrade panel. Controllers get plain pointers to the widgets built with them, while the screen's
 * open, close and back callbacks hold eng::Ref and check it when they run.
 */
#include "content/ui/HeroPanels.h"

#include "content/data/Data.h"
#include "common/ADChipsPopUp.h"
#include "common/AudioController.h"
#include "common/BackClose.h"
#include "common/PopUp.h"
#include "common/UiFlash.h"
#include "content/ui/HeroPictures.h"
#include "content/looks/Shapes.h"
#include "content/ui/Ui.h"
#include "heroes/DescriptionController.h"
#include "heroes/HeroPopUp.h"
#include "heroes/Heroes.h"
#include "heroes/UpgradeController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Lifetime.h"
#include "platform/core/World.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Widgets.h"

namespace content {

namespace {

using C = UiColours;
constexpr glm::vec4 GOLD{1, 0.82f, 0.25f, 1};

// A pop-up template's root: the full screen, dimmed, so presses stay on the pop-up.
eng::GameObject& PopUpRoot(eng::GameObject& root) {
    // Returns the inner window, not the root: callers add their controller and BackClose to the
    // root themselves and parent the visible widgets to the window.
    root.AddComponent<eng::UiRect>().Place({0, 0}, {1080, 1920});
    auto& dim = root.AddComponent<eng::Image>();
    dim.color = C::DIM;
    dim.raycastTarget = true;
    return Panel(root, "Window", {0, 80}, {760, 760}, C::PANEL);
}

// A faint square whose sprite holds a picture name such as "ability_2"; the view added by
// ShowPictures draws that name as shapes. The name is left for the caller or its controller to
// set.
eng::Image& Picture(eng::GameObject& parent, const char* name, glm::vec2 at, float size) {
    eng::GameObject& o = Panel(parent, name, at, {size, size}, {1, 1, 1, 0.08f});
    ShowPictures(o, Data().heroes);
    return *o.GetComponent<eng::Image>();
}

// The press sound ends the button's operation, as on every menu button: added after it.
eng::Button& EndsWithPressSound(eng::Button& button) {
    button.onClick.Add([] {
        if (AudioController::Instance) AudioController::Instance->PlayPressButton();
    });
    return button;
}

} // namespace

// Sized 900 by 300, the same as the HeroUpgrade panel it flashes over. It takes no raycasts, so
// the buy button below can still be pressed during the flash, and its lifetime equals the flash's
// length so that it does not outlast the effect.
void BuildUpgradeFlash(eng::GameObject& root) {
    root.AddComponent<eng::UiRect>().Place({0, 0}, {900, 300});
    auto& image = root.AddComponent<eng::Image>();
    image.color = {1, 0.85f, 0.3f, 0.7f};
    image.raycastTarget = false;
    root.AddComponent<UiFlash>();
    root.AddComponent<eng::Lifetime>().seconds = UiFlash::SECONDS;
}

// One template serves both coin rewards and unlocked accessories. As built it shows the coin and
// the amount; the hero name panel and the two pictures start inactive and are handed to
// ADChipsPopUp through its pointers.
void BuildCoinPopUp(eng::GameObject& root) {
    eng::GameObject& window = PopUpRoot(root);
    auto& popUp = root.AddComponent<ADChipsPopUp>();
    eng::GameObject& coin = Panel(window, "ChipsImage", {0, 140}, {220, 220}, GOLD);
    coin.GetComponent<eng::Image>()->shape = eng::ImageShape::Circle;
    Text(coin, "CoinSign", "$", {0, 0}, {220, 220}, 150, {0.55f, 0.35f, 0.05f, 1});
    popUp.chipsImage = &coin;
    popUp._text = &Text(window, "PopUpText", "+0", {0, -90}, {700, 140}, 96, GOLD);
    eng::GameObject& heroPanel = Panel(window, "HeroPanel", {0, 280}, {600, 90}, {0, 0, 0, 0.3f});
    Text(heroPanel, "HeroName", "", {0, 0}, {600, 90}, 56);
    heroPanel.SetActive(false);
    popUp.heroPanel = &heroPanel;
    eng::GameObject& item = Panel(window, "ItemSprite", {-150, 100}, {200, 200}, {1, 1, 1, 0.1f});
    eng::GameObject& hero = Panel(window, "HeroSprite", {150, 100}, {200, 200}, {1, 1, 1, 0.1f});
    // An unlocked accessory's pop-up shows its picture beside its hero's.
    ShowPictures(item, Data().heroes);
    ShowPictures(hero, Data().heroes);
    item.SetActive(false);
    hero.SetActive(false);
    popUp.ItemSprite = item.GetComponent<eng::Image>();
    popUp.heroSprite = hero.GetComponent<eng::Image>();
    eng::Button& ok = Localized(MakeButton(window, "PopUpClose", "OK", {0, -290}, {360, 130}, C::GREEN), "heroes_ok");
    ok.onClick.Add(&popUp, &ADChipsPopUp::Close);
    // BackClose is given the OK button itself, so closing stays wired in one place.
    root.AddComponent<BackClose>().button = &ok;
}

// The picture and the name start empty, and HeroPopUp gets pointers to both so that the granted
// hero can be filled in. Closing is wired as in the coin pop-up.
void BuildHeroPopUp(eng::GameObject& root) {
    eng::GameObject& window = PopUpRoot(root);
    auto& popUp = root.AddComponent<HeroPopUp>();
    Localized(Text(window, "HeroPopUpTitle", "New hero!", {0, 300}, {700, 110}, 76, GOLD), "heroes_new_hero");
    popUp._image = &Picture(window, "HeroPicture", {0, 60}, 320);
    popUp._textName = &Text(window, "HeroPopUpName", "", {0, -160}, {700, 100}, 64);
    eng::Button& ok = Localized(MakeButton(window, "HeroPopUpClose", "OK", {0, -290}, {360, 130}, C::GREEN), "heroes_ok");
    ok.onClick.Add(&popUp, &HeroPopUp::Close);
    root.AddComponent<BackClose>().button = &ok;
}

// The controller sits on a transparent full-screen group that holds the two info buttons and the
// window, so all three move and hide together with the hero screen.
DescriptionController& BuildHeroDescription(eng::GameObject& parent) {
    const HeroCatalogue& data = Data().heroes;
    eng::GameObject& group = Panel(parent, "HeroDescription", {0, 0}, {1080, 1920}, {0, 0, 0, 0});
    auto& d = group.AddComponent<DescriptionController>();
    // The three lists are emptied and refilled in catalogue order, so one hero index picks the
    // matching icon, English text and Russian text. Anything left in them beforehand would shift
    // that match.
    d.abilitySprite.clear();
    d.englishDescriptionArray.clear();
    d.russianDescriptionArray.clear();
    for (std::size_t i = 0; i < data.heroes.size(); ++i) {
        d.abilitySprite.push_back(AbilityPicture(static_cast<int>(i)));
        d.englishDescriptionArray.push_back(data.heroes[i].description);
        d.russianDescriptionArray.push_back(data.heroes[i].russianDescription);
    }
    d.enSpeakeranTitanSuperAbilityDescription = data.superDescription;
    d.ruSpeakeranTitanSuperAbilityDescription = data.russianSuperDescription;
    d.speakeranTitanSuperAbilityIcon = "super_" + std::to_string(data.superAbilityHero);

    eng::Button& ability = MakeButton(group, "AbilityInfoButton", "", {-110, -40}, {170, 170}, C::BLUE);
    d.buttonIcon = &Picture(ability.GetGameObject(), "AbilityInfoIcon", {0, 0}, 120);
    ability.onClick.Add(&d, &DescriptionController::OpenDesctiption);
    EndsWithPressSound(ability);
    d.abilityDescriptionButton = &ability.GetGameObject();
    eng::Button& super = MakeButton(group, "SuperAbilityInfoButton", "", {110, -40}, {170, 170}, {0.75f, 0.3f, 0.85f, 1});
    d.superButtonIcon = &Picture(super.GetGameObject(), "SuperAbilityInfoIcon", {0, 0}, 120);
    // The super ability belongs to a single hero, so its icon is set once here, while the ordinary
    // ability's icon depends on the hero shown.
    d.superButtonIcon->sprite = d.speakeranTitanSuperAbilityIcon;
    super.onClick.Add(&d, &DescriptionController::OpenSuperAbilityDesctiption);
    EndsWithPressSound(super);
    d.superAilityDescriptionButton = &super.GetGameObject();

    eng::GameObject& window = Panel(group, "AbilityDescription", {0, 430}, {900, 480}, C::PANEL);
    window.GetComponent<eng::Image>()->raycastTarget = true;
    // Across the window the picture spans x -410 to -190, the text -155 to 305 and the close
    // button 335 to 425, so the gaps are 35 and 30 units. Check these when moving or widening one
    // of them.
    d.descriptionIcon = &Picture(window, "AbilityDescriptionIcon", {-300, 80}, 220);
    // Clear of the picture on its left and the close button in the top right corner.
    d.descriptionText = &Text(window, "AbilityDescriptionText", "", {75, 40}, {460, 340}, 38);
    eng::Button& closeWindow = MakeButton(window, "AbilityDescriptionClose", "X", {380, 190}, {90, 90}, C::GREY);
    closeWindow.onClick.Add(&d, &DescriptionController::CloseDescription);
    EndsWithPressSound(closeWindow);
    // The window is hidden by a zero scale and not by SetActive, so it stays active while closed.
    // Whether it is open is told by the controller's isWindowOpen, which the screen's back and
    // close callbacks read.
    window.GetTransform().SetLocalScale(glm::vec3(0));
    d.descriptionWindow = &window;
    return d;
}

// The controller keeps the address of `upgradeFlash`, not a copy, so the prefab must outlive the
// panel.
UpgradeController& BuildHeroUpgrade(eng::GameObject& parent, const eng::Prefab& upgradeFlash) {
    eng::GameObject& panel = Panel(parent, "HeroUpgrade", {0, -340}, {900, 300}, C::PANEL);
    auto& u = panel.AddComponent<UpgradeController>();
    u.heroName = &Text(panel, "UpgradeHeroName", "", {-150, 95}, {560, 80}, 52, GOLD);
    u.levelText = &Text(panel, "UpgradeLevel", "1 level", {280, 95}, {280, 80}, 44);
    eng::GameObject& bar = Panel(panel, "UpgradeXp", {-150, -10}, {560, 50}, {0, 0, 0, 0.4f});
    auto& slider = bar.AddComponent<eng::Slider>();
    // The slider serves as an experience bar, so the player must not be able to drag it.
    slider.interactable = false;
    u.slider = &slider;
    u.xpText = &Text(panel, "UpgradeXpText", "0 / 0", {-150, -80}, {560, 60}, 36);
    eng::Button& buy = MakeButton(panel, "UpgradeBuyButton", "", {280, -45}, {260, 120}, C::GREEN);
    u.priceText = &Text(buy.GetGameObject(), "UpgradePrice", "300", {20, 0}, {200, 100}, 52);
    Text(buy.GetGameObject(), "UpgradeCoin", "$", {-85, 0}, {60, 100}, 52, GOLD);
    buy.onClick.Add(&u, &UpgradeController::BuyUpgrade);
    EndsWithPressSound(buy);
    // The controller gets the button's image, not the button, because what it changes is the
    // colour: entry 0 of _colorButtonBuy is grey and entry 1 is green.
    u.buyButton = buy.GetGameObject().GetComponent<eng::Image>();
    u._colorButtonBuy = {C::GREY, C::GREEN};
    u._buyEffect = &upgradeFlash;
    return u;
}

// Does nothing without a screen and skips a missing upgrade panel, so partly filled parts are
// accepted. The screen is activated before PopUp::Open is called on it, and SetHero runs on every
// opening so the panel follows the current hero.
void OpenHeroScreen(const HeroScreenParts& parts) {
    if (!parts.screen) return;
    parts.screen->SetActive(true);
    PopUp::Open(*parts.screen);
    if (parts.upgrade) parts.upgrade->SetHero();
}

// The opening button and the screen can have different parents, so the screen need not be placed
// among the menu's buttons. The returned pointers are plain ones and do not keep the objects
// alive.
HeroScreenParts BuildHeroScreen(eng::GameObject& buttonParent, eng::GameObject& screenParent, const eng::Prefab& upgradeFlash) {
    eng::Button& open = Localized(MakeButton(buttonParent, "HeroButton", "Hero", {-330, -760}, {300, 130}, C::BLUE), "heroes_hero");
    eng::GameObject& screen = Panel(screenParent, "HeroScreen", {0, 0}, {1080, 1920}, {0.07f, 0.08f, 0.14f, 0.96f});
    // Stops presses from reaching the menu behind the screen.
    screen.GetComponent<eng::Image>()->raycastTarget = true;
    HeroScreenParts parts;
    parts.screen = &screen;
    parts.upgrade = &BuildHeroUpgrade(screen, upgradeFlash);
    parts.description = &BuildHeroDescription(screen);
    eng::Button& close = Localized(MakeButton(screen, "HeroScreenClose", "Back", {0, -640}, {360, 130}, C::GREY), "heroes_back");
    // Back closes the ability description first when it is open, then the screen.
    BackClose& back = screen.AddComponent<BackClose>();
    back.steps = true;
    const eng::Ref<eng::Button> closeButton(&close);
    const eng::Ref<DescriptionController> description(parts.description);
    // Closing the description directly bypasses its close button, so the press sound is played
    // here by hand. The other branch clicks the real Back button, whose own listeners hide the
    // screen and play the sound.
    back.onBack = [closeButton, description] {
        if (DescriptionController* d = description.Get(); d && d->isWindowOpen) {
            d->CloseDescription();
            if (AudioController::Instance) AudioController::Instance->PlayPressButton();
        } else if (eng::Button* b = closeButton.Get()) {
            b->Click();
        }
    };
    screen.SetActive(false);
    const eng::Ref<eng::GameObject> shown(&screen);
    const eng::Ref<UpgradeController> panel(parts.upgrade);
    // The parts are rebuilt from the references at each press, so a destroyed screen becomes null
    // and OpenHeroScreen returns at once. The description is left out because opening does not use
    // it.
    open.onClick.Add([shown, panel] {
        HeroScreenParts p;
        p.screen = shown.Get();
        p.upgrade = panel.Get();
        OpenHeroScreen(p);
    });
    EndsWithPressSound(open);
    // Leaving closes the description too, so the screen opens again without it.
    close.onClick.Add([shown, description] {
        if (DescriptionController* d = description.Get(); d && d->isWindowOpen) d->CloseDescription();
        if (eng::GameObject* s = shown.Get()) s->SetActive(false);
    });
    EndsWithPressSound(close);
    return parts;
}

} // namespace content
