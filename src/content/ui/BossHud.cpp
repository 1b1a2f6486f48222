#include "content/ui/BossHud.h"

#include "common/Countdown.h"
#include "common/StateLooks.h"
#include "content/looks/BossAnimators.h"
#include "content/ui/Ui.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace content {

namespace {

constexpr float BANNER_SECONDS = 3;
constexpr float REWARD_SECONDS = 2.5f;

} // namespace

BossHud BuildBossHud(eng::GameObject& canvas) {
    BossHud h;

    eng::GameObject& banner = Panel(canvas, "BossName", {0, 560}, {760, 170}, {0, 0, 0, 0});
    banner.AddComponent<eng::Animator>(MakeShowController(BANNER_SECONDS));
    eng::GameObject& plate = Panel(banner, "BossNamePlate", {0, 0}, {760, 170}, {0.55f, 0.06f, 0.08f, 0.9f});
    // The sign keeps a gap from the name, which a long translation fills to the box's edge.
    Text(plate, "BossNameWarning", "!", {-325, 0}, {70, 150}, 110, {1, 0.85f, 0.3f, 1});
    h.nameText = &Text(plate, "BossNameText", "", {45, 0}, {590, 150}, 96);
    plate.SetActive(false);
    banner.AddComponent<StateShowLook>().shown = &plate;
    h.bossName = &banner;

    eng::GameObject& bar = Panel(canvas, "BossHealthBar", {0, 690}, {720, 56}, {0.08f, 0.08f, 0.14f, 0.75f});
    auto& slider = bar.AddComponent<eng::Slider>();
    slider.interactable = false;
    slider.wholeNumbers = true;
    // The bar is drawn by its fill; the slider only holds the value.
    slider.SetEnabled(false);
    eng::GameObject& fill = Panel(bar, "BossHealthFill", {0, 0}, {708, 44}, {0.9f, 0.15f, 0.2f, 1});
    auto& fillImage = *fill.GetComponent<eng::Image>();
    fillImage.fillMethod = eng::FillMethod::Horizontal;
    auto& look = bar.AddComponent<HealthBarLook>();
    look.slider = &slider;
    look.fill = &fillImage;
    Localized(Text(bar, "BossHealthLabel", "HP", {-400, 0}, {90, 56}, 44, {1, 0.5f, 0.5f, 1}), "boss_health");
    bar.SetActive(false);
    h.healthBar = &bar;
    h.health = &slider;

    eng::GameObject& timer = Panel(canvas, "BossTimer", {0, 780}, {340, 96}, {0, 0, 0, 0.45f});
    auto& countdown = timer.AddComponent<Countdown>();
    countdown.display = &Text(timer, "BossTimerText", "00:00:00", {0, 0}, {320, 96}, 64, {1, 0.9f, 0.5f, 1});
    timer.SetActive(false);
    h.countdown = &countdown;

    // Where the banner was: it is hidden while the reward shows, and the booster bars stay clear.
    eng::Label& reward = Text(canvas, "BossReward", "", {0, 560}, {800, 140}, 96, {1, 0.82f, 0.2f, 1});
    h.reward = &reward.GetGameObject().AddComponent<eng::Animator>(MakeShowController(REWARD_SECONDS));
    reward.GetGameObject().AddComponent<StateShowLook>();
    reward.SetEnabled(false);
    return h;
}

} // namespace content
