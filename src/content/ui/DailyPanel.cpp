/*
 * Lays out the daily gift ladder from the rewards data and binds its labels and cell images to a
 * DailyBonus component. The component is made first, because the cells take their starting colour
 * from it and add their images to its list. Every cell but the last shows a coin amount, and the
 * last shows the hero. The claim button goes straight to DailyBonus::GetBonus.
 */
#include "content/ui/DailyPanel.h"

#include <string>

#include "content/data/Data.h"
#include "content/ui/HeroPictures.h"
#include "content/ui/MenuLayout.h"
#include "content/ui/Ui.h"
#include "content/data/RewardsData.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "rewards/DailyBonus.h"
#include "shell/Menu.h"

namespace content {

namespace {

// With a column step of 168, cells 150 wide leave gaps of 18, and five of them span 4 * 168 + 150
// = 822.
constexpr glm::vec2 CELL{150, 200};
constexpr float COLUMN_STEP = 168;

} // namespace

void BuildDailyPanel(const MenuLayout& layout, const eng::Prefab& coinPopUp, const eng::Prefab& heroPopUp) {
    const DailyLadderData& data = Rewards().daily;
    eng::GameObject& slot = *layout.daily.content;
    const float h = layout.daily.contentSize.y;

    auto& bonus = eng::World::Current().CreateObject("DailyBonus", &layout.canvas->GetTransform()).AddComponent<DailyBonus>();
    bonus._bonus = data.bonus;
    bonus._bonusIntervalSeconds = data.intervalSeconds;
    bonus._bonusHeroIndex = data.bonusHero;
    bonus._canvas = layout.canvas;
    bonus._popUp = &coinPopUp;
    bonus._heroPopUp = &heroPopUp;
    Menu* menu = layout.menu;
    // The component reaches the menu through this callback, and the ref makes it do nothing once
    // the menu is gone.
    bonus._menu.OpenDaily = [menu = eng::Ref<Menu>(menu)] {
        if (Menu* m = menu.Get()) m->OpenDaily();
    };

    Localized(Text(slot, "DailyHint", "Come back every day for a gift", {0, h / 2 - 50}, {820, 70}, 40), "daily_hint");
    for (int i = 0; i < DailyBonus::GIFTS; ++i) {
        // Five columns around the centre, in two rows 220 apart. Gift index 0 lands at x = 168 *
        // -2 = -336 in the upper row, and index 7 at x = 0 in the lower one.
        const float x = COLUMN_STEP * static_cast<float>(i % 5 - 2), y = i < 5 ? h / 2 - 210 : h / 2 - 430;
        eng::GameObject& cell = Panel(slot, "DailyGift" + std::to_string(i + 1), {x, y}, CELL, bonus._color[2]);
        // Images are added in ladder order, so the list follows the gifts' indices.
        bonus._dailyImages.emplace_back(cell.GetComponent<eng::Image>());
        eng::Label& day = Localized(Text(cell, "DailyGiftDay", "Day", {0, 70}, {CELL.x, 50}, 32), "daily_day");
        day.color = {0.1f, 0.1f, 0.15f, 1};
        Text(cell, "DailyGiftNumber", std::to_string(i + 1), {0, 28}, {CELL.x, 50}, 44, {0.1f, 0.1f, 0.15f, 1});
        if (i < DailyBonus::GIFTS - 1) {
            // A reward list shorter than the ladder shows 0 here and is not read past its end.
            const int coins = i < static_cast<int>(data.bonus.size()) ? data.bonus[static_cast<std::size_t>(i)] : 0;
            Text(cell, "DailyGiftCoins", std::to_string(coins), {0, -40}, {CELL.x, 60}, 44, {0.35f, 0.2f, 0, 1});
            Text(cell, "DailyGiftCoin", "$", {0, -80}, {CELL.x, 40}, 32, {0.35f, 0.2f, 0, 1});
        } else {
            eng::GameObject& picture = Panel(cell, "DailyGiftHero", {0, -45}, {110, 110}, {1, 1, 1, 0.15f});
            picture.GetComponent<eng::Image>()->sprite = HeroPicture(data.bonusHero);
            ShowPictures(picture, Data().heroes);
        }
    }

    // The lower row's cells end at h / 2 - 530, so the caption, whose top is at timeY + 70, starts
    // 10 below them.
    const float timeY = h / 2 - 610;
    bonus._toNextBonusText = &Localized(Text(slot, "DailyNextCaption", "Next gift in", {0, timeY + 40}, {820, 60}, 40), "daily_next");
    bonus._timeToNextBonusText = &Text(slot, "DailyCountdown", "00:00:00", {0, timeY - 25}, {820, 80}, 64, UiColours::GOLD);
    bonus._bonusReadyText = &Localized(Text(slot, "DailyReady", "Your gift is ready!", {0, timeY}, {820, 80}, 56, UiColours::GOLD), "daily_ready");
    // The ready text lies over the countdown and its caption, so it starts hidden.
    bonus._bonusReadyText->GetGameObject().SetActive(false);
    Localized(MakeButton(slot, "DailyClaimButton", "Claim", {0, -h / 2 + 90}, {420, 140}, UiColours::GREEN), "daily_claim")
        .onClick.Add(&bonus, &DailyBonus::GetBonus);
}

} // namespace content
