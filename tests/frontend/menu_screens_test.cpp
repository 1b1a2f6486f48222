#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "menu_session.h"
#include "scratch_dir.h"
#include "content/Content.h"
#include "frontend/Frontend.h"
#include "frontend/Png.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "platform/ui/Widgets.h"
#include "screenshot_checks.h"

// The menu and each of its panels as the window draws them, in both languages for the menu.
namespace {

using namespace menushots;

const glm::vec3 WINDOW{0.13f, 0.15f, 0.24f};
const glm::vec3 HEADER{0.2f, 0.24f, 0.38f};
const glm::vec3 GOLD{1, 0.85f, 0.3f};
const glm::vec3 CLOSE_RED{0.82f, 0.26f, 0.26f};

struct PopUpShot {
    const char* name;
    const char* open;
    const char* close;
    float height = 1920; // of the window, whose header is 150 high and 920 wide for pop-ups
};

const PopUpShot POP_UPS[] = {
    {"settings", "SettingsButton", "SettingsClose", 1180}, {"daily", "DailyButton", "DailyClose", 1180},
    {"chips", "ChipsButton", "ChipsClose", 900},
    {"quests", "QuestsButton", "QuestsClose", 1180},       {"easter", "EasterButton", "EasterClose", 1180},
    {"donate", "DonateButton", "DonateClose", 900},
};

const PopUpShot SCREENS[] = {
    {"shop", "ShopButton", "ShopClose"}, {"inventory", "InventoryButton", "InventoryClose"}, {"cases", "CasesButton", "CaseClose"}};

// Each session runs once per test process, stepping every frame but drawing only those it keeps.
class MenuScreens : public testing::Test {
protected:
    static const frontend::Picture& English(const std::string& name) {
        static const std::map<std::string, frontend::Picture> pictures = EnglishSession();
        return Picture(pictures, name);
    }
    static const frontend::Picture& Switched(const std::string& name) {
        static const std::map<std::string, frontend::Picture> pictures = LanguageSession();
        return Picture(pictures, name);
    }

private:
    static const frontend::Picture& Picture(const std::map<std::string, frontend::Picture>& pictures, const std::string& name) {
        static const frontend::Picture none;
        auto it = pictures.find(name);
        return it == pictures.end() ? none : it->second;
    }
    // Offline and English: the greeting messages, every panel, the transition and the window that
    // shows on the second return from a run.
    static std::map<std::string, frontend::Picture> EnglishSession() {
        Script script;
        int f = 10;
        script.At(f, nullptr, "greeting");
        script.At(f + 2, [](eng::World& w) { Press(w, "NoInternetOk"); });
        script.At(f + 4, [](eng::World& w) { Press(w, "NoticeOk"); });
        // The first start's daily gift opened its panel by itself.
        script.At(f + 5, [](eng::World& w) { Press(w, "DailyClose"); });
        f += 20;
        script.At(f, nullptr, "menu");
        for (const PopUpShot& p : POP_UPS) {
            script.At(f + 1, [p](eng::World& w) { Press(w, p.open); });
            script.At(f + 16, nullptr, p.name);
            script.At(f + 17, [p](eng::World& w) { Press(w, p.close); });
            f += 32;
        }
        for (const PopUpShot& p : SCREENS) {
            script.At(f + 1, [p](eng::World& w) { Press(w, p.open); });
            script.At(f + 22, nullptr, p.name);
            script.At(f + 23, [p](eng::World& w) { Press(w, p.close); });
            f += 40;
        }
        script.At(f, [](eng::World& w) { Press(w, "PlayButton"); });
        script.At(f + 18, nullptr, "transition");
        // Two returns from a run: the second shows the cross-promotion window.
        script.At(f + 60, [](eng::World& w) { w.LoadSceneNow(content::MENU_SCENE); });
        script.At(f + 62, [](eng::World& w) { w.LoadSceneNow(content::GAME_SCENE); });
        script.At(f + 64, [](eng::World& w) { w.LoadSceneNow(content::MENU_SCENE); });
        script.At(f + 90, nullptr, "promo");
        return RunSession("en", "English", true, script, (f + 92) / 60.0);
    }
    // An English start switched to Russian in the settings: every text changes at once.
    static std::map<std::string, frontend::Picture> LanguageSession() {
        Script script;
        script.At(10, [](eng::World& w) { Press(w, "NoticeOk"); });
        script.At(11, [](eng::World& w) { Press(w, "DailyClose"); });
        script.At(30, nullptr, "menu-en");
        script.At(31, [](eng::World& w) { Press(w, "SettingsButton"); });
        script.At(46, nullptr, "settings-en");
        script.At(47, [](eng::World& w) { Press(w, "LanguageEN"); });
        script.At(50, nullptr, "settings-ru");
        script.At(51, [](eng::World& w) { Press(w, "SettingsClose"); });
        script.At(70, nullptr, "menu-ru");
        return RunSession("lang", "English", false, script, 72 / 60.0);
    }
};

TEST_F(MenuScreens, TheMenuShowsItsButtonsWalletHeroAndPlay) {
    const frontend::Picture& p = English("menu");
    ASSERT_EQ(p.width, WIDTH);
    EXPECT_GT(shots::ColourVariance(p), 300.0);
    EXPECT_LT(shots::Distance(ColourAt(p, {-90, -750}), {0.2f, 0.75f, 0.35f}), 0.12f) << "the green Play button";
    EXPECT_GT(TextShare(p, {150, -750}, {400, 120}), 0.05) << "its caption";
    EXPECT_LT(shots::Distance(ColourAt(p, {-420, 500}), {0.95f, 0.55f, 0.15f}), 0.15f) << "the orange shop button";
    EXPECT_LT(shots::Distance(ColourAt(p, {420, 500}), {0.9f, 0.35f, 0.3f}), 0.15f) << "the red daily button";
    EXPECT_GT(TextShare(p, {-260, 860}, {260, 100}), 0.05) << "the wallet's balance";
    EXPECT_GT(ShareNear(p, {0, 700}, {800, 140}, GOLD, 0.2f), 0.05) << "the gold title";
    // The hero's blue shirt stands between the two columns.
    EXPECT_GT(ShareNear(p, {0, 0}, {200, 300}, {0.2f, 0.5f, 0.9f}, 0.25f), 0.3);
}

TEST_F(MenuScreens, TheLanguageSwitchRewritesTheMenuInRussian) {
    const frontend::Picture& en = Switched("menu-en");
    const frontend::Picture& ru = Switched("menu-ru");
    ASSERT_EQ(en.width, WIDTH);
    ASSERT_EQ(ru.width, WIDTH);
    for (const glm::vec2 caption : {glm::vec2(150, -750), glm::vec2(-420, 364), glm::vec2(0, 700)}) {
        EXPECT_TRUE(PixelsDiffer(en, ru, caption, {400, 80})) << "the caption at " << caption.x << "," << caption.y << " changed";
        EXPECT_GT(TextShare(ru, caption, {400, 80}) + ShareNear(ru, caption, {400, 80}, GOLD, 0.2f), 0.03)
            << "and is drawn (the font has the Cyrillic letters)";
    }
}

// The Russian captions are longer ("Инвентарь"), yet each stays within its 190-wide button: the
// strips just beside a button, at the caption's height, hold no white letters.
TEST_F(MenuScreens, TheRussianCaptionsStayInsideTheirButtons) {
    const frontend::Picture& ru = Switched("menu-ru");
    ASSERT_EQ(ru.width, WIDTH);
    for (const float x : {-420.0f, 420.0f})
        for (const float y : {430.0f, 175.0f, -80.0f, -335.0f})
            for (const float side : {-1.0f, 1.0f}) {
                const glm::vec2 strip(x + side * 106, y - 66);
                EXPECT_LT(TextShare(ru, strip, {20, 50}), 0.01) << "beside the button at " << x << "," << y;
            }
}

TEST_F(MenuScreens, EachPopUpIsDrawnOpenWithItsTitleAndClose) {
    for (const PopUpShot& s : POP_UPS) {
        const frontend::Picture& p = English(s.name);
        ASSERT_EQ(p.width, WIDTH) << s.name;
        const float header = s.height / 2 - 75;
        EXPECT_LT(shots::Distance(ColourAt(p, {-300, 75 - s.height / 2}, 6), WINDOW), 0.08f) << s.name << ": the window's body";
        EXPECT_LT(shots::Distance(ColourAt(p, {-300, header}, 2), HEADER), 0.08f) << s.name << ": its header";
        EXPECT_GT(ShareNear(p, {0, header}, {500, 100}, GOLD, 0.2f), 0.04) << s.name << ": its gold title";
        EXPECT_LT(shots::Distance(ColourAt(p, {375, header - 48}, 2), CLOSE_RED), 0.15f) << s.name << ": its close button";
        EXPECT_LT(ShareNear(p, {0, -850}, {1000, 80}, {0.2f, 0.75f, 0.35f}), 0.2) << s.name << ": Play is dimmed behind it";
    }
    // The panels still to come say so; the daily bonus shows its ladder, the settings their switches.
    EXPECT_GT(ShareNear(English("chips"), {0, 5}, {500, 90}, GOLD, 0.2f), 0.05) << "\"Coming soon\"";
    EXPECT_GT(ShareNear(English("daily"), {-336, 200}, {120, 160}, {1, 0.8f, 0.2f}, 0.15f), 0.3) << "the first gift, ready";
    EXPECT_GT(ShareNear(English("settings"), {280, 255}, {200, 100}, {0.22f, 0.72f, 0.38f}), 0.5) << "music on";
}

TEST_F(MenuScreens, TheFullScreenViewsAreDrawn) {
    const frontend::Picture& shop = English("shop");
    EXPECT_GT(ShareNear(shop, {0, 0}, {1000, 300}, {0.1f, 0.12f, 0.2f}, 0.08f), 0.5) << "the shop covers the screen";
    EXPECT_GT(ShareNear(shop, {0, 885}, {500, 100}, GOLD, 0.2f), 0.04) << "with its title";
    // The case view of a new player: four empty slots, the shelf bare.
    const frontend::Picture& cases = English("cases");
    for (const float x : {-375.0f, -125.0f, 125.0f, 375.0f})
        EXPECT_LT(shots::Distance(ColourAt(cases, {x, -75 - 170 + 100}, 3), {0.2f, 0.22f, 0.3f}), 0.15f) << "an empty slot at " << x;
    // The inventory view takes the main buttons away and shows its own title.
    const frontend::Picture& inventory = English("inventory");
    EXPECT_GT(ShareNear(inventory, {0, 885}, {600, 100}, GOLD, 0.2f), 0.04);
    // Its "Coming soon" stands below the podium, not across the hero shown close up.
    EXPECT_LT(ShareNear(inventory, {0, 130}, {600, 120}, GOLD, 0.2f), 0.01);
    EXPECT_GT(ShareNear(inventory, {0, -537}, {600, 100}, GOLD, 0.2f), 0.04);
    EXPECT_GT(shots::Distance(ColourAt(inventory, {-420, 500}), {0.95f, 0.55f, 0.15f}), 0.3f) << "no shop button";
}

TEST_F(MenuScreens, TheMessagesAndTheCrossPromotionAreDrawn) {
    const frontend::Picture& greeting = English("greeting");
    EXPECT_LT(shots::Distance(ColourAt(greeting, {0, -200}, 6), WINDOW), 0.1f) << "a message window";
    EXPECT_GT(ShareNear(greeting, {0, 340}, {600, 100}, GOLD, 0.2f), 0.04) << "its title";
    const frontend::Picture& promo = English("promo");
    EXPECT_LT(shots::Distance(ColourAt(promo, {0, 170}, 6), {0.35f, 0.2f, 0.7f}), 0.15f) << "the other game's emblem";
    EXPECT_LT(shots::Distance(ColourAt(promo, {-245, -300}, 2), {0.2f, 0.72f, 0.35f}), 0.12f) << "the store button";
}

TEST_F(MenuScreens, PlayIsCoveredByTheTransitionOverlay) {
    const frontend::Picture& menu = English("menu");
    const frontend::Picture& covered = English("transition");
    ASSERT_EQ(covered.width, WIDTH);
    // The overlay covers the buttons of both columns.
    EXPECT_TRUE(PixelsDiffer(menu, covered, {-420, 430}, {180, 180}));
    EXPECT_TRUE(PixelsDiffer(menu, covered, {420, -335}, {180, 180}));
}

TEST_F(MenuScreens, TheLanguageSwitchRewritesTheSettingsAtOnceAndShowsTheRussianFlag) {
    const frontend::Picture& en = Switched("settings-en");
    const frontend::Picture& p = Switched("settings-ru");
    ASSERT_EQ(p.width, WIDTH);
    // Three frames after the press: the title and the rows' labels already read otherwise.
    for (const glm::vec2 label : {glm::vec2(0, 515), glm::vec2(-250, 255), glm::vec2(-250, -225)})
        EXPECT_TRUE(PixelsDiffer(en, p, label, {300, 70})) << label.x << "," << label.y;
    // The flag's three stripes, top to bottom white, blue and red, on the language button.
    EXPECT_LT(shots::Distance(ColourAt(p, {80, -198}, 2), {1, 1, 1}), 0.15f);
    EXPECT_LT(shots::Distance(ColourAt(p, {80, -225}, 2), {0.0f, 0.22f, 0.65f}), 0.15f);
    EXPECT_LT(shots::Distance(ColourAt(p, {80, -252}, 2), {0.84f, 0.17f, 0.12f}), 0.15f);
}

} // namespace
