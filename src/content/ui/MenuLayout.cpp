/*
 * Builds the menu's canvas in code and connects its buttons to Menu, which opens and closes the
 * panels. BuildMenuLayout creates the canvas with Menu and BackKey, then the main screen, the
 * full-screen views, the pop-ups and the quit question; what is made later lies over what came
 * before. Panels start hidden, with an empty content slot for other code to fill, and the same
 * close button serves a press and the Back key. The returned MenuLayout holds pointers to these
 * objects. AdoptPopUp puts a window built elsewhere into a slot, and ComingSoon fills a slot with
 * a notice.
 */
#include "content/ui/MenuLayout.h"

#include <string>

#include "common/AudioController.h"
#include "common/BackClose.h"
#include "content/ui/EventPanel.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/Ui.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "run/MoneyText.h"
#include "shell/BackKey.h"
#include "shell/Menu.h"
#include "shop/Inventory.h"

namespace content {

namespace {

constexpr glm::vec4 DIM{0, 0, 0, 0.6f};
constexpr glm::vec4 WINDOW{0.13f, 0.15f, 0.24f, 0.97f};
constexpr glm::vec4 HEADER{0.2f, 0.24f, 0.38f, 1};
constexpr glm::vec4 CLOSE_RED{0.82f, 0.26f, 0.26f, 1};
constexpr glm::vec4 PLAY_GREEN{0.2f, 0.75f, 0.35f, 1};
constexpr glm::vec2 BUTTON{190, 190};
// Centres of the two button columns, at plus and minus this value. Half a button more gives 515,
// which stays inside the 540 from the middle to the edge of the 1080-wide screen.
constexpr float COLUMN_X = 420;
// Shared centre line of the wallet, gems and settings. The tallest of them, 140, reaches 930 of
// the 960 above the middle.
constexpr float TOP_Y = 860;

// One row of the table below. The action is a pointer to a Menu member, so a single loop can build
// and bind the buttons, and a new one needs just a new row.
struct MainButton {
    const char* name;
    const char* key;
    const char* english;
    MenuIcon icon;
    glm::vec2 position;
    glm::vec4 colour;
    void (Menu::*open)();
};

// The main screen: two columns of panel buttons around the hero.
constexpr MainButton MAIN_BUTTONS[] = {
    {"ShopButton", "shop", "Shop", MenuIcon::Shop, {-COLUMN_X, 430}, {0.95f, 0.55f, 0.15f, 1}, &Menu::OpenShop},
    {"InventoryButton", "inventory", "Inventory", MenuIcon::Inventory, {-COLUMN_X, 175}, {0.3f, 0.55f, 0.9f, 1}, &Menu::OpenInvent},
    {"BoostersButton", "boosters", "Boosters", MenuIcon::Boosters, {-COLUMN_X, -80}, {0.85f, 0.3f, 0.6f, 1}, &Menu::OpenBooster},
    {"ChipsButton", "chips", "Chips", MenuIcon::Chips, {-COLUMN_X, -335}, {0.25f, 0.65f, 0.6f, 1}, &Menu::OpenChips},
    {"DailyButton", "daily", "Daily", MenuIcon::Daily, {COLUMN_X, 430}, {0.9f, 0.35f, 0.3f, 1}, &Menu::OpenDaily},
    {"QuestsButton", "quests", "Quests", MenuIcon::Quests, {COLUMN_X, 175}, {0.45f, 0.6f, 0.25f, 1}, &Menu::OpenQuests},
    {"CasesButton", "cases", "Cases", MenuIcon::Cases, {COLUMN_X, -80}, {0.55f, 0.4f, 0.85f, 1}, &Menu::OpenCase},
    {"EasterButton", "easter", "Event", MenuIcon::Easter, {COLUMN_X, -335}, {0.95f, 0.6f, 0.75f, 1}, &Menu::OpenEaster},
};

// Returns the button it was given, so a call can end a function or be chained.
eng::Button& Bind(eng::Button& button, Menu& menu, void (Menu::*op)()) {
    button.onClick.Add(&menu, op);
    return button;
}

// The caption is looked up before the icon is added, because an icon can bring labels of its own
// and the search could then find one of those. The result is used unchecked, so MakeButton has to
// have made a label.
eng::Button& IconButton(eng::GameObject& parent, const MainButton& b, Menu& menu) {
    eng::Button& button = MakeButton(parent, b.name, b.english, b.position, BUTTON, b.colour);
    // The button's own caption goes under the icon, inside the button: a long translation is set smaller.
    eng::Label& caption = *button.GetGameObject().GetComponentInChildren<eng::Label>(true);
    // The box is 174 by 50 and spans -91 to -41 inside a button whose bottom is at -95. The icon,
    // 120 across and raised by 18, ends at -42, just where the caption starts.
    caption.GetGameObject().GetComponent<eng::UiRect>()->Place({0, -66}, {BUTTON.x - 16, 50});
    caption.fontSize = 34;
    Localized(caption, b.key);
    // The event button's picture is chosen at build time through EventIcon; the other buttons keep
    // the icon of their row.
    Icon(button.GetGameObject(), b.icon == MenuIcon::Easter ? EventIcon() : b.icon, 120, {0, 18});
    return Bind(button, menu, b.open);
}

eng::GameObject& Hidden(eng::GameObject& o) {
    o.SetActive(false);
    return o;
}

// Title bar and close button on top of a window; the content slot fills the rest.
void Frame(MenuPanel& panel, eng::GameObject& window, glm::vec2 size, const std::string& name, const std::string& titleKey,
           const std::string& title) {
    // For a pop-up of 920 by 1180 the header takes the top 150, from 440 to 590. The content is
    // 860 by 970, shifted down by 75, so it spans -560 to 410 and keeps a margin of 30 from the
    // header and the window's edges.
    panel.window = &window;
    const float header = 150;
    Panel(window, name + "Header", {0, size.y / 2 - header / 2}, {size.x, header}, HEADER);
    // The width leaves 150 free on both sides: the close button starts 145 from the right edge, so
    // a long title stays clear of it and is still centred.
    panel.title = &Localized(Text(window, name + "Title", title, {0, size.y / 2 - header / 2}, {size.x - 300, header}, 72, UiColours::GOLD), titleKey);
    // It has no action yet: PopUp and Screen bind the close operation after this returns.
    panel.close = &MakeButton(window, name + "Close", "\xE2\x9C\x96", {size.x / 2 - 85, size.y / 2 - header / 2}, {120, 120}, CLOSE_RED);
    panel.contentSize = {size.x - 60, size.y - header - 60};
    panel.content = &Panel(window, name + "Content", {0, -header / 2}, panel.contentSize, glm::vec4(0));
}

// The window is a child of the dimmed background, and it is the background that starts inactive.
// The window's own flag stays on, but it cannot be seen until the background is shown. Both
// objects are later given to Menu.
MenuPanel PopUp(eng::GameObject& canvas, const std::string& name, const std::string& titleKey, const std::string& title,
                glm::vec2 size, Menu& menu, void (Menu::*close)()) {
    MenuPanel panel;
    panel.background = &Hidden(Panel(canvas, name + "Background", {0, 0}, {1080, 1920}, DIM));
    // The dimmed layer keeps presses off the main screen while the pop-up is up.
    panel.background->GetComponent<eng::Image>()->raycastTarget = true;
    Frame(panel, Panel(*panel.background, name + "Window", {0, 0}, size, WINDOW), size, name, titleKey, title);
    Bind(*panel.close, menu, close);
    return panel;
}

// A full-screen view with a back button: the shop, the inventory and the case view.
MenuPanel Screen(eng::GameObject& canvas, const std::string& name, const std::string& titleKey, const std::string& title,
                 Menu& menu, void (Menu::*close)()) {
    // Unlike PopUp this sets no `background`: the window covers the screen itself, so it is the
    // object that starts hidden.
    MenuPanel panel;
    eng::GameObject& window = Hidden(Panel(canvas, name + "Window", {0, 0}, {1080, 1920}, {0.1f, 0.12f, 0.2f, 0.92f}));
    window.GetComponent<eng::Image>()->raycastTarget = true;
    Frame(panel, window, {1080, 1920}, name, titleKey, title);
    // Frame puts a cross on the close button; here just its text changes, and the button closes
    // the view in the same way.
    panel.close->GetGameObject().GetComponentInChildren<eng::Label>(true)->text = "\xE2\x97\x80"; // a back arrow
    Bind(*panel.close, menu, close);
    return panel;
}

// Needs `layout.baseElements` to be set already. The three pieces sit side by side without
// touching: the wallet from -510 to -90, the gems from -40 to 260, the settings from 380 to 520.
void TopBar(MenuLayout& layout, Menu& menu) {
    eng::GameObject& base = *layout.baseElements;
    eng::GameObject& wallet = Panel(base, "Wallet", {-300, TOP_Y}, {420, 120}, {0, 0, 0, 0.4f});
    Icon(wallet, MenuIcon::Coin, 90, {-150, 0});
    eng::Label& balance = Text(wallet, "MoneyText", "0", {40, 0}, {300, 100}, 64);
    balance.align = eng::TextAlign::Left;
    // The component gets the label to write into; the gems' balance below is wired in the same way
    // through DonateMoneyText.
    wallet.AddComponent<MoneyText>()._text = &balance;

    // No caption, since the icon and the balance label added below take its place.
    eng::Button& donate = MakeButton(base, "DonateButton", "", {110, TOP_Y}, {300, 120}, {0.3f, 0.3f, 0.55f, 0.9f});
    Icon(donate.GetGameObject(), MenuIcon::Gem, 90, {-95, 0});
    // The gems beside their icon, as the coins are beside theirs; the word "Gems" is the panel's title.
    eng::Label& gems = Text(donate.GetGameObject(), "DonateBalance", "0", {50, 0}, {180, 100}, 56);
    gems.align = eng::TextAlign::Left;
    donate.GetGameObject().AddComponent<DonateMoneyText>()._text = &gems;
    Bind(donate, menu, &Menu::OpenDonate);

    eng::Button& settings = MakeButton(base, "SettingsButton", "", {450, TOP_Y}, {140, 140}, {0.35f, 0.38f, 0.5f, 1});
    Icon(settings.GetGameObject(), MenuIcon::Settings, 110);
    Bind(settings, menu, &Menu::OpenSettings);

    Localized(Text(base, "Title", "Street Runner", {0, 700}, {1000, 160}, 104, UiColours::GOLD), "menu_title");
}

// Back on the bare main menu asks before the game closes.
eng::GameObject& QuitQuestion(eng::GameObject& canvas) {
    eng::GameObject& question = Panel(canvas, "QuitQuestion", {0, 0}, {1080, 1920}, UiColours::DIM);
    // Presses beside the window stop at this layer, so the menu behind cannot be used while the
    // question is up.
    question.GetComponent<eng::Image>()->raycastTarget = true;
    eng::GameObject& window = Panel(question, "QuitWindow", {0, 0}, {800, 520}, UiColours::PANEL);
    Localized(Text(window, "QuitText", "Quit the game?", {0, 110}, {740, 140}, 72), "quit_question");
    eng::Button& quit = Localized(MakeButton(window, "QuitButton", "Quit", {-180, -120}, {300, 140}, UiColours::GREY), "quit");
    eng::Button& stay = Localized(MakeButton(window, "QuitStayButton", "Stay", {180, -120}, {300, 140}, UiColours::GREEN), "stay");
    quit.onClick.Add([] { BackKey::Quit(); });
    const eng::Ref<eng::GameObject> shown(&question);
    stay.onClick.Add([shown] {
        if (eng::GameObject* q = shown.Get()) q->SetActive(false);
        // This button does not go through Menu, so it plays the press sound itself, and stays
        // silent when there is no AudioController.
        if (AudioController::Instance) AudioController::Instance->PlayPressButton();
    });
    // Back while the question is up counts as Stay, so pressing the key twice does not quit the
    // game.
    question.AddComponent<BackClose>().button = &stay;
    question.SetActive(false);
    return question;
}

} // namespace

// Call it once for a menu world: each call creates another canvas, Menu and inventory controller.
MenuLayout BuildMenuLayout(eng::World& world) {
    MenuLayout layout;
    eng::GameObject& canvas = UiCanvas(world.CreateObject("Canvas"));
    layout.canvas = &canvas;
    Menu& menu = canvas.AddComponent<Menu>();
    layout.menu = &menu;
    // Its quit question is set at the very end, because that object has to be created after the
    // panels.
    auto& back = canvas.AddComponent<BackKey>();
    back.screen = BackKey::Screen::Menu;
    back.menu = &menu;

    // A transparent layer that holds the whole main screen, so the inventory can hide it by
    // switching off one object.
    layout.baseElements = &Panel(canvas, "UIBaseElements", {0, 0}, {1080, 1920}, glm::vec4(0));
    TopBar(layout, menu);
    for (const MainButton& b : MAIN_BUTTONS) IconButton(*layout.baseElements, b, menu);
    // Starts empty; the label is handed out in the layout for other code to write the name.
    layout.heroName = &Text(*layout.baseElements, "HeroName", "", {0, -520}, {700, 80}, 54);
    layout.scoreSlot = &Panel(*layout.baseElements, "ScoreSlot", {0, 590}, {700, 90}, glm::vec4(0));
    // The hero screen's button stands left of Play.
    auto& play = Localized(MakeButton(*layout.baseElements, "PlayButton", "PLAY", {150, -750}, {560, 190}, PLAY_GREEN), "play_button");
    Bind(play, menu, &Menu::Play);

    // The full-screen views are made before the pop-ups, so a pop-up opened over one of them is
    // drawn on top.
    layout.inventory = Screen(canvas, "Inventory", "inventory_title", "Inventory", menu, &Menu::CloseInvent);
    // The inventory view is see-through at the middle, where the camera shows the hero close up.
    layout.inventory.window->GetComponent<eng::Image>()->color = glm::vec4(0);
    layout.cases = Screen(canvas, "Case", "cases_title", "Cases", menu, &Menu::CloseCase);
    // Mostly transparent as well, though with a faint tint where the inventory has none.
    layout.cases.window->GetComponent<eng::Image>()->color = {0.1f, 0.12f, 0.2f, 0.25f};
    layout.shop = Screen(canvas, "Shop", "shop_title", "Shop", menu, &Menu::CloseShop);

    // Leaves a content slot of 860 by 970. The two pop-ups that are 900 high get 860 by 690.
    const glm::vec2 popUp{920, 1180};
    layout.settings = PopUp(canvas, "Settings", "settings", "Settings", popUp, menu, &Menu::CloseSettings);
    layout.daily = PopUp(canvas, "Daily", "daily_title", "Daily bonus", popUp, menu, &Menu::CloseDaily);
    layout.chips = PopUp(canvas, "Chips", "chips_title", "Chips", {920, 900}, menu, &Menu::CloseChips);
    layout.quests = PopUp(canvas, "Quests", "quests_title", "Quests", popUp, menu, &Menu::CloseQuests);
    layout.easter = PopUp(canvas, "Easter", "easter_title", "Gift event", popUp, menu, &Menu::CloseEaster);
    layout.donate = PopUp(canvas, "Donate", "donate_title", "Gems", {920, 900}, menu, &Menu::CloseDonate);

    // Back closes the panel on top, whichever it is.
    for (MenuPanel* panel : {&layout.settings, &layout.daily, &layout.chips, &layout.quests, &layout.easter, &layout.donate})
        panel->background->AddComponent<BackClose>().button = panel->close;
    // These views have no background, so BackClose sits on the window. In both loops it is on the
    // object that starts hidden, and `button` is the same one a press would use.
    for (MenuPanel* panel : {&layout.inventory, &layout.cases, &layout.shop}) panel->window->AddComponent<BackClose>().button = panel->close;

    // Menu works on these objects directly, so a panel made above but not listed here would stay
    // hidden when its button is pressed. The inventory's window is not in the list because the two
    // events below switch it.
    menu._UIBaseElements = layout.baseElements;
    menu._shopWindow = layout.shop.window;
    menu._caseWindow = layout.cases.window;
    menu._settingsBackground = layout.settings.background;
    menu._settingsWindow = layout.settings.window;
    menu._dailyBackground = layout.daily.background;
    menu._dailyWindow = layout.daily.window;
    menu._chipsBackground = layout.chips.background;
    menu._chipsWindow = layout.chips.window;
    menu._questsBackground = layout.quests.background;
    menu._questsWindow = layout.quests.window;
    menu._easterBackground = layout.easter.background;
    menu._easterWindow = layout.easter.window;
    menu._donateBackground = layout.donate.background;
    menu._donateWindow = layout.donate.window;

    // The inventory view takes the screen from the main buttons while it is open.
    // The inventory keeps the stage's model from the menu's start, so it lives on an object that
    // is active from the start; its view is the window.
    auto& inventory = world.CreateObject("InventoryController").AddComponent<Inventory>();
    menu._inventory = &inventory;
    // Refs to the two objects, not to `layout`, which is a local that is gone once this function
    // returns. If an object has been destroyed, its half of the swap is skipped.
    const eng::Ref<eng::GameObject> inventoryWindow = layout.inventory.window;
    const eng::Ref<eng::GameObject> base = layout.baseElements;
    // Sets the two to opposite states, so either the inventory or the main screen is shown. This
    // agrees with the start, when the window is hidden and the main screen active.
    auto swap = [inventoryWindow, base](bool inventoryShown) {
        if (eng::GameObject* w = inventoryWindow.Get()) w->SetActive(inventoryShown);
        if (eng::GameObject* b = base.Get()) b->SetActive(!inventoryShown);
    };
    menu.openInvent.Add([swap] { swap(true); });
    menu.closeInvent.Add([swap] { swap(false); });
    // Last, so it lies over every panel.
    back.quitQuestion = &QuitQuestion(canvas);
    return layout;
}

// Gives a window built elsewhere the wiring PopUp's panels get: the slot, Back, Menu's two fields
// and the close operation. The pointers to members let the caller choose which pair of Menu's
// fields to replace. The slot's title, content and content size keep their old values, and the
// objects it held before are neither hidden nor destroyed. Call it once per window, as each call
// adds a BackClose and a click handler.
void AdoptPopUp(MenuPanel& slot, eng::GameObject& background, eng::GameObject& window, eng::Button& close, Menu& menu,
                eng::Ref<eng::GameObject> Menu::*backgroundField, eng::Ref<eng::GameObject> Menu::*windowField,
                void (Menu::*closeOperation)()) {
    slot.background = &background;
    slot.window = &window;
    slot.close = &close;
    background.AddComponent<BackClose>().button = &close;
    menu.*backgroundField = &background;
    menu.*windowField = &window;
    Bind(close, menu, closeOperation);
}

// `titleAt` and `textAt` are fractions of the content height measured from its middle, upwards
// when positive: in a slot 970 high, 0.1 puts the text 97 above the centre. The content must
// exist, and what is already in it stays.
void ComingSoon(const MenuPanel& panel, const std::string& whatKey, float titleAt, float textAt) {
    eng::GameObject& slot = *panel.content;
    const float h = panel.contentSize.y;
    Localized(Text(slot, "ComingSoon", "Coming soon", {0, h * titleAt}, {panel.contentSize.x, 120}, 80, UiColours::GOLD), "coming_soon");
    // The key is passed as the label's first text too, as this function is given no English
    // wording for it.
    eng::Label& what = Localized(Text(slot, "ComingWhat", whatKey, {0, h * textAt}, {panel.contentSize.x - 40, 200}, 46), whatKey);
    what.color = glm::vec4(0.85f, 0.88f, 0.95f, 1);
}

} // namespace content
