/*
 * Plays a scripted case opening once per language and checks areas of the pictures it leaves.
 * CaseSession lines up taps and store changes by frame number, with named pictures between them.
 * Shot runs a language's session when it is first asked for and keeps the pictures, so tests in
 * one process share them. The checks measure the share of pixels near a colour or belonging to
 * text, and compare the same area between languages or steps, rather than matching whole images.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "cases/CaseHandler.h"
#include "content/looks/CaseModels.h"
#include "menu_session.h"
#include "platform/services/KeyValueStore.h"

// The case view as the window draws it, in English and in Russian: the slots over the shelf,
// the opening window with its case and backdrop, the coin card, the hero card and the odds.
namespace {

using namespace menushots;

const glm::vec3 GOLD{1, 0.85f, 0.3f};

// Falls back to the first kind when none has the rarity, so the list must not be empty and
// CaseHandler::Instance must already exist.
const CaseSO& Kind(CaseRarity rarity) {
    for (const CaseSO& k : CaseHandler::Instance->CasesSO)
        if (k.Rarity == rarity) return k;
    return CaseHandler::Instance->CasesSO.front();
}

// Three cases: a Titan case waiting (slot 0), an Alliance and a Mystical one not started; then
// videos end the Titan's wait and it is opened, one tap a step (the last one closes the case
// view), and back in the view the odds are looked at.
std::map<std::string, frontend::Picture> CaseSession(const std::string& language) {
    Script script;
    script.At(10, [](eng::World& w) {
        Press(w, "NoticeOk");
        Press(w, "DailyClose");
        eng::Prefs::SetInt("HadCase", 123);
        CaseHandler& store = *CaseHandler::Instance;
        // The order here is the slot order: the Titan case becomes _cases[0], which the script
        // starts and opens, and the tests expect the others in slots 1 and 2.
        for (CaseRarity r : {CaseRarity::Titan, CaseRarity::Alliance, CaseRarity::Mystical}) store.AddCase(Kind(r));
        store.StartOpenCase(*store._cases[0], 0);
    });
    script.At(12, [](eng::World& w) { Press(w, "CasesButton"); });
    // A step without an action only takes a picture. This one comes 48 frames, or 0.8 s, after the
    // tap that opens the view.
    script.At(60, nullptr, "slots");
    script.At(61, [](eng::World& w) {
        CaseHandler& store = *CaseHandler::Instance;
        // Must come after the picture on frame 60, which needs slot 0 still waiting, and before
        // the tap on frame 64, which needs its wait over.
        for (int i = 0; i < 6; ++i) store.ReduceTime(*store._cases[0], 0);
    });
    script.At(64, [](eng::World& w) { Press(w, "CaseSlot0"); });
    script.At(100, nullptr, "opening");
    // Each tap follows the picture of the step before by one frame and leaves 49 frames until the
    // next picture, so a card has time to appear.
    script.At(101, [](eng::World& w) { Press(w, "CaseOpenTap"); });
    script.At(150, nullptr, "coins");
    script.At(151, [](eng::World& w) { Press(w, "CaseOpenTap"); });
    script.At(200, nullptr, "hero");
    script.At(201, [](eng::World& w) { Press(w, "CaseOpenTap"); });
    script.At(203, nullptr, "closed");
    // The third tap closed the case view, so it has to be opened again before its odds button can
    // be pressed.
    script.At(205, [](eng::World& w) { Press(w, "CasesButton"); });
    script.At(210, [](eng::World& w) { Press(w, "CaseOddsButton"); });
    script.At(230, nullptr, "odds");
    // 232 frames, two more than the last picture needs.
    return RunSession("cases-" + language, language, false, script, 232 / 60.0);
}

class CaseScreens : public testing::Test {
protected:
    // A name without a picture gives an empty one, which the width assertions on the first picture
    // of each test catch. The returned references stay valid when another language is added,
    // because std::map does not move its entries.
    static const frontend::Picture& Shot(const std::string& language, const std::string& name) {
        static std::map<std::string, std::map<std::string, frontend::Picture>> sessions;
        if (!sessions.count(language)) sessions[language] = CaseSession(language);
        static const frontend::Picture none;
        const auto it = sessions[language].find(name);
        return it == sessions[language].end() ? none : it->second;
    }
};

TEST_F(CaseScreens, TheSlotsShowTheirStatesOverTheShelfsChests) {
    for (const char* language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        const frontend::Picture& p = Shot(language, "slots");
        ASSERT_EQ(p.width, WIDTH);
        // Comes to -145, which is 200 units above the text row at -345 checked below.
        const float y = -75 - 170 + 100;
        EXPECT_LT(shots::Distance(ColourAt(p, {-375, y}, 3), {0.85f, 0.55f, 0.15f}), 0.25f) << "slot 0 waits (orange)";
        EXPECT_LT(shots::Distance(ColourAt(p, {-125, y}, 3), {0.2f, 0.68f, 0.32f}), 0.25f) << "slot 1 can be opened (green)";
        EXPECT_LT(shots::Distance(ColourAt(p, {375, y}, 3), {0.2f, 0.22f, 0.3f}), 0.2f) << "slot 3 is empty";
        for (const float x : {-375.0f, -125.0f, 125.0f})
            EXPECT_GT(TextShare(p, {x, -75 - 170 - 100}, {220, 60}), 0.03) << "the state or countdown under slot " << x;
        // The shelf above holds a chest of each case's kind, in its colour, over the slot.
        const float xs[] = {-375, -125, 125};
        // Colour indices in slot order: Titan 3, Alliance 0, Mystical 2.
        const int kinds[] = {3, 0, 2};
        for (int i = 0; i < 3; ++i)
            EXPECT_GT(ShareNear(p, {xs[i], 540}, {180, 140}, glm::vec3(content::CaseColour(kinds[i])), 0.25f), 0.2) << "a chest of kind " << kinds[i];
        // Kind 1 is never added in this session, so hardly any of its colour may show over the
        // empty slot.
        EXPECT_LT(ShareNear(p, {375, 540}, {180, 140}, glm::vec3(content::CaseColour(1)), 0.25f), 0.05) << "none over the empty slot";
    }
    EXPECT_TRUE(PixelsDiffer(Shot("English", "slots"), Shot("Russian", "slots"), {-125, -75 - 170 - 100}, {220, 60}))
        << "OPEN is written in Russian";
}

TEST_F(CaseScreens, TheOpeningShowsTheCaseOverItsTurningBackdropThenTheCards) {
    for (const char* language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        const frontend::Picture& opening = Shot(language, "opening");
        ASSERT_EQ(opening.width, WIDTH);
        EXPECT_GT(ShareNear(opening, {0, 0}, {400, 300}, glm::vec3(content::CaseColour(3)), 0.25f), 0.2) << "the gold Titan case";
        EXPECT_GT(ShareNear(opening, {0, 625}, {600, 90}, GOLD, 0.2f), 0.03) << "the tap hint";
        EXPECT_LT(ShareNear(opening, {-375, -145}, {200, 200}, {0.85f, 0.55f, 0.15f}, 0.15f), 0.2) << "the slots stepped aside";
        const frontend::Picture& coins = Shot(language, "coins");
        // The card's rows are written as offsets from -470 - 75 = -545: the amount lies at -525,
        // the band at -315 and the hero's bar at -695.
        EXPECT_GT(ShareNear(coins, {130, -470 - 75 + 20}, {420, 100}, GOLD, 0.2f), 0.03) << "the coin amount in gold";
        EXPECT_GT(TextShare(coins, {0, -470 - 75 + 230}, {680, 100}), 0.03) << "CHIPS on the card's band";
        const frontend::Picture& hero = Shot(language, "hero");
        // Centred on x = -310, the left end of the 620 wide area read below, where a bar that
        // fills from the left is green even with little experience.
        EXPECT_GT(ShareNear(hero, {-320 + 10, -470 - 75 - 150}, {100, 40}, {0.3f, 0.8f, 0.45f}, 0.2f), 0.3) << "the bar's green fill";
        EXPECT_TRUE(PixelsDiffer(coins, hero, {0, -470 - 75 + 230}, {680, 100})) << "the hero's name replaces CHIPS";
        EXPECT_GT(TextShare(hero, {0, -470 - 75 - 150}, {620, 50}), 0.02) << "the experience x/y over the bar";
        const frontend::Picture& closed = Shot(language, "closed");
        EXPECT_LT(shots::Distance(ColourAt(closed, {-80, -750}, 3), {0.2f, 0.75f, 0.35f}), 0.2f)
            << "the last tap closed the case view: the menu's play button is back";
        const frontend::Picture& odds = Shot(language, "odds");
        EXPECT_GT(ShareNear(odds, {0, 610 - 60 - 75}, {800, 90}, GOLD, 0.2f), 0.03) << "the odds' title";
        EXPECT_GT(TextShare(odds, {0, 430 - 60 - 75 + 20}, {860, 60}), 0.03) << "the first kind's hero shares";
    }
    EXPECT_TRUE(PixelsDiffer(Shot("English", "coins"), Shot("Russian", "coins"), {0, -470 - 75 + 230}, {680, 100}))
        << "ЧИПЫ in Russian";
}

} // namespace
