/*
 * Builds the menu's case screen: four case slots, the free daily case, the odds panel, two small
 * pop-ups and the opening window with its reward card. The building functions create widgets and
 * hand pointers to the components that run them; the slots, the opening window and the menu's open
 * and close actions all meet in one CaseHandlerUI. The pop-ups are made before the slots, which
 * need references to them. Click handlers hold weak references and check them, so a target that is
 * gone is skipped. WaitText and the window for a case that cannot be opened are also offered to
 * other code.
 */
#include "content/ui/CasePanels.h"

#include <cstdio>
#include <string>

#include "content/data/Data.h"
#include "ads/RewardedVideoButton.h"
#include "cases/Case.h"
#include "cases/CaseCard.h"
#include "cases/CaseHandler.h"
#include "cases/CaseHandlerUI.h"
#include "cases/CaseLooks.h"
#include "cases/CaseUI.h"
#include "cases/CaseWindow.h"
#include "cases/DailyCase.h"
#include "cases/OpenCaseHandler.h"
#include "common/AudioController.h"
#include "common/BackClose.h"
#include "common/PopUp.h"
#include "common/StateLooks.h"
#include "content/data/CaseData.h"
#include "content/looks/BossAnimators.h"
#include "content/ui/HeroPictures.h"
#include "content/ui/MenuLayout.h"
#include "content/ui/Ui.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "shell/LocalizedName.h"
#include "shell/Menu.h"

