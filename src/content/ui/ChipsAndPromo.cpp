/*
 * Builds two parts of the menu: the list of coin packages earned by watching videos, and the promo
 * code window with the button that opens it. The list is laid out once from the shop data, and
 * each row's progress label is handed to ADChips, which the row's button calls with the package
 * number. The promo window is a template whose inner parts are wired by its builder. The canvas,
 * the accessories manager and the coin pop-up belong to the scene, so the opening button sets them
 * after Instantiate.
 */
#include "content/ui/ChipsAndPromo.h"

#include <string>

#include "common/BackClose.h"
#include "content/data/Data.h"
#include "content/ui/MenuLayout.h"
#include "content/ui/Ui.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/World.h"
#include "platform/services/Localization.h"
#include "platform/ui/Widgets.h"
#include "shell/LocalizedName.h"
#include "shop/ADChips.h"
#include "shop/AccessoriesManager.h"
#include "shop/PromocodeHandler.h"

namespace content {

namespace {

using C = UiColours;
constexpr glm::vec4 ROW{1, 1, 1, 0.06f};

// The dim image spans the full 1080 by 1920 layout and is a raycast target, so taps beside the
// panel land on it and not on the menu below.
void BuildPromoWindow(eng::GameObject& root) {
    root.AddComponent<eng::UiRect>().Place({0, 0}, {1080, 1920});
    auto& dim = root.AddComponent<eng::Image>();
    dim.color = C::DIM;
    dim.raycastTarget = true;
    eng::GameObject& window = Panel(root, "PromoPanel", {0, 200}, {900, 640}, C::PANEL);
    window.GetComponent<eng::Image>()->raycastTarget = true;
    Localized(Text(window, "PromoTitle", "Promo code", {0, 250}, {800, 100}, 70, C::GOLD), "shop.promo_title");
    // Both promo components sit on the root, because the opening button looks them up with
    // GetComponent on the window it has just made. On the inner panel they would not be found
    // there, and the window would open without its hint and its reward wiring.
    auto& canvasHandler = root.AddComponent<PromocodeCanvasHandler>();
    canvasHandler._description = &Text(window, "PromoDescription", "", {0, 145}, {820, 90}, 40);
    eng::GameObject& fieldObject = Panel(window, "PromoField", {0, 20}, {740, 120}, {0.95f, 0.95f, 0.97f, 1});
    fieldObject.GetComponent<eng::Image>()->raycastTarget = true;
    auto& field = fieldObject.AddComponent<eng::InputField>();
    field.characterLimit = 24;
    field.fontSize = 56;
    field.placeholder = "CODE";
    auto& handler = root.AddComponent<PromocodeHandler>();
    handler._inputField = &field;
    handler._promocodes = Data().shop.promocodes;
    Localized(MakeButton(window, "PromoOk", "OK", {-170, -200}, {300, 120}, C::GREEN), "heroes_ok").onClick.Add(&handler, &PromocodeHandler::CheckPromo);
    eng::Button& close = Localized(MakeButton(window, "PromoClose", "Close", {170, -200}, {300, 120}, C::GREY), "boosters.close");
    close.onClick.Add(&canvasHandler, &PromocodeCanvasHandler::Close);
    // Back is bound to the Close button itself, so both ways out of the window go through the same
    // handler.
    root.AddComponent<BackClose>().button = &close;
}

// Makes one package's row, centred at `y` in the parent, with offsets inside it counted from the
// row's own centre. The returned progress label is still empty, and the caller decides which
// ADChips field it belongs to.
eng::Label& PackageRow(eng::GameObject& parent, const ChipsPackageData& package, float y, ADChips& chips) {
    eng::GameObject& row = Panel(parent, "ChipsPackage" + std::to_string(package.package), {0, y}, {820, 150}, ROW);
    eng::Label& name = Text(row, "ChipsName", package.Name, {-170, 30}, {440, 60}, 42, C::GOLD);
    name.align = eng::TextAlign::Left;
    auto& localized = name.GetGameObject().AddComponent<LocalizedName>();
    localized._text = &name;
    // Room for the names now, with the menu, so the panel's first showing takes no heap.
    for (std::string* s : {&localized.Name, &localized.RussianName, &name.text}) s->reserve(LocalizedName::NAME_ROOM);
    localized.Name = package.Name;
    localized.RussianName = package.RussianName;
    eng::Label& coins = Text(row, "ChipsCoins", "$ " + std::to_string(package.coins), {-170, -30}, {440, 60}, 40);
    coins.align = eng::TextAlign::Left;
    eng::Label& progress = Text(row, "ChipsProgress", "", {90, -30}, {140, 60}, 38, {0.85f, 0.88f, 0.95f, 1});
    eng::Button& watch = MakeButton(row, "ChipsWatch" + std::to_string(package.package), "", {300, 0}, {200, 110}, C::GREEN);
    // A play sign and the videos the package takes.
    watch.GetGameObject().GetComponentInChildren<eng::Label>(true)->text = "\xE2\x96\xB6 " + std::to_string(package.videos);
    // The callback outlives this call, so it keeps the number by value and not the reference to
    // the package.
    const int number = package.package;
    watch.onClick.Add([ref = eng::Ref<ADChips>(&chips), number] {
        if (ADChips* c = ref.Get()) c->GetChips(number);
    });
    return progress;
}

} // namespace

// The template is made on the first call and the same object is returned from then on, so callers
// may keep the reference.
const eng::Prefab& PromoWindow() {
    static const eng::Prefab prefab{"PromoWindow", BuildPromoWindow};
    return prefab;
}

void BuildChipsPanel(const MenuPanel& panel, eng::GameObject& canvas, const eng::Prefab& adWindow, const eng::Prefab& coinPopUp) {
    eng::GameObject& content = *panel.content;
    auto& chips = content.AddComponent<ADChips>();
    chips._canvas = &canvas;
    chips._showAdWindow = &adWindow;
    chips._popUp = &coinPopUp;
    // The component's own list is emptied first, so it ends up with just the packages from the
    // data.
    chips._packages.clear();
    const std::vector<ChipsPackageData>& packages = Data().shop.packages;
    for (const ChipsPackageData& p : packages) chips._packages.push_back({p.package, p.videos, p.coins});
    // Rows are 150 tall and 170 apart, which leaves gaps of 20. With a content height of 700 the
    // first centre is 350 - 85 = 265, and the next ones are 95, -75 and -245.
    const float top = panel.contentSize.y / 2 - 85;
    // At most four rows are laid out, while the loop above gives ADChips the whole list.
    for (std::size_t i = 0; i < packages.size() && i < 4; ++i) {
        eng::Label& progress = PackageRow(content, packages[i], top - 170 * static_cast<float>(i), chips);
        // The field is chosen by the package's number and not by its row, so reordering the data
        // keeps each label with its package.
        switch (packages[i].package) {
        case 1: chips._textChips1 = &progress; break;
        case 2: chips._textChips2 = &progress; break;
        case 3: chips._textChips3 = &progress; break;
        case 5: chips._textChips5 = &progress; break;
        default: break;
        }
    }
}

void BuildPromoButton(eng::GameObject& baseElements, eng::GameObject& canvas, _AccessoriesManager& accessories,
                      const eng::Prefab& coinPopUp) {
    eng::Button& open = Localized(MakeButton(baseElements, "PromoButton", "Code", {-440, -560}, {150, 110}, {0.45f, 0.35f, 0.75f, 1}), "shop.code");
    const eng::Ref<eng::GameObject> parent(&canvas);
    const eng::Ref<_AccessoriesManager> manager(&accessories);
    // The pop-up is kept as a plain pointer, unlike the two refs, so the caller's prefab must live
    // as long as this button.
    const eng::Prefab* popUp = &coinPopUp;
    open.onClick.Add([parent, manager, popUp] {
        eng::GameObject* c = parent.Get();
        if (!c) return;
        eng::GameObject& window = eng::World::Current().Instantiate(PromoWindow(), &c->GetTransform());
        // These fields are set on the new window and not in the template's builder, which has no
        // access to the scene's objects.
        if (auto* handler = window.GetComponent<PromocodeHandler>()) {
            handler->acsManager = manager;
            handler->_promocodeActivated = popUp;
            handler->_canvas = parent;
            if (eng::InputField* field = handler->_inputField.Get()) LocalizePlaceholder(*field, "shop.code_placeholder", "CODE");
        }
        // With no Localization running, the hint falls back to the English text.
        if (auto* text = window.GetComponent<PromocodeCanvasHandler>()) {
            const eng::Localization* l = eng::Localization::Current();
            text->Initialize(l ? std::string(const_cast<eng::Localization*>(l)->Text("shop.promo_hint")) : std::string("Type a promo code"));
        }
    });
}

} // namespace content
