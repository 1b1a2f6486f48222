/*
 * Builds the menu's booster upgrade window and wires each row to a BoosterUpgrade component, which
 * gets the row's config, colours, pips, texts and buy button. The rows hang on a group of their
 * own inside the window, so they can be moved to another parent as one piece. Everything sits
 * under the dimmed background, which is switched off once the tree is complete; activating that
 * one object opens the panel. The returned struct holds plain pointers into this tree.
 */
#include "content/ui/BoosterPanel.h"

#include <string>

#include "content/data/Data.h"
#include "boosters/BoosterUpgrade.h"
#include "content/ui/Ui.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"
#include "run/MoneyText.h"
#include "shop/RowsHost.h"

namespace content {

namespace {

constexpr glm::vec4 DIM{0, 0, 0, 0.6f};
constexpr glm::vec4 WINDOW{0.12f, 0.14f, 0.22f, 0.97f};
constexpr glm::vec4 ROW{1, 1, 1, 0.06f};
constexpr glm::vec4 CANNOT_PAY{0.42f, 0.42f, 0.48f, 1};
constexpr glm::vec4 CAN_PAY{0.2f, 0.72f, 0.35f, 1};
constexpr glm::vec4 NEXT_PIP{1, 0.8f, 0.2f, 1};
constexpr glm::vec4 BOUGHT_PIP{0.3f, 0.82f, 0.42f, 1};
constexpr glm::vec4 LATER_PIP{0.3f, 0.32f, 0.38f, 1};
constexpr float ROW_HEIGHT = 240;
constexpr float PIP_WIDTH = 92;
// Puts the top row's centre at 340 in the window: the group sits at 340 - 360 = -20, and its first
// row is 360 above the group's centre.
constexpr glm::vec2 ROWS_AT{0, 340 - ROW_HEIGHT * 1.5f};

// `kind` indexes the configs, the colours and the name keys alike, so the three must keep the same
// order. `y` is the row's centre within its parent.
BoosterUpgrade& BuildRow(eng::GameObject& window, std::size_t kind, float y) {
    const BoosterConfig& config = Data().boosters.configs[kind];
    eng::GameObject& row = Panel(window, "BoosterRow" + std::to_string(kind), {0, y}, {920, ROW_HEIGHT - 20}, ROW);
    auto& upgrade = row.AddComponent<BoosterUpgrade>();
    upgrade._booster = &config;
    upgrade._colorButtonBuy = {CANNOT_PAY, CAN_PAY};
    upgrade._colorLevel = {NEXT_PIP, BOUGHT_PIP, LATER_PIP};

    Panel(row, "Icon", {-380, 20}, {110, 110}, BOOSTER_COLOURS[kind]).GetComponent<eng::Image>()->shape = eng::ImageShape::Circle;
    auto& name = Localized(Text(row, "Name", config.Name, {-60, 62}, {520, 70}, 46), BOOSTER_NAME_KEYS[kind]);
    name.align = eng::TextAlign::Left;
    // One pip per level above the first, side by side under the name.
    const int pips = std::max(config.MaxLevel, 1);
    // The first pip's left edge is at -300, so its centre is at -254; the next ones follow every
    // 100 units (92 wide plus a gap of 8), at -154, -54 and so on.
    const float left = -300 + PIP_WIDTH / 2;
    for (int i = 0; i < pips; ++i) {
        eng::GameObject& pip = Panel(row, "Level" + std::to_string(i), {left + (PIP_WIDTH + 8) * static_cast<float>(i), -30},
                                     {PIP_WIDTH, 56}, LATER_PIP);
        upgrade._levelsImage.emplace_back(pip.GetComponent<eng::Image>());
    }
    upgrade._durationText = &Text(row, "Duration", "", {0, 0}, {PIP_WIDTH, 56}, 34, {0.1f, 0.1f, 0.12f, 1});
    // There is a last pip even when MaxLevel is 0 or less, because the pip count is raised to at
    // least 1. The top duration is its child and so stays on it wherever the row goes.
    eng::GameObject& last = upgrade._levelsImage.back().Get()->GetGameObject();
    upgrade._topDurationText = &Text(last, "TopDuration", "", {0, 0}, {PIP_WIDTH, 56}, 34, {0.1f, 0.1f, 0.12f, 1});
    upgrade._topDurationText.Get()->GetGameObject().SetActive(false);

    auto& buy = MakeButton(row, "BuyButton", "", {330, -10}, {220, 150}, CANNOT_PAY);
    // Looked up before the coin sign is added to the button, so the search cannot return that
    // label instead of the price.
    eng::Label& price = *buy.GetGameObject().GetComponentInChildren<eng::Label>(true);
    price.fontSize = 44;
    upgrade._priceCoin = &Text(buy.GetGameObject(), "Coin", "$", {0, 48}, {220, 50}, 38, {1, 0.8f, 0.15f, 1}).GetGameObject();
    upgrade._buyButton = buy.GetGameObject().GetComponent<eng::Image>();
    upgrade._priceButton = &price;
    buy.onClick.Add(&upgrade, &BoosterUpgrade::Upgrade);
    return upgrade;
}

} // namespace

BoosterPanel BuildBoosterPanel(eng::GameObject& canvas) {
    BoosterPanel p;
    eng::GameObject& background = Panel(canvas, "BoostersBackground", {0, 0}, {1080, 1920}, DIM);
    // The dimmed screen keeps presses off the menu behind it.
    background.GetComponent<eng::Image>()->raycastTarget = true;
    eng::GameObject& window = Panel(background, "BoostersWindow", {0, 40}, {980, 1380}, WINDOW);
    Localized(Text(window, "Title", "Boosters", {0, 600}, {800, 110}, 80, {1, 0.85f, 0.3f, 1}), "boosters.title");
    eng::GameObject& wallet = Panel(window, "Wallet", {0, 500}, {420, 80}, {0, 0, 0, 0.3f});
    Text(wallet, "CoinIcon", "$", {-150, 0}, {60, 80}, 50, {1, 0.8f, 0.15f, 1});
    wallet.AddComponent<MoneyText>()._text = &Text(wallet, "Balance", "0", {30, 0}, {300, 80}, 50);
    // The rows are one group that the shop's boosters tab borrows while it shows.
    eng::GameObject& rows = Panel(window, "BoosterRows", ROWS_AT, {920, ROW_HEIGHT * 4}, glm::vec4(0));
    // With rows 240 apart, the centres are 360, 120, -120 and -360 within the group.
    for (std::size_t kind = 0; kind < p.rows.size(); ++kind)
        p.rows[kind] = &BuildRow(rows, kind, ROW_HEIGHT * 1.5f - ROW_HEIGHT * static_cast<float>(kind));
    auto& host = window.AddComponent<RowsHost>();
    host.rows = &rows;
    // The same constant placed the group above, so its home position in this window has one
    // source.
    host.at = ROWS_AT;
    p.rowsGroup = &rows;
    p.close = &Localized(MakeButton(window, "BoostersCloseButton", "Close", {0, -590}, {420, 130}, {0.4f, 0.42f, 0.48f, 1}),
                         "boosters.close");
    background.SetActive(false);
    p.background = &background;
    p.window = &window;
    return p;
}

} // namespace content