namespace content {

namespace {

using C = UiColours;
// Fully transparent, for panels that serve as containers, picture holders or press areas without a
// visible background.
constexpr glm::vec4 CLEAR{0, 0, 0, 0};
// Slots stand 250 apart, so a width of 230 leaves gaps of 20 between them.
constexpr glm::vec2 SLOT{230, 300};
constexpr float SLOTS_Y = -170;
// Slot colours: closed, waiting, can open, empty.
constexpr std::array<glm::vec4, 4> SLOT_COLOURS{glm::vec4{0.55f, 0.2f, 0.22f, 0.95f}, glm::vec4{0.85f, 0.55f, 0.15f, 0.95f},
                                                glm::vec4{0.2f, 0.68f, 0.32f, 0.95f}, glm::vec4{0.2f, 0.22f, 0.3f, 0.7f}};

// A square picture that lets presses through to whatever lies under it; otherwise an icon on a
// slot would swallow the slot's taps. The image is returned so that the caller can keep it or set
// its sprite.
eng::Image& Picture(eng::GameObject& parent, const std::string& name, glm::vec2 at, float size) {
    eng::GameObject& o = Panel(parent, name, at, {size, size}, CLEAR);
    o.GetComponent<eng::Image>()->raycastTarget = false;
    ShowPictures(o, Data().heroes);
    return *o.GetComponent<eng::Image>();
}

// Returns the object it was given, so a panel can be built and hidden in one expression.
eng::GameObject& Hidden(eng::GameObject& o) {
    o.SetActive(false);
    return o;
}

// A label that shows one of two texts by the game's language and follows its changes.
eng::Label& TwoLanguages(eng::GameObject& parent, const std::string& name, const std::string& english, const std::string& russian,
                         glm::vec2 at, glm::vec2 size, float fontSize, glm::vec4 colour = glm::vec4(1)) {
    eng::Label& label = Text(parent, name, english, at, size, fontSize, colour);
    auto& text = label.GetGameObject().AddComponent<LocalizedName>();
    text._text = &label;
    text.Set(english, russian);
    return label;
}

// Takes a share from 0 to 1. Shares of a tenth or more, and zero, are shown whole, smaller ones
// with one decimal so that rare rewards stay distinguishable: 0.25 gives "25%", 0.05 gives "5.0%"
// and 0 gives "0%".
std::string Percent(float share) {
    char text[16];
    std::snprintf(text, sizeof(text), share * 100 >= 10 || share == 0 ? "%.0f%%" : "%.1f%%", share * 100.0f);
    return text;
}

// What the draw gives, from the same order and shares the draw itself walks.
void OddsBlock(eng::GameObject& parent, const CaseSO& kind, int row) {
    // Rows 0 to 3 are centred at 400, 122, -156 and -434; at a height of 270 that leaves gaps of
    // 8.
    const float y = 400 - 278.0f * static_cast<float>(row);
    eng::GameObject& block = Panel(parent, "CaseOdds" + std::to_string(row), {0, y}, {900, 270}, {1, 1, 1, 0.06f});
    // The case colour is mixed 60 percent towards white to stay readable as text: a channel of 0.5
    // becomes 0.5 * 0.4 + 0.6 = 0.8.
    TwoLanguages(block, "CaseOddsName" + std::to_string(row), kind.Name, kind.RussianName, {0, 95}, {860, 70}, 50,
                 CaseColour(static_cast<int>(kind.Rarity)) * 0.4f + glm::vec4(0.6f, 0.6f, 0.6f, 0.6f));
    std::string groups;
    // The separator goes before each group except the first, so the line has no stray spaces at
    // its ends.
    for (const HeroGroupOdds& odds : DrawOrder(*kind.Rewards)) {
        groups += std::string(groups.empty() ? "" : "  ") + RarityName(odds.group->Rarity) + " " + Percent(odds.Share());
    }
    Text(block, "CaseOddsHeroes" + std::to_string(row), groups, {0, 20}, {860, 60}, 38);
    const CaseReward& t = *kind.Rewards;
    // The maximum counts as exclusive, so one less is shown: 5 and 10 read "5-9". The outer max
    // keeps equal bounds from running backwards: 5 and 5 read "5-5", not "5-4". The gems' range
    // below follows the same rule.
    const std::string chips = std::to_string(t.MinChips) + "-" + std::to_string(std::max(t.MinChips, t.MaxChips - 1));
    // The donate coins by the wallet's own word ("donate" in the locale tables): Gems, Алмазы.
    const std::string gems = Percent(static_cast<float>(t.ChanceDonate) / 100) + " (" + std::to_string(t.MinDonate) + "-" +
                             std::to_string(std::max(t.MinDonate, t.MaxDonate - 1)) + ")";
    // The numbers are worked out once and shared by both languages. ChanceDonate is in whole
    // percent, hence the division by 100 before Percent, which multiplies again: 25 becomes 0.25
    // and then "25%".
    TwoLanguages(block, "CaseOddsCoins" + std::to_string(row), "Chips " + chips + "   Gems " + gems,
                 "\xD0\xA7\xD0\xB8\xD0\xBF\xD1\x8B " + chips + "   \xD0\x90\xD0\xBB\xD0\xBC\xD0\xB0\xD0\xB7\xD1\x8B " + gems,
                 {0, -50}, {860, 60}, 38);
    TwoLanguages(block, "CaseOddsWait" + std::to_string(row), WaitText(kind.TimeToOpen, false), WaitText(kind.TimeToOpen, true), {0, -110},
                 {860, 50}, 34, {0.8f, 0.85f, 1, 1});
}

// The Russian noun after a number: 1 час, 2 часа, 5 часов (21 час, 12 часов).
const char* RussianCount(std::int64_t n, const char* one, const char* few, const char* many) {
    // The last two digits are tested before the last one, because 11 to 14 break the rule of the
    // final digit: 22 takes `few`, but 12 and 112 take `many`. Zero also takes `many`. `n` must
    // not be negative, which WaitText ensures.
    const std::int64_t tens = n % 100, units = n % 10;
    if (tens >= 11 && tens <= 14) return many;
    return units == 1 ? one : units >= 2 && units <= 4 ? few : many;
}

// `root` is the dimmed layer to show and hide; `window` is the parent for the caller's buttons.
struct SmallPopUp {
    eng::GameObject* root;
    eng::GameObject* window;
};

// A dimmed layer over the view with a window and its text, hidden until asked for.
SmallPopUp MakeSmallPopUp(eng::GameObject& parent, const std::string& name, const std::string& textKey, glm::vec2 size) {
    // The layer comes back still active: the caller adds its buttons and then switches it off.
    // While shown, it catches presses meant for the view beneath.
    eng::GameObject& dim = Panel(parent, name, {0, 0}, {1080, 1920}, C::DIM);
    dim.GetComponent<eng::Image>()->raycastTarget = true;
    eng::GameObject& window = Panel(dim, name + "Window", {0, 0}, size, C::PANEL);
    // The text box is 220 high, so its top edge is 60 below the window's top whatever the height:
    // a window of 620 puts its centre at 140, one of 560 at 110.
    Localized(Text(window, name + "Text", "", {0, size.y / 2 - 170}, {size.x - 80, 220}, 46), textKey);
    return {&dim, &window};
}

// Silent when there is no audio controller, so handlers can call it without checking.
void PressSound() {
    if (AudioController::Instance) AudioController::Instance->PlayPressButton();
}

// The button hides `target`, and so does the back button while it is shown.
void HideOnClick(eng::Button& button, eng::GameObject& target) {
    target.AddComponent<BackClose>().button = &button;
    // The handler may outlive the target, so it holds a weak reference. If the target is gone, the
    // click just makes its sound.
    const eng::Ref<eng::GameObject> self = &target;
    button.onClick.Add([self] {
        if (eng::GameObject* p = self.Get()) p->SetActive(false);
        PressSound();
    });
}

// Each slot is a button with a CaseUI on the same object. All four share the two pop-ups, which
// must therefore exist before this call.
void BuildSlots(eng::GameObject& ui, const ShelfModels& shelf, eng::GameObject& reducePanel,
                eng::GameObject& hint, CaseHandlerUI& handlerUI) {
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        // Centres run -375, -125, 125 and 375, so the row is symmetrical about the middle. Each
        // slot starts in the empty colour.
        eng::Button& button = MakeButton(ui, "CaseSlot" + n, "", {-375 + 250.0f * static_cast<float>(i), SLOTS_Y}, SLOT, SLOT_COLOURS[3]);
        eng::GameObject& o = button.GetGameObject();
        auto& slot = o.AddComponent<CaseUI>();
        slot._background = o.GetComponent<eng::Image>();
        slot._colors = SLOT_COLOURS;
        slot._icon = &Picture(o, "CaseSlotIcon" + n, {0, 40}, 160);
        slot._time = &Text(o, "CaseSlotTime" + n, "", {0, -100}, {220, 64}, 40);
        slot._emptyText = &Localized(Text(o, "CaseSlotEmpty" + n, "Empty", {0, 0}, {210, 80}, 42, {1, 1, 1, 0.6f}), "case_empty").GetGameObject();
        // Every slot gets all four case pictures, not just the one matching its own number.
        for (int k = 0; k < 4; ++k) slot._sprites.push_back("case_" + std::to_string(k));
        // Ties the slot to the models at the same index of the shelf, so both must count in the
        // same direction.
        slot._shelfModels = shelf[static_cast<std::size_t>(i)];
        slot.reduceTimePanel = &reducePanel;
        slot.reduceTimeHintPanel = &hint;
        button.onClick.Add(&slot, &CaseUI::OpenCase);
        // Appended in building order, so the position in this list equals the slot number.
        handlerUI._casesUI.push_back(&slot);
    }
}

void BuildDailyCase(eng::GameObject& ui, eng::GameObject& canvas, const eng::Prefab& coinPopUp) {
    eng::Button& button = MakeButton(ui, "DailyCaseButton", "", {0, -520}, {640, 210}, {0.2f, 0.45f, 0.7f, 0.95f});
    eng::GameObject& o = button.GetGameObject();
    // Picture sets the holder up for the heroes' pictures; the sprite chosen here makes this one a
    // coin.
    Picture(o, "DailyCaseIcon", {-220, 0}, 160).sprite = "coin_0";
    Localized(Text(o, "DailyCaseTitle", "Free case", {70, 45}, {440, 70}, 50, C::GOLD), "case_daily_title");
    auto& daily = o.AddComponent<DailyCase>();
    // The waiting time and the "Ready!" label take up the same rectangle, so they would overlap if
    // both were shown.
    daily._timeToNextBonusText = &Text(o, "DailyCaseTime", "", {70, -40}, {440, 70}, 48);
    daily._bonusReadyText = &Localized(Text(o, "DailyCaseReady", "Ready!", {70, -40}, {440, 70}, 48, {0.6f, 1, 0.6f, 1}), "case_daily_ready");
    daily._canvas = &canvas;
    // Passed by address, so the caller's prefab has to outlive this component.
    daily._adChipsPopUp = &coinPopUp;
    button.onClick.Add(&daily, &DailyCase::OpenCase);
}

void BuildOdds(eng::GameObject& ui) {
    eng::Button& open = Localized(MakeButton(ui, "CaseOddsButton", "Chances", {0, -730}, {420, 110}, C::BLUE), "case_odds_button");
    // Built empty and hidden: only the title and the close button exist until the first click on
    // the open button.
    eng::GameObject& panel = Hidden(Panel(ui, "CaseOddsPanel", {0, -60}, {960, 1400}, C::PANEL));
    panel.GetComponent<eng::Image>()->raycastTarget = true;
    Localized(Text(panel, "CaseOddsTitle", "Chances", {0, 610}, {800, 90}, 62, C::GOLD), "case_odds_title");
    HideOnClick(Localized(MakeButton(panel, "CaseOddsClose", "OK", {0, -630}, {320, 110}, C::GREEN), "heroes_ok"), panel);
    // Filled at the first look from the store's own kinds (the store may wake after this build).
    const eng::Ref<eng::GameObject> shown = &panel;
    open.onClick.Add([shown] {
        eng::GameObject* p = shown.Get();
        if (!p) return;
        // The child's name is the mark that the panel is filled, so it must match the name
        // OddsBlock gives row 0, or every opening would add the blocks again. If the handler is
        // missing or has no kinds yet, the panel opens without rows and the next click tries
        // again. Four rows is the limit: the fourth ends at -569, just above the close button's
        // top at -575.
        if (!p->GetTransform().Find("CaseOdds0") && CaseHandler::Instance)
            for (std::size_t i = 0; i < CaseHandler::Instance->CasesSO.size() && i < 4; ++i)
                OddsBlock(*p, CaseHandler::Instance->CasesSO[i], static_cast<int>(i));
        p->SetActive(true);
        PressSound();
    });
}

// The watch button is handed to ReduceTimePanel rather than given a click action here; only
// "Later" gets its action in this function.
eng::GameObject& BuildReducePanel(eng::GameObject& ui) {
    const SmallPopUp p = MakeSmallPopUp(ui, "ReduceTimePanel", "case_reduce_text", {860, 620});
    auto& reduce = p.root->AddComponent<ReduceTimePanel>();
    reduce.reducebutton = &Localized(MakeButton(*p.window, "ReduceTimeButton", "Watch video", {0, -90}, {560, 140}, C::GREEN), "watch_video");
    // With no video to show the button dims and says so, rather than doing nothing.
    auto& video = reduce.reducebutton->GetGameObject().AddComponent<RewardedVideoButton>();
    video.button = reduce.reducebutton;
    // The button's own label becomes the caption, so the video component can change its wording.
    video.caption = reduce.reducebutton->GetGameObject().GetComponentInChildren<eng::Label>(true);
    HideOnClick(Localized(MakeButton(*p.window, "ReduceTimeClose", "Later", {0, -240}, {360, 110}, C::GREY), "case_reduce_later"), *p.root);
    // Switched off only after its parts are in place; the slots hold the reference and can show it
    // later.
    p.root->SetActive(false);
    return *p.root;
}

// Has a single button, which just hides the hint.
eng::GameObject& BuildHint(eng::GameObject& ui) {
    const SmallPopUp p = MakeSmallPopUp(ui, "ReduceTimeHint", "case_hint_text", {860, 560});
    HideOnClick(Localized(MakeButton(*p.window, "ReduceTimeHintOk", "OK", {0, -180}, {320, 110}, C::GREEN), "heroes_ok"), *p.root);
    p.root->SetActive(false);
    return *p.root;
}

// Builds the reward card and fills in CaseCard's references, leaving names, counts and pictures
// blank. The tap button lies under the card and covers the whole window, so the card and its frame
// must not catch presses.
CaseCard& BuildCard(eng::GameObject& window) {
    eng::GameObject& card = Panel(window, "CaseCard", {0, -470}, {720, 600}, {0.1f, 0.1f, 0.16f, 0.96f});
    card.GetComponent<eng::Image>()->raycastTarget = false;
    auto& c = card.AddComponent<CaseCard>();
    eng::GameObject& frame = Panel(card, "CaseCardFrame", {0, 230}, {700, 120}, RarityColour(0));
    frame.GetComponent<eng::Image>()->raycastTarget = false;
    c._questionImage = frame.GetComponent<eng::Image>();
    c._name = &Text(frame, "CaseCardName", "", {0, 0}, {680, 100}, 60);
    c._icon = &Picture(card, "CaseCardIcon", {-200, 40}, 220);
    c._rarity = &Text(card, "CaseCardRarity", "", {130, 110}, {420, 70}, 46);
    c._count = &Text(card, "CaseCardCount", "", {130, 20}, {420, 100}, 84, C::GOLD);
    c._level = &Text(card, "CaseCardLevel", "", {130, -60}, {420, 60}, 44);
    eng::GameObject& bar = Panel(card, "CaseCardSlider", {0, -150}, {640, 50}, {0.05f, 0.05f, 0.1f, 1});
    auto& slider = bar.AddComponent<eng::Slider>();
    slider.interactable = false;
    // Switches off the slider component, not the bar object: the slider just holds the value, and
    // HealthBarLook ties it to the fill image.
    slider.SetEnabled(false);
    // Smaller than the 640 by 50 bar, leaving a dark rim of 6 at the sides and 5 above and below.
    eng::GameObject& fill = Panel(bar, "CaseCardSliderFill", {0, 0}, {628, 40}, {0.3f, 0.8f, 0.45f, 1});
    auto& fillImage = *fill.GetComponent<eng::Image>();
    fillImage.fillMethod = eng::FillMethod::Horizontal;
    auto& look = bar.AddComponent<HealthBarLook>();
    look.slider = &slider;
    look.fill = &fillImage;
    c._slider = &slider;
    c._countSlider = &Text(bar, "CaseCardXp", "", {0, 0}, {620, 50}, 38);
    c._readyForUpgrade = &Localized(Text(card, "CaseCardReady", "Ready to level up!", {0, -225}, {680, 60}, 44, {0.6f, 1, 0.6f, 1}), "case_card_ready");
    // Indexed by rarity from 0 to 3, using the same colour function as the frame's starting
    // colour.
    for (int r = 0; r < 4; ++r) c._colorRarity[static_cast<std::size_t>(r)] = RarityColour(r);
    c._coinSprites = {"coin_0"};
    c._animator = &card.AddComponent<eng::Animator>(MakeCaseCardController());
    card.AddComponent<CaseCardLook>();
    card.SetActive(false);
    return c;
}

} // namespace

