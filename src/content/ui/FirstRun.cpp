/*
 * Adds the hints of a run's start and the best-score displays to canvases that already exist.
 * RunHints gets the "Tap to start" text and the swipe hints, BestScore gets the record badge and
 * the number on the end window, and BestScoreText gets the menu's number. The score texts are made
 * with "000000" as their first content, and their components hold pointers to the labels.
 */
#include "content/ui/FirstRun.h"
#include "run/HintMotion.h"

#include <cmath>
#include <string>

#include "content/ui/GameHud.h"
#include "content/ui/Ui.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Widgets.h"
#include "run/BestScore.h"
#include "run/RunHints.h"

namespace content {

namespace {

constexpr glm::vec4 PILL{0, 0, 0, 0.45f};

// One swipe hint: its object name, text key, English text, and the finger's path as a direction
// and length in canvas units.
struct SwipeLook {
    const char* name;
    const char* key;
    const char* text;
    glm::vec2 travel;
};

// The order here is the order of RunHints::_swipeHints, since both are filled by the same index.
constexpr SwipeLook SWIPES[RunHints::SWIPES] = {
    {"LanesHint", "hint_lanes", "Swipe left or right to change lanes", {260, 0}},
    {"JumpHint", "hint_jump", "Swipe up to jump", {0, 220}},
    {"SlideHint", "hint_slide", "Swipe down to slide", {0, -220}},
};

// A hint: a dark pill with its text, and a finger drawing the swipe beside it.
eng::GameObject& SwipeHint(eng::GameObject& canvas, const SwipeLook& look) {
    eng::GameObject& hint = Panel(canvas, look.name, {0, 330}, {900, 420}, glm::vec4(0));
    // Room for two lines: the Russian lane hint is long, and on one line it was set small.
    Panel(hint, "HintPill", {0, 150}, {940, 170}, PILL);
    Localized(Text(hint, "HintText", look.text, {0, 150}, {900, 160}, 50), look.key);
    // Starting half the travel back centres the swipe on (0, -40). The lane hint, with a travel of
    // (260, 0), starts at (-130, -40) and would end at (130, -40).
    const glm::vec2 start = -look.travel * 0.5f + glm::vec2(0, -40);
    // The invisible track holds the starting point, so the finger sits at its parent's origin
    // whichever way the swipe goes.
    eng::GameObject& track = Panel(hint, "HintTrack", start, {60, 60}, glm::vec4(0));
    eng::GameObject& finger = Panel(track, "HintFinger", {0, 0}, {70, 70}, {1, 1, 1, 0.85f});
    finger.GetComponent<eng::Image>()->shape = eng::ImageShape::Circle;
    finger.AddComponent<HintMotion>().travel = look.travel;
    hint.SetActive(false);
    return hint;
}

} // namespace

// The end window must already be in `hud`, because it is dereferenced here. BuildHud therefore
// calls this after BuildEndWindow.
void BuildFirstRunHud(eng::GameObject& canvas, const Hud& hud) {
    auto& hints = canvas.AddComponent<RunHints>();
    eng::Label& tap = Localized(Text(canvas, "TapToStart", "Tap to start", {0, 200}, {900, 130}, 84, UiColours::GOLD), "tap_to_start");
    tap.GetGameObject().AddComponent<HintMotion>().pulse = 0.06f;
    hints._tapToStart = &tap.GetGameObject();
    for (int i = 0; i < RunHints::SWIPES; ++i) hints._swipeHints[static_cast<std::size_t>(i)] = &SwipeHint(canvas, SWIPES[i]);

    auto& best = canvas.AddComponent<BestScore>();
    eng::GameObject& end = *hud.endWindow;
    // The badge fits between the end window's title and its score group, and stays hidden until a
    // record is to be shown.
    eng::GameObject& record = Panel(end, "NewRecord", {0, 355}, {620, 100}, {0.85f, 0.2f, 0.25f, 0.9f});
    Localized(Text(record, "NewRecordText", "New record!", {0, 0}, {600, 96}, 64, UiColours::GOLD), "new_record");
    record.SetActive(false);
    best._newRecord = &record;
    // This line spans -60 to -160, between the coins group, which ends at -30, and the buttons,
    // which begin at -250.
    eng::GameObject& line = Panel(end, "EndBestScore", {0, -110}, {760, 100}, glm::vec4(0));
    Localized(Text(line, "EndBestCaption", "Best", {-190, 0}, {340, 90}, 56, {0.8f, 0.82f, 0.9f, 1}), "best_score");
    best._bestText = &Text(line, "EndBestScoreText", "000000", {150, 0}, {360, 90}, 56, UiColours::GOLD);
}

void BuildMenuBestScore(eng::GameObject& slot) {
    eng::GameObject& line = Panel(slot, "MenuBestScore", {0, 0}, {700, 90}, {0, 0, 0, 0.3f});
    Localized(Text(line, "MenuBestCaption", "Best", {-160, 0}, {320, 80}, 52, {0.85f, 0.87f, 0.95f, 1}), "best_score");
    eng::Label& value = Text(line, "MenuBestScoreText", "000000", {150, 0}, {340, 80}, 52, UiColours::GOLD);
    // The component sits on the label's own object, so the number and the code that writes it live
    // and go together.
    value.GetGameObject().AddComponent<BestScoreText>()._text = &value;
}

} // namespace content
