/*
 * Creates the quest store and the widgets that display it. BuildQuests puts a Quests component on
 * the managers' object, with the reset period and pointers to the shared definitions.
 * BuildQuestsPanel makes a QuestsUI under the canvas and gives it the countdown label and one row
 * per quest of a set. The rows start with blank or zero values; QuestObjectUI receives pointers to
 * their widgets, through which they can be filled later.
 */
#include "content/ui/QuestsPanel.h"

#include <string>

#include "common/StateLooks.h"
#include "content/data/QuestData.h"
#include "content/looks/BossAnimators.h"
#include "content/ui/MenuLayout.h"
#include "content/ui/Ui.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "quests/Quests.h"
#include "quests/QuestsExecutor.h"
#include "quests/QuestsUI.h"

namespace content {

namespace {

constexpr glm::vec2 ROW{820, 230};
constexpr glm::vec4 ROW_COLOUR{0.2f, 0.23f, 0.36f, 1};
// Room for the longest title with its kind in capitals, so a title set again takes no heap.
constexpr std::size_t TITLE_ROOM = 128;

// The progress details and the green "done" banner are centred on the same spot in the row, so
// they are two states of one area. The banner starts inactive, and both are handed to the
// QuestObjectUI, which can then swap them.
QuestObjectUI& Row(eng::GameObject& slot, int index, float y) {
    eng::GameObject& row = Panel(slot, "QuestRow" + std::to_string(index + 1), {0, y}, ROW, ROW_COLOUR);
    auto& ui = row.AddComponent<QuestObjectUI>();
    eng::Label& name = Text(row, "QuestName", "", {-90, 62}, {600, 70}, 44, UiColours::GOLD);
    name.align = eng::TextAlign::Left;
    name.text.reserve(TITLE_ROOM);
    ui._questName = &name;

    eng::GameObject& details = Panel(row, "QuestDetails", {0, -30}, {ROW.x, 130}, glm::vec4(0));
    ui._questContainer = &details;
    eng::GameObject& bar = Panel(details, "QuestProgressBar", {-170, 0}, {420, 44}, {0.08f, 0.08f, 0.14f, 0.75f});
    auto& slider = bar.AddComponent<eng::Slider>();
    slider.interactable = false;
    // The bar is drawn by its fill; the slider only holds the value.
    slider.SetEnabled(false);
    ui._slider = &slider;
    // The bar is 420 x 44 and its fill 408 x 32, so a 6-unit border of the dark bar stays visible
    // even when full.
    eng::GameObject& fill = Panel(bar, "QuestProgressFill", {0, 0}, {408, 32}, UiColours::GREEN);
    auto& fillImage = *fill.GetComponent<eng::Image>();
    fillImage.fillMethod = eng::FillMethod::Horizontal;
    fillImage.fillAmount = 0;
    auto& look = bar.AddComponent<HealthBarLook>();
    look.slider = &slider;
    look.fill = &fillImage;
    eng::Label& progress = Text(details, "QuestProgress", "0/0", {145, 0}, {190, 60}, 36);
    progress.text.reserve(24);
    ui._questDescription = &progress;
    eng::GameObject& reward = Panel(details, "QuestReward", {325, 0}, {150, 80}, {0, 0, 0, 0.35f});
    Text(reward, "QuestRewardCoin", "$", {-45, 0}, {40, 70}, 40, UiColours::GOLD);
    ui._reward = &Text(reward, "QuestRewardText", "0", {18, 0}, {100, 70}, 40, UiColours::GOLD);

    eng::GameObject& done = Panel(row, "QuestCompleted", {0, -30}, {ROW.x - 40, 120}, {0.2f, 0.62f, 0.32f, 1});
    Localized(Text(done, "QuestCompletedText", "Done! Reward paid", {0, 0}, {ROW.x - 60, 100}, 48), "quest_done");
    done.SetActive(false);
    ui._questCompleted = &done;
    return ui;
}

} // namespace

void BuildQuests(eng::GameObject& managers, QuestsExecutor& executor) {
    QuestData& data = QuestDefinitions();
    auto& quests = managers.AddComponent<Quests>();
    quests._timeToReset = data.periodSeconds;
    quests._executor = &executor;
    // The store keeps raw pointers while the pool keeps its own handles, so the pool's quests must
    // outlive this component.
    for (const auto& quest : data.pool) quests._questsSO.push_back(quest.get());
}

void BuildQuestsPanel(const MenuLayout& layout) {
    eng::GameObject& slot = *layout.quests.content;
    const float h = layout.quests.contentSize.y;
    auto& ui = eng::World::Current().CreateObject("QuestsUI", &layout.canvas->GetTransform()).AddComponent<QuestsUI>();
    // The caption ends left of the countdown, also in its longer Russian words.
    eng::Label& caption = Localized(Text(slot, "QuestsNextCaption", "New quests in", {-150, h / 2 - 60}, {500, 70}, 38), "quests_next");
    caption.align = eng::TextAlign::Right;
    ui._timeToUpdate = &Text(slot, "QuestsCountdown", "00:00:00", {250, h / 2 - 60}, {260, 80}, 56, UiColours::GOLD);
    // Rows are 230 tall and step down by 260, leaving a gap of 30. The first centre lies 250 below
    // the top, so its upper edge is at 135, clear of the countdown, which ends at 100.
    for (int i = 0; i < Quests::SET_SIZE; ++i) ui._questObjects.emplace_back(&Row(slot, i, h / 2 - 250 - 260.0f * static_cast<float>(i)));
}

} // namespace content