// Whole hours are given in hours, anything else in minutes rounded up, so the wait is never
// understated: 7200 gives 2 hours, 5400 gives 90 minutes and 61 gives 2 minutes. Zero and negative
// times give 0 minutes.
std::string WaitText(std::int64_t seconds, bool russian) {
    // Zero also divides by 3600 evenly; without the first test it would read as 0 hours.
    const bool hours = seconds > 0 && seconds % 3600 == 0;
    // Adding 59 before the division rounds up: 61 + 59 = 120 gives 2, while an exact 60 + 59 = 119
    // still gives 1. Negative input is raised to 0 beforehand.
    const std::int64_t n = hours ? seconds / 3600 : (std::max<std::int64_t>(seconds, 0) + 59) / 60;
    const std::string number = std::to_string(n);
    if (russian) {
        const char* noun = hours ? RussianCount(n, "\xD1\x87\xD0\xB0\xD1\x81", "\xD1\x87\xD0\xB0\xD1\x81\xD0\xB0", "\xD1\x87\xD0\xB0\xD1\x81\xD0\xBE\xD0\xB2")
                                 : RussianCount(n, "\xD0\xBC\xD0\xB8\xD0\xBD\xD1\x83\xD1\x82\xD0\xB0", "\xD0\xBC\xD0\xB8\xD0\xBD\xD1\x83\xD1\x82\xD1\x8B",
                                                "\xD0\xBC\xD0\xB8\xD0\xBD\xD1\x83\xD1\x82");
        return "\xD0\x9E\xD1\x82\xD0\xBA\xD1\x80\xD1\x8B\xD0\xB2\xD0\xB0\xD0\xB5\xD1\x82\xD1\x81\xD1\x8F " + number + " " + noun; // Открывается
    }
    // Only a count of exactly 1 takes the singular, so 3600 reads "Opens in 1 hour" and 0 reads
    // "Opens in 0 minutes".
    return "Opens in " + number + (hours ? (n == 1 ? " hour" : " hours") : (n == 1 ? " minute" : " minutes"));
}

