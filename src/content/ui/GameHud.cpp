#include "content/ui/GameHud.h"

#include <string>

#include "ads/RewardedVideoButton.h"
#include "common/BackClose.h"
#include "common/CountdownTimer.h"
#include "content/ui/FirstRun.h"
#include "content/ui/HeroHud.h"
#include "content/ui/SettingsPanel.h"
#include "content/ui/Ui.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "run/PauseButton.h"
#include "run/PauseFlow.h"
#include "run/TimerZubbo.h"

namespace content {

namespace {

constexpr glm::vec4 DIM = UiColours::DIM;
constexpr glm::vec4 PANEL = UiColours::PANEL;
constexpr glm::vec4 GREEN = UiColours::GREEN;
constexpr glm::vec4 BLUE = UiColours::BLUE;
constexpr glm::vec4 GREY = UiColours::GREY;

eng::GameObject& Window(eng::GameObject& parent, std::string name) {
    eng::GameObject& w = Panel(parent, std::move(name), {0, 0}, {1080, 1920}, DIM);
    w.SetActive(false);
    return w;
}

// The 3-2-1 over the frozen game after Continue, and the question before a run is left from the
// pause window; both on the pause canvas, each closed by Back.
PauseFlow& BuildPauseFlow(eng::GameObject& pauseCanvas) {
    auto& flow = pauseCanvas.AddComponent<PauseFlow>();
    eng::GameObject& countdown = Panel(pauseCanvas, "ResumeCountdown", {0, 0}, {1080, 1920}, {0, 0, 0, 0.2f});
    countdown.GetComponent<eng::Image>()->raycastTarget = true;
    flow._countdownText = &Text(countdown, "ResumeCountdownText", "3", {0, 100}, {500, 420}, 320, UiColours::GOLD);
    Localized(Text(countdown, "ResumeCountdownHint", "Get ready!", {0, -200}, {900, 120}, 64), "get_ready");
    countdown.AddComponent<BackClose>().onBack = [&flow] { flow.BackToPause(); };
    countdown.SetActive(false);
    flow._countdown = &countdown;

    eng::GameObject& question = Window(pauseCanvas, "LeaveQuestion");
    question.GetComponent<eng::Image>()->raycastTarget = true;
    eng::GameObject& panel = Panel(question, "LeavePanel", {0, 0}, {860, 700}, PANEL);
    Localized(Text(panel, "LeaveText", "Leave the run? Its coins are lost.", {0, 150}, {780, 260}, 60), "leave_run");
    eng::Button& leave = Localized(MakeButton(panel, "LeaveButton", "Leave", {-200, -200}, {340, 150}, GREY), "leave");
    eng::Button& stay = Localized(MakeButton(panel, "StayButton", "Stay", {200, -200}, {340, 150}, GREEN), "stay");
    leave.onClick.Add(&flow, &PauseFlow::Leave);
    stay.onClick.Add(&flow, &PauseFlow::Stay);
    question.AddComponent<BackClose>().button = &stay;
    flow._leaveQuestion = &question;
    return flow;
}

// The score, the coins and the pause button along the top.
void BuildTopBar(eng::GameObject& canvas, Hud& h) {
    h.score = &Text(canvas, "ScoreText", "000000", {-280, 870}, {480, 100}, 72);
    Text(canvas, "CoinIcon", "$", {160, 870}, {60, 100}, 64, {1, 0.8f, 0.15f, 1});
    h.coins = &Text(canvas, "CoinText", "0", {300, 870}, {220, 100}, 64);
    h.pause = &MakeButton(canvas, "PauseButton", "\xE2\x9D\x9A\xE2\x9D\x9A", {470, 870}, {110, 110}, GREY);
    canvas.AddComponent<PauseButton>().button = &h.pause->GetGameObject();
}

// The Paused window with its settings, on a canvas of its own above the run's, so whatever a
// subsystem adds to the HUD stays under it.
void BuildPauseWindow(eng::World& world, Hud& h) {
    eng::GameObject& pauseCanvas = UiCanvas(world.CreateObject("PauseCanvas"), PAUSE_CANVAS_ORDER);
    eng::GameObject& pause = Window(pauseCanvas, "PauseWindow");
    Localized(Text(pause, "PauseTitle", "Paused", {0, 300}, {800, 160}, 96), "paused");
    h.resume = &Localized(MakeButton(pause, "ContinueButton", "Continue", {0, 60}, {560, 160}, GREEN), "continue");
    h.pauseMenu = &Localized(MakeButton(pause, "PauseMenuButton", "Menu", {0, -160}, {560, 160}, GREY), "menu");
    h.pauseWindow = &pause;
    BuildPauseSettings(pause);
    pause.AddComponent<BackClose>().button = h.resume;
    h.pauseFlow = &BuildPauseFlow(pauseCanvas);
    h.pauseMenu->onClick.Add(h.pauseFlow, &PauseFlow::AskLeave);
    h.resume->onClick.Add(h.pauseFlow, &PauseFlow::StartResume);
}

// The revive offer: its countdown, the video button and "No, thanks".
void BuildReviveWindow(eng::GameObject& canvas, Hud& h) {
    eng::GameObject& revive = Window(canvas, "ReviveWindow");
    eng::GameObject& panel = Panel(revive, "RevivePanel", {0, 0}, {820, 1000}, PANEL);
    Localized(Text(panel, "ReviveTitle", "Keep running?", {0, 360}, {760, 140}, 80), "keep_running");
    h.reviveTimer = &Text(panel, "ReviveTimer", "3", {0, 130}, {300, 260}, 200, {1, 0.85f, 0.3f, 1});
    h.video = &Localized(MakeButton(panel, "VideoButton", "Watch video", {0, -150}, {600, 160}, GREEN), "watch_video");
    auto& offer = h.video->GetGameObject().AddComponent<RewardedVideoButton>();
    offer.button = h.video;
    offer.caption = h.video->GetGameObject().GetComponentInChildren<eng::Label>(true);
    h.giveUp = &Localized(MakeButton(panel, "GiveUpButton", "No, thanks", {0, -360}, {480, 120}, GREY), "no_thanks");
    h.reviveWindow = &revive;
    h.revivePanel = &panel;
}

// The end of a run: the score and the coins (shown by the run once counted), Menu and Again.
void BuildEndWindow(eng::GameObject& canvas, Hud& h) {
    eng::GameObject& end = Window(canvas, "EndWindow");
    Panel(end, "EndPanel", {0, 60}, {860, 1100}, PANEL);
    Localized(Text(end, "EndTitle", "Caught!", {0, 480}, {760, 160}, 100, {1, 0.85f, 0.3f, 1}), "caught");
    eng::GameObject& scoreGroup = Panel(end, "ScoreGroup", {0, 220}, {760, 140}, {0, 0, 0, 0.25f});
    h.endScore = &Text(scoreGroup, "EndScoreText", "000000", {0, 0}, {740, 130}, 72);
    eng::GameObject& moneyGroup = Panel(end, "MoneyGroup", {0, 40}, {760, 140}, {0, 0, 0, 0.25f});
    h.endCoins = &Text(moneyGroup, "EndCoinsText", "+0", {0, 0}, {740, 130}, 72, {1, 0.8f, 0.15f, 1});
    scoreGroup.SetActive(false);
    moneyGroup.SetActive(false);
    h.scoreGroup = &scoreGroup;
    h.moneyGroup = &moneyGroup;
    h.endMenu = &Localized(MakeButton(end, "MenuButton", "Menu", {-210, -330}, {360, 160}, GREY), "menu");
    h.restart = &Localized(MakeButton(end, "RestartButton", "Again", {210, -330}, {360, 160}, GREEN), "again");
    h.endWindow = &end;
}

// The ability's pink tint and the ability and super ability buttons, each with its cooldown fill
// and timer; hidden until the run shows them.
void BuildAbilityButtons(eng::GameObject& canvas, Hud& h) {
    eng::GameObject& pink = Panel(canvas, "PinkEffect", {0, 0}, {1080, 1920}, {1, 0.3f, 0.7f, 0.18f});
    pink.SetActive(false);
    h.pinkEffect = &pink;
    h.ability = &MakeButton(canvas, "AbilityButton", "", {400, -700}, {200, 200}, BLUE);
    h.abilityImage = &AbilityIcon(h.ability->GetGameObject());
    eng::GameObject& fill = Panel(h.ability->GetGameObject(), "AbilityCooldown", {0, 0}, {200, 200}, {0, 0, 0, 0.5f});
    h.abilityFill = fill.GetComponent<eng::Image>();
    h.abilityFill->fillMethod = eng::FillMethod::Radial360;
    h.abilityTimer = &Text(h.ability->GetGameObject(), "AbilityTimer", "", {0, 0}, {200, 100}, 56);
    h.superAbility = &MakeButton(canvas, "SuperAbilityButton", "", {400, -460}, {170, 170}, {0.75f, 0.3f, 0.85f, 1});
    SuperAbilityIcon(h.superAbility->GetGameObject());
    eng::GameObject& superFill = Panel(h.superAbility->GetGameObject(), "SuperAbilityCooldown", {0, 0}, {170, 170}, {0, 0, 0, 0.5f});
    h.superAbilityFill = superFill.GetComponent<eng::Image>();
    h.superAbilityFill->fillMethod = eng::FillMethod::Radial360;
    h.superAbilityTimer = &Text(h.superAbility->GetGameObject(), "SuperAbilityTimer", "", {0, 0}, {170, 90}, 48);
    h.ability->GetGameObject().SetActive(false);
    h.superAbility->GetGameObject().SetActive(false);
}

// The pursuer's countdown label; nothing in the run shows it.
void BuildPursuerTimer(eng::GameObject& canvas) {
    eng::GameObject& pursuerTimer = Panel(canvas, "PursuerTimer", {0, 700}, {400, 80}, {0, 0, 0, 0.3f});
    auto& slider = pursuerTimer.AddComponent<eng::Slider>();
    slider.interactable = false;
    auto& countdown = pursuerTimer.AddComponent<CountdownTimer>();
    countdown.startValue = 20;
    countdown.slider = &slider;
    auto& zubbo = pursuerTimer.AddComponent<TimerZubbo>();
    zubbo.timer = &countdown;
    zubbo.slider = &slider;
    zubbo._text = &Text(pursuerTimer, "PursuerTimerText", "20s", {0, 0}, {400, 80}, 48);
    pursuerTimer.SetActive(false);
}

} // namespace

// The parts in the order their objects are made, which is the order they draw in.
Hud BuildHud(eng::World& world) {
    Hud h;
    eng::GameObject& canvas = UiCanvas(world.CreateObject("Canvas"));
    h.canvas = &canvas;
    BuildTopBar(canvas, h);
    BuildPauseWindow(world, h);
    // The fight's HUD lies under the run's windows: the revive offer and the end cover it.
    h.boss = BuildBossHud(canvas);
    BuildReviveWindow(canvas, h);
    BuildEndWindow(canvas, h);
    BuildAbilityButtons(canvas, h);
    BuildPursuerTimer(canvas);
    BuildFirstRunHud(canvas, h);
    return h;
}

} // namespace content
