/*
 * Sets up the two editions of the seasonal event, Easter and New Year, and builds their panel.
 * BuildSeasonalEvents puts the reward components on the managers' object and fills them from the
 * rewards data. BuildEventPanel makes one group per edition plus a notice for the time between
 * events, all of them inactive, and hands them to a SeasonalEventView. EventIcon and the notice
 * pick the coming edition by the same comparison of start times, so a change to one must be made
 * in the other, or the tile and the notice would disagree.
 */
#include "content/ui/EventPanel.h"

#include <string>

#include "content/data/Data.h"
#include "content/data/RewardsData.h"
#include "content/ui/HeroPictures.h"
#include "content/ui/MenuIcons.h"
#include "content/ui/MenuLayout.h"
#include "content/ui/Ui.h"
#include "heroes/ToiletSkins.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Clock.h"
#include "platform/ui/Widgets.h"
#include "rewards/EasterRewards.h"
#include "rewards/NewYearRewards.h"
#include "rewards/SeasonalEventView.h"
#include "shell/Menu.h"

namespace content {

namespace {

constexpr glm::vec2 DAY_CELL{150, 190};

// Fills both halves of one edition, the gift counter and the daily streak. They come as two
// parameters because they may be two components or a single one that is both.
void Configure(GiftCounter& gifts, SeasonalDailyHalf& daily, const EventEditionData& data, const ToiletSkins* toilets,
               const eng::Prefab& coinPopUp) {
    gifts.giftsToUnlockToilet = data.giftsToUnlockToilet;
    gifts._window = data.window;
    // Without toilets, or with an index past the end of the list, newToilet keeps the value it
    // had. Otherwise it gets the address of an element inside the list, so the elements must stay
    // where they are afterwards.
    if (toilets && data.toilet < static_cast<int>(toilets->_toilets.size()))
        gifts.newToilet = &toilets->_toilets[static_cast<std::size_t>(data.toilet)];
    daily.dailyGiftRewards = data.dailyGiftRewards;
    daily._popUp = &coinPopUp;
}

// One edition's group in the panel, and the parts its daily half binds.
SeasonalPanelParts EditionGroup(eng::GameObject& slot, const MenuLayout& layout, const char* name, const char* titleKey,
                                const EventEditionData& data, glm::vec4 accent, eng::Ref<eng::GameObject>& group) {
    const float h = layout.easter.contentSize.y;
    eng::GameObject& g = Panel(slot, name, {0, 0}, layout.easter.contentSize, glm::vec4(0));
    // The group goes out through the parameter and the parts through the return value, so the view
    // can hold the whole group apart from the pieces inside it.
    group = &g;
    SeasonalPanelParts parts;
    Localized(Text(g, "EventName", data.name, {0, h / 2 - 45}, {820, 80}, 60, accent), titleKey);

    // The toilet the gifts unlock, and how many are collected.
    eng::GameObject& prize = Panel(g, "EventPrize", {0, h / 2 - 230}, {820, 250}, {0.2f, 0.23f, 0.36f, 1});
    eng::GameObject& toilet = Panel(prize, "EventToilet", {-280, 0}, {210, 210}, {1, 1, 1, 0.08f});
    toilet.GetComponent<eng::Image>()->sprite = ToiletPicture(data.toilet);
    ShowPictures(toilet, Data().heroes);
    Localized(Text(prize, "EventCollectCaption", "Collect gifts in runs to win this toilet", {110, 50}, {560, 110}, 36), "event_collect");
    eng::Label& count = Text(prize, "EventGiftCount", "0/100", {110, -55}, {400, 90}, 64, UiColours::GOLD);
    // Room for the count in advance, so a text such as "100/100" is written later without growing
    // the string.
    count.text.reserve(16);
    parts.collectGiftsText = &count;

    Localized(Text(g, "EventDailyCaption", "A gift every day, five days in a row", {0, h / 2 - 400}, {820, 60}, 38), "event_daily");
    for (int i = 0; i < SeasonalDailyHalf::DAYS; ++i) {
        // The offset of 2 centres a row of five: the cells stand at -336, -168, 0, 168 and 336.
        // Another number of days would need another offset.
        eng::GameObject& cell = Panel(g, "EventDay" + std::to_string(i + 1), {168.0f * static_cast<float>(i - 2), h / 2 - 530}, DAY_CELL,
                                      glm::vec4(0.4f, 0.42f, 0.5f, 1));
        parts.dailyImages.emplace_back(cell.GetComponent<eng::Image>());
        Localized(Text(cell, "EventDayWord", "Day", {0, 60}, {DAY_CELL.x, 50}, 32, {0.1f, 0.1f, 0.15f, 1}), "daily_day");
        Text(cell, "EventDayNumber", std::to_string(i + 1), {0, 18}, {DAY_CELL.x, 50}, 44, {0.1f, 0.1f, 0.15f, 1});
        // Days beyond the end of the reward list show 0 coins.
        const int coins = i < static_cast<int>(data.dailyGiftRewards.size()) ? data.dailyGiftRewards[static_cast<std::size_t>(i)] : 0;
        Text(cell, "EventDayCoins", std::to_string(coins) + " $", {0, -48}, {DAY_CELL.x, 60}, 40, {0.35f, 0.2f, 0, 1});
    }
    // The day cells end at h / 2 - 625 and the caption's top is at timeY + 65, which leaves 10
    // between them.
    const float timeY = h / 2 - 700;
    parts.toNextBonusText = &Localized(Text(g, "EventNextCaption", "Next gift in", {0, timeY + 35}, {820, 60}, 38), "daily_next");
    parts.timeToNextBonusText = &Text(g, "EventCountdown", "00:00:00", {0, timeY - 30}, {820, 80}, 60, UiColours::GOLD);
    parts.bonusReadyText = &Localized(Text(g, "EventReady", "Your gift is ready!", {0, timeY}, {820, 80}, 54, UiColours::GOLD), "daily_ready");
    // Claim is static and gets nothing that names this edition, so the buttons of both groups make
    // the same call.
    Localized(MakeButton(g, "EventClaimButton", "Claim", {0, -h / 2 + 80}, {420, 130}, UiColours::GREEN), "daily_claim")
        .onClick.Add([] { SeasonalEventView::Claim(); });
    parts.canvas = layout.canvas;
    const eng::Ref<Menu> menu = layout.menu;
    parts.menu.OpenEaster = [menu] {
        if (Menu* m = menu.Get()) m->OpenEaster();
    };
    // The group is built hidden, as is the no-event notice, so neither edition shows before the
    // view has chosen.
    g.SetActive(false);
    return parts;
}

} // namespace

// ToiletSkins must already be on the managers' object when this runs. If it is not, the lookup
// gives null and neither edition gets its toilet.
void BuildSeasonalEvents(eng::GameObject& managers, const eng::Prefab& coinPopUp) {
    const RewardsData& data = Rewards();
    const ToiletSkins* toilets = managers.GetComponent<ToiletSkins>();
    auto& easterGifts = managers.AddComponent<EasterRewardsSingleton>();
    auto& easter = managers.AddComponent<EasterRewards>();
    Configure(easterGifts, easter, data.easter, toilets, coinPopUp);
    auto& newYear = managers.AddComponent<NewYearRewards>();
    // New Year is one component that serves as both the gift counter and the daily half, so it is
    // passed twice. Easter has a component for each.
    Configure(newYear, newYear, data.newYear, toilets, coinPopUp);
}

// An open window wins over any start time. With neither open, the earlier start is taken: if
// Easter begins at 200 and New Year at 120, the test 200 <= 120 fails and New Year is shown. Equal
// starts give Easter.
MenuIcon EventIcon() {
    const RewardsData& data = Rewards();
    const eng::Clock* clock = eng::Clock::Current();
    // With no clock running the time counts as 0, the start of the Unix epoch, and the choice is
    // still made from the windows.
    const std::int64_t now = clock ? clock->UnixSeconds() : 0;
    if (data.easter.window.Contains(now)) return MenuIcon::Easter;
    if (data.newYear.window.Contains(now)) return MenuIcon::NewYear;
    return data.easter.window.NextStart(now) <= data.newYear.window.NextStart(now) ? MenuIcon::Easter : MenuIcon::NewYear;
}

void BuildEventPanel(const MenuLayout& layout) {
    const RewardsData& data = Rewards();
    eng::GameObject& slot = *layout.easter.content;
    auto& view = eng::World::Current().CreateObject("SeasonalEventView", &layout.canvas->GetTransform()).AddComponent<SeasonalEventView>();
    // Each call also fills the view's group ref, its last argument, while the returned parts are
    // stored beside it.
    view.easter = EditionGroup(slot, layout, "EasterGroup", "event_easter", data.easter, {0.98f, 0.6f, 0.8f, 1}, view.easterGroup);
    view.newYear = EditionGroup(slot, layout, "NewYearGroup", "event_newyear", data.newYear, {0.55f, 0.85f, 1, 1}, view.newYearGroup);

    // Outside both windows: when the next one begins (written now, with the scene's build).
    eng::GameObject& none = Panel(slot, "NoEventGroup", {0, 0}, layout.easter.contentSize, glm::vec4(0));
    view.noEventGroup = &none;
    Localized(Text(none, "NoEventText", "No event right now", {0, 180}, {820, 100}, 64, UiColours::GOLD), "event_none");
    Localized(Text(none, "NoEventNextCaption", "Next event", {0, 20}, {820, 70}, 44), "event_next");
    const eng::Clock* clock = eng::Clock::Current();
    const std::int64_t now = clock ? clock->UnixSeconds() : 0;
    const std::int64_t easterStart = data.easter.window.NextStart(now), newYearStart = data.newYear.window.NextStart(now);
    // Equal starts go to Easter, as in EventIcon. This one flag also picks the name, its key and
    // the date below, which keeps the three on the same edition.
    const bool easterFirst = easterStart <= newYearStart;
    const EventEditionData& next = easterFirst ? data.easter : data.newYear;
    Localized(Text(none, "NoEventNextName", next.name, {0, -70}, {820, 80}, 56, {0.85f, 0.88f, 0.95f, 1}),
              easterFirst ? "event_easter" : "event_newyear");
    Text(none, "NoEventNextDate", eng::Clock::FormatUtcDate(easterFirst ? easterStart : newYearStart), {0, -160}, {820, 80}, 56, UiColours::GOLD);
    none.SetActive(false);
}

} // namespace content