// The prefab is created on the first call and shared by later ones, so the returned reference
// stays valid for the rest of the program.
const eng::Prefab& CantOpenCaseWindow() {
    static const eng::Prefab prefab{"CantOpenCaseWindow", [](eng::GameObject& root) {
                                        root.AddComponent<eng::UiRect>().Place({0, 0}, {1080, 1920});
                                        auto& dim = root.AddComponent<eng::Image>();
                                        dim.color = C::DIM;
                                        dim.raycastTarget = true;
                                        eng::GameObject& window = Panel(root, "Window", {0, 0}, {860, 520}, C::PANEL);
                                        Localized(Text(window, "CantOpenText", "", {0, 80}, {780, 240}, 48), "case_cant_open");
                                        eng::Button& ok = Localized(MakeButton(window, "CantOpenOk", "OK", {0, -160}, {320, 110}, C::GREEN), "heroes_ok");
                                        // Taken from the root this function is building, so the OK
                                        // button closes its own copy of the window.
                                        const eng::Ref<eng::GameObject> self = &root;
                                        ok.onClick.Add([self] {
                                            // This window is destroyed on closing, unlike the
                                            // panels above, which are hidden and shown again.
                                            if (eng::GameObject* o = self.Get()) PopUp::CloseAndDestroy(*o);
                                            PressSound();
                                        });
                                        // Gives the back button the same effect as OK, so both
                                        // ways out go through the same closing code.
                                        root.AddComponent<BackClose>().button = &ok;
                                        PopUp::Open(root);
                                    }};
    return prefab;
}

