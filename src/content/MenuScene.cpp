#include "content/BackKey.h"
#include "content/BoosterPanel.h"
#include "content/MenuScene.h"

#include "content/Content.h"
#include "content/HeroPanels.h"
#include "content/Templates.h"
#include "content/Ui.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "run/MoneyText.h"
#include "shell/AudioController.h"
#include "shell/TransitionHandler.h"

namespace content {

void MenuPlay::Play() {
    // A second press while the overlay is up would queue a second load.
    if (_loading) return;
    _loading = true;
    StartRoutine(PlayRoutine());
    if (AudioController::Instance) AudioController::Instance->PlayPressButton();
}

eng::Routine MenuPlay::PlayRoutine() {
    if (TransitionHandler::Instance) co_await TransitionHandler::Instance->ShowTransition();
    eng::World::Current().LoadScene(GAME_SCENE);
}

void BuildMenuScene(eng::World& world) {
    world.Instantiate(Library::Get().Managers());
    eng::Time::SetTimeScale(1);

    eng::GameObject& canvas = UiCanvas(world.CreateObject("Canvas"));
    canvas.AddComponent<BackKey>().screen = BackKey::Screen::Menu;
    // Clear in the middle, so the hero on the stage behind shows through.
    Panel(canvas, "Background", {0, 0}, {1080, 1920}, {0.16f, 0.2f, 0.32f, 0});
    PlaceMenuHero(world);
    Text(canvas, "Title", "Street Runner", {0, 520}, {1000, 200}, 110, {1, 0.85f, 0.3f, 1});
    eng::GameObject& wallet = Panel(canvas, "Wallet", {300, 860}, {420, 110}, {0, 0, 0, 0.35f});
    Text(wallet, "CoinIcon", "$", {-150, 0}, {80, 100}, 64, {1, 0.8f, 0.15f, 1});
    eng::Label& balance = Text(wallet, "MoneyText", "0", {30, 0}, {300, 100}, 64);
    wallet.AddComponent<MoneyText>()._text = &balance;

    auto& play = Localized(MakeButton(canvas, "PlayButton", "PLAY", {0, -500}, {560, 180}, {0.2f, 0.75f, 0.35f, 1}), "play_button");
    auto& starter = play.GetGameObject().AddComponent<MenuPlay>();
    play.onClick.Add(&starter, &MenuPlay::Play);
    BuildHeroScreen(canvas, Library::Get());

    // The booster upgrades, until the menu opens its panels itself; the panel covers the buttons.
    auto& open = Localized(MakeButton(canvas, "BoostersButton", "Boosters", {0, -280}, {460, 140}, {0.2f, 0.45f, 0.85f, 1}), "boosters.open");
    const BoosterPanel boosters = BuildBoosterPanel(canvas);
    auto& popUp = canvas.AddComponent<PanelPopUp>();
    popUp.background = boosters.background;
    popUp.window = boosters.window;
    open.onClick.Add(&popUp, &PanelPopUp::Open);
    boosters.close->onClick.Add(&popUp, &PanelPopUp::Close);
}

} // namespace content
