/*
 * Builds the prefabs for the windows that lie over the screens: three messages, a cross promotion,
 * an ad offer and the transition overlays. The messages share one builder, fed by a constant
 * Message each, while the promotion and the offer have their own. Each window builder lays out a
 * dimmed backdrop with a panel on it, adds the component that runs the window, and connects the
 * buttons to that component. The constructor registers everything through Add and keeps the
 * pointers it returns.
 */
#include "content/ShellTemplates.h"

#include <string>

#include "ads/ShowAdWindow.h"
#include "common/BackClose.h"
#include "content/BuildSettings.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/TransitionOverlays.h"
#include "content/ui/Ui.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "shell/Notification.h"
#include "shell/QuenboltOpenGame.h"

namespace content {

namespace {

constexpr int MESSAGE_SORT_ORDER = 600;
// Kept above the messages' order, so the two kinds of window do not compete for the same layer.
constexpr int PROMO_SORT_ORDER = 900;
constexpr glm::vec4 DIM{0, 0, 0, 0.6f};
constexpr glm::vec4 WINDOW{0.13f, 0.15f, 0.24f, 0.98f};

// The strings are literals, so the pointers stay valid for the whole program and a Message can be
// a compile-time constant. Each text comes with its localization key.
struct Message {
    const char* name;
    const char* titleKey;
    const char* title;
    const char* textKey;
    const char* text;
    MenuIcon icon;
};

// A dimmed screen with a window of a title, an icon, a text and an OK button, scaled in and out
// by its NotificationWindow.
void BuildMessage(eng::GameObject& root, const Message& m) {
    UiCanvas(root, MESSAGE_SORT_ORDER);
    eng::GameObject& dim = Panel(root, std::string(m.name) + "Dim", {0, 0}, {1080, 1920}, DIM);
    // The backdrop covers the whole layout and takes the pointer hits, so they do not fall through
    // to the controls beneath. Panel has to supply the Image, since the result is used unchecked.
    dim.GetComponent<eng::Image>()->raycastTarget = true;
    eng::GameObject& window = Panel(dim, std::string(m.name) + "Window", {0, 0}, {880, 900}, WINDOW);
    Localized(Text(window, std::string(m.name) + "Title", m.title, {0, 340}, {800, 130}, 72, UiColours::GOLD), m.titleKey);
    Icon(window, m.icon, 200, {0, 150});
    Localized(Text(window, std::string(m.name) + "Text", m.text, {0, -80}, {780, 260}, 46), m.textKey);
    eng::Button& ok = Localized(MakeButton(window, std::string(m.name) + "Ok", "OK", {0, -330}, {360, 130}, UiColours::GREEN), "ok");
    auto& behaviour = root.AddComponent<NotificationWindow>();
    // The behaviour gets the inner window, not the backdrop, so the scaling leaves the dimming at
    // full size.
    behaviour._window = &window;
    ok.onClick.Add(&behaviour, &NotificationWindow::Close);
    // BackClose is given the same button that closes the window, so the message has one way out to
    // maintain.
    root.AddComponent<BackClose>().button = &ok;
}

// The controlling component sits on the root and holds both the layer and the window inside it.
// The store address comes from the build settings, and each button calls its own method of that
// component.
void BuildCrossPromotion(eng::GameObject& root) {
    UiCanvas(root, PROMO_SORT_ORDER);
    eng::GameObject& layer = Panel(root, "PromoLayer", {0, 0}, {1080, 1920}, DIM);
    layer.GetComponent<eng::Image>()->raycastTarget = true;
    eng::GameObject& window = Panel(layer, "PromoWindow", {0, 0}, {900, 1100}, WINDOW);
    Localized(Text(window, "PromoTitle", "Try our other game!", {0, 430}, {820, 140}, 68, UiColours::GOLD), "promo_title");
    // The other game's emblem: a bolt on a disc, in its own colours.
    eng::GameObject& logo = Panel(window, "PromoLogo", {0, 170}, {300, 300}, {0.35f, 0.2f, 0.7f, 1});
    logo.GetComponent<eng::Image>()->shape = eng::ImageShape::Circle;
    Text(logo, "PromoLogoMark", "Q", {0, 0}, {300, 300}, 220, {1, 0.9f, 0.4f, 1});
    Localized(Text(window, "PromoText", "A new game from the makers of this one, waiting on the store.", {0, -100}, {800, 200}, 46),
              "promo_text");
    eng::Button& open = Localized(MakeButton(window, "PromoOpen", "Open store", {0, -300}, {520, 140}, UiColours::GREEN), "promo_open");
    eng::Button& later = Localized(MakeButton(window, "PromoLater", "Later", {0, -460}, {360, 110}, UiColours::GREY), "promo_later");
    auto& promo = root.AddComponent<QuenboltOpenGame>();
    promo.canvas = &layer;
    promo.window = &window;
    promo._storeUrl = build::PROMO_STORE_URL;
    open.onClick.Add(&promo, &QuenboltOpenGame::OpenOtherGame);
    later.onClick.Add(&promo, &QuenboltOpenGame::Close);
    // BackClose is tied to Later, the button that declines, and not to the one that opens the
    // store. It sits on the layer, the same object the component holds as its canvas.
    layer.AddComponent<BackClose>().button = &later;
}

// Unlike the other two builders, this one makes no canvas. The root itself becomes the backdrop
// and stretches over its parent, so an instance has to be placed under an existing canvas.
void BuildAdWindow(eng::GameObject& root) {
    root.AddComponent<eng::UiRect>().Stretch();
    auto& dim = root.AddComponent<eng::Image>();
    dim.color = DIM;
    dim.raycastTarget = true;
    // Room for three lines of text (the Russian one takes them) clear of the buttons.
    eng::GameObject& window = Panel(root, "AdWindowPanel", {0, 0}, {860, 940}, WINDOW);
    Localized(Text(window, "AdWindowTitle", "Free reward", {0, 370}, {780, 120}, 70, UiColours::GOLD), "ad_title");
    Icon(window, MenuIcon::Video, 200, {0, 195});
    // With positions taken at the centres, the text box runs from 90 down to -100 and the Watch
    // button begins at -130, which leaves a gap of 30. A taller text box needs the buttons moved
    // down or the panel enlarged.
    Localized(Text(window, "AdWindowText", "Watch a short video to the end for the reward.", {0, -5}, {760, 190}, 46), "ad_text");
    eng::Button& watch = Localized(MakeButton(window, "AdWindowWatch", "Watch", {0, -195}, {460, 130}, UiColours::GREEN), "ad_watch");
    eng::Button& close = Localized(MakeButton(window, "AdWindowClose", "No, thanks", {0, -345}, {360, 90}, UiColours::GREY), "ad_close");
    auto& offer = root.AddComponent<ShowAdWindow>();
    offer._window = &window;
    watch.onClick.Add(&offer, &ShowAdWindow::ShowAD);
    close.onClick.Add(&offer, &ShowAdWindow::Close);
    // Going back counts as refusing the offer, because the button given here is the one bound to
    // Close.
    root.AddComponent<BackClose>().button = &close;
}

// These messages live at namespace scope, so the constructor's lambdas can use them without
// capturing anything, and a prefab built much later still finds them.
constexpr Message NOTICE{"Notice", "notice_title", "Welcome!", "notice_text",
                         "Swipe to change lanes, jump and slide. Your progress stays on this device.", MenuIcon::Daily};
constexpr Message NO_INTERNET{"NoInternet", "offline_title", "No internet", "offline_text",
                              "Videos that pay rewards need a connection. Runs work without one.", MenuIcon::Video};

constexpr Message NOT_SAVED{"NotSaved", "not_saved_title", "Progress is not saved", "not_saved_text",
                            "This copy of the game cannot save: another copy may be open, or the save folder cannot be written. "
                            "Close it and start again to keep your progress.",
                            MenuIcon::Settings};

} // namespace

// The returned pointer is kept in members and lists for later use, so _prefabs must be a container
// that does not move its elements as it grows.
const eng::Prefab* ShellTemplates::Add(eng::Prefab prefab) {
    _prefabs.push_back(std::move(prefab));
    return &_prefabs.back();
}

ShellTemplates::ShellTemplates() {
    // Each overlay is moved out of the returned collection into _prefabs, and _transitions keeps
    // the order in which they came.
    for (eng::Prefab& overlay : MakeTransitionOverlays()) _transitions.push_back(Add(std::move(overlay)));
    _notification = Add({"NotificationWindow", [](eng::GameObject& root) { BuildMessage(root, NOTICE); }});
    _noInternet = Add({"InternetConnection", [](eng::GameObject& root) { BuildMessage(root, NO_INTERNET); }});
    _notSaved = Add({"NotSavedNotice", [](eng::GameObject& root) { BuildMessage(root, NOT_SAVED); }});
    _crossPromotion = Add({"QuenboltOpenGame", BuildCrossPromotion});
    _adWindow = Add({"ShowAdWindow", BuildAdWindow});
}

} // namespace content