// `window` must already have its _pointSpawnCase, since it is read here once for the fixer.
// `panel.content` must not be null; `panel.close` may be.
void BuildCaseView(const MenuPanel& panel, Menu& menu, const ShelfModels& shelf, eng::GameObject& shelfGroup, CaseWindow& window,
                   const eng::Prefab& coinPopUp) {
    eng::GameObject& content = *panel.content;
    eng::World& world = content.GetWorld();
    eng::GameObject& ui = Panel(content, "GameCaseUI", {0, 0}, panel.contentSize, CLEAR);
    // This container spans the whole view; if it caught presses, it could block what lies behind
    // its empty areas.
    ui.GetComponent<eng::Image>()->raycastTarget = false;

    // Created in the world rather than under the view's content, so hiding the view does not hide
    // the object that runs the cases.
    eng::GameObject& holder = world.CreateObject("CaseHandlerUI");
    auto& handlerUI = holder.AddComponent<CaseHandlerUI>();
    // The actions are stored in the handler, so they hold the menu weakly and do nothing once it
    // is gone.
    const eng::Ref<Menu> menuRef = &menu;
    handlerUI._menu.OpenCase = [menuRef] {
        if (Menu* m = menuRef.Get()) m->OpenCase();
    };
    handlerUI._menu.CloseCase = [menuRef] {
        if (Menu* m = menuRef.Get()) m->CloseCase();
    };
    handlerUI._canvas = &menu.GetGameObject();

    // Both pop-ups hang on the content, not on `ui`, so they do not disappear when `ui` alone is
    // hidden.
    eng::GameObject& reducePanel = BuildReducePanel(content);
    eng::GameObject& hint = BuildHint(content);
    BuildSlots(ui, shelf, reducePanel, hint, handlerUI);
    BuildDailyCase(ui, content, coinPopUp);
    BuildOdds(ui);

    // The opening window: a tap anywhere takes the next step.
    eng::GameObject& opening = Panel(content, "CaseOpenWindow", {0, 0}, panel.contentSize, CLEAR);
    // An invisible button the size of the view. Its click goes straight to the card, which decides
    // what the next step is.
    eng::Button& tap = MakeButton(opening, "CaseOpenTap", "", {0, 0}, panel.contentSize, CLEAR);
    Localized(Text(opening, "CaseOpenHint", "Tap!", {0, 700}, {800, 90}, 64, C::GOLD), "case_open_hint");
    CaseCard& card = BuildCard(opening);
    auto& open = holder.AddComponent<OpenCaseHandler>();
    open._caseCard = &card;
    tap.onClick.Add(&card, &CaseCard::NextReward);
    // Back takes the same next step as a tap, so the last one closes the window (and with it the
    // case view) as a tap would.
    auto& back = opening.AddComponent<BackClose>();
    back.button = &tap;
    back.steps = true;
    // Hidden only now that the tap, the card and the back action are connected; CaseHandlerUI gets
    // the window next.
    opening.SetActive(false);
    handlerUI._openWindow = &opening;

    // Receives the pieces that concern the whole view while a case opens: the opening window, the
    // normal interface, the stage, the shelf and the close button.
    auto& fixer = holder.AddComponent<CaseFixer>();
    fixer.casee = &opening;
    fixer.GameCaseUI = &ui;
    fixer._stage = window._pointSpawnCase;
    fixer._shelf = &shelfGroup;
    // A panel without a close button leaves this reference unset.
    if (panel.close) fixer._close = &panel.close->GetGameObject();
}

} // namespace content
