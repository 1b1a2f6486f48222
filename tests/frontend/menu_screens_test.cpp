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
#include "run/Money.h"
#include "shop/AccessoriesManager.h"
#include "shop/AccessoryItem.h"
#include "screenshot_checks.h"

// The menu and each of its panels as the window draws them, in both languages for the menu.
namespace {

using namespace menushots;

// Reference colours with channels from 0 to 1, matched by distance within a tolerance and not
// exactly.
const glm::vec3 WINDOW{0.13f, 0.15f, 0.24f};
const glm::vec3 HEADER{0.2f, 0.24f, 0.38f};
const glm::vec3 GOLD{1, 0.85f, 0.3f};
const glm::vec3 CLOSE_RED{0.82f, 0.26f, 0.26f};

// The name is the key of the picture; open and close are the objects that Press looks up.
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

// Full-screen views get 21 frames between opening and picture, where the pop-ups get 15.
const PopUpShot SCREENS[] = {
    {"shop", "ShopButton", "ShopClose"}, {"inventory", "InventoryButton", "InventoryClose"}, {"cases", "CasesButton", "CaseClose"}};

// Each session runs once per test process, stepping every frame but drawing only those it keeps.
class MenuScreens : public testing::Test {
protected:
    static const frontend::Picture& English(const std::string& name) {
        static const std::map<std::string, frontend::Picture> pictures = EnglishSession();
        return Picture(pictures, name);
    }
    static const frontend::Picture& Shop(const std::string& language, const std::string& name) {
        static const std::map<std::string, frontend::Picture> english = ShopSession("English");
        static const std::map<std::string, frontend::Picture> russian = ShopSession("Russian");
        return Picture(language == "Russian" ? russian : english, name);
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
    // The shop's three tabs, the inventory with an accessory put on, the menu hero wearing it and
    // a promo code's reward pop-up, in the device's language.
    static std::map<std::string, frontend::Picture> ShopSession(const std::string& language) {
        Script script;
        // 100 to start with, 900 here and the first start's daily gift of 100.
        script.At(5, [](eng::World&) { Money::Instance->AddMoney(900); });
        script.At(10, [](eng::World& w) { Press(w, "NoticeOk"); });
        script.At(14, [](eng::World& w) { Press(w, "DailyClaimButton"); });
        script.At(30, [](eng::World& w) { Press(w, "PopUpClose"); });
        script.At(32, [](eng::World& w) { Press(w, "DailyClose"); });
        script.At(40, [](eng::World& w) { Press(w, "ShopButton"); });
        script.At(70, nullptr, "shop-heroes");
        script.At(71, [](eng::World& w) { Press(w, "ShopToiletsTab"); });
        script.At(80, nullptr, "shop-toilets");
        script.At(81, [](eng::World& w) { Press(w, "ShopBoostersTab"); });
        script.At(90, nullptr, "shop-boosters");
        script.At(91, [](eng::World& w) { Press(w, "ShopClose"); });
        script.At(111, [](eng::World& w) { Press(w, "InventoryButton"); });
        script.At(130, [](eng::World& w) { w.FindObjectOfType<_AccessoriesManager>()->BuyItem(0); });
        script.At(132, [](eng::World& w) { Press(w, "AccessoryHolder1"); });
        script.At(150, nullptr, "inventory");
        // The second holder's accessory is locked: its code window, then the code's unlock pop-up.
        script.At(151, [](eng::World& w) { Press(w, "AccessoryHolder2Locked"); });
        script.At(160, nullptr, "accessory-code");
        script.At(161, [](eng::World& w) {
            const _AccessoriesManager* m = w.FindObjectOfType<_AccessoriesManager>();
            w.Find("AccessoryCodeField")->GetComponent<eng::InputField>()->SetText(m->holder2->item->promo);
            Press(w, "AccessoryCodeOk");
        });
        script.At(180, nullptr, "accessory-unlocked");
        script.At(181, [](eng::World& w) { Press(w, "PopUpClose"); });
        script.At(201, [](eng::World& w) { Press(w, "InventoryClose"); });
        script.At(225, nullptr, "menu-accessory");
        script.At(226, [](eng::World& w) { Press(w, "PromoButton"); });
        script.At(245, [](eng::World& w) {
            w.Find("PromoField")->GetComponent<eng::InputField>()->SetText("welcome");
            Press(w, "PromoOk");
        });
        script.At(265, nullptr, "popup");
        return RunSession("shop-" + language, language, false, script, 267 / 60.0);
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
    // Sampled left of the caption, whose box starts at x = 150 - 200 = -50, so white letters do
    // not mix into the green.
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
    // The Play caption, the caption of a button in the left column and the title.
    for (const glm::vec2 caption : {glm::vec2(150, -750), glm::vec2(-420, 364), glm::vec2(0, 700)}) {
        EXPECT_TRUE(PixelsDiffer(en, ru, caption, {400, 80})) << "the caption at " << caption.x << "," << caption.y << " changed";
        // Captions are white and the title is gold, so the two shares are added and one bound
        // serves for both.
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
                // A button reaches 95 units from its centre and the strip covers 96 to 116, so it
                // starts just outside the edge. On the outer side of the left column it ends at
                // -536, still inside the canvas edge at -540.
                const glm::vec2 strip(x + side * 106, y - 66);
                EXPECT_LT(TextShare(ru, strip, {20, 50}), 0.01) << "beside the button at " << x << "," << y;
            }
}

TEST_F(MenuScreens, EachPopUpIsDrawnOpenWithItsTitleAndClose) {
    for (const PopUpShot& s : POP_UPS) {
        const frontend::Picture& p = English(s.name);
        ASSERT_EQ(p.width, WIDTH) << s.name;
        const float header = s.height / 2 - 75;
        // In the window's margin, beside whatever the panel's content holds.
        EXPECT_LT(shots::Distance(ColourAt(p, {-446, 75 - s.height / 2}, 6), WINDOW), 0.08f) << s.name << ": the window's body";
        EXPECT_LT(shots::Distance(ColourAt(p, {-300, header}, 2), HEADER), 0.08f) << s.name << ": its header";
        EXPECT_GT(ShareNear(p, {0, header}, {500, 100}, GOLD, 0.2f), 0.04) << s.name << ": its gold title";
        EXPECT_LT(shots::Distance(ColourAt(p, {375, header - 48}, 2), CLOSE_RED), 0.15f) << s.name << ": its close button";
        EXPECT_LT(ShareNear(p, {0, -850}, {1000, 80}, {0.2f, 0.75f, 0.35f}), 0.2) << s.name << ": Play is dimmed behind it";
    }
    // The daily bonus shows its ladder, the chips their packages, the settings their switches.
    EXPECT_GT(ShareNear(English("chips"), {300, 185}, {160, 80}, {0.2f, 0.72f, 0.35f}, 0.12f), 0.3) << "the first package's watch button";
    EXPECT_GT(ShareNear(English("daily"), {-336, 200}, {120, 160}, {1, 0.8f, 0.2f}, 0.15f), 0.3) << "the first gift, ready";
    EXPECT_GT(ShareNear(English("settings"), {280, 255}, {200, 100}, {0.22f, 0.72f, 0.38f}), 0.5) << "music on";
}

TEST_F(MenuScreens, TheFullScreenViewsAreDrawn) {
    const frontend::Picture& shop = English("shop");
    EXPECT_GT(ShareNear(shop, {0, 885}, {500, 100}, GOLD, 0.2f), 0.04) << "the shop with its title";
    EXPECT_LT(shots::Distance(ColourAt(shop, {-340, 755}, 2), {0.95f, 0.55f, 0.15f}), 0.15f) << "the heroes tab is the active one";
    EXPECT_GT(ShareNear(shop, {0, -100}, {1000, 1200}, {0.1f, 0.11f, 0.18f}, 0.06f), 0.25) << "the cards fill the grid";
    // The case view of a new player: four empty slots, the shelf bare.
    const frontend::Picture& cases = English("cases");
    for (const float x : {-375.0f, -125.0f, 125.0f, 375.0f})
        EXPECT_LT(shots::Distance(ColourAt(cases, {x, -75 - 170 + 100}, 3), {0.2f, 0.22f, 0.3f}), 0.15f) << "an empty slot at " << x;
    // The inventory view takes the main buttons away and shows its own title, its tabs and the
    // default hero's card, framed in gold as the current one.
    const frontend::Picture& inventory = English("inventory");
    EXPECT_GT(ShareNear(inventory, {0, 885}, {600, 100}, GOLD, 0.2f), 0.04);
    EXPECT_GT(ShareNear(inventory, {-390, -760}, {260, 300}, {1, 0.82f, 0.2f}, 0.15f), 0.03) << "the selected card's frame";
    EXPECT_GT(shots::Distance(ColourAt(inventory, {-420, 500}), {0.95f, 0.55f, 0.15f}), 0.3f) << "no shop button";
}

// Both languages: each tab active in its turn, cards in their rarity frames, prices green where
// the 1100 coins pay and grey where not; the tabs' captions are translated.
TEST_F(MenuScreens, TheShopsTabsAreDrawnInBothLanguages) {
    const glm::vec3 ORANGE{0.95f, 0.55f, 0.15f};
    const float tabY = 755; // the tabs' upper part, above their captions
    for (const std::string language : {"English", "Russian"}) {
        const frontend::Picture& heroes = Shop(language, "shop-heroes");
        ASSERT_EQ(heroes.width, WIDTH) << language;
        EXPECT_LT(shots::Distance(ColourAt(heroes, {-340, tabY}, 2), ORANGE), 0.15f) << language;
        EXPECT_GT(ShareNear(heroes, {0, 150}, {1000, 700}, {0.25f, 0.55f, 0.95f}, 0.12f), 0.01) << language << ": a rare card's blue frame";
        EXPECT_GT(ShareNear(heroes, {0, -100}, {1000, 1200}, {0.2f, 0.72f, 0.35f}, 0.1f), 0.005) << language << ": a price the wallet pays";
        EXPECT_GT(ShareNear(heroes, {0, -100}, {1000, 1200}, {0.42f, 0.42f, 0.48f}, 0.06f), 0.005) << language << ": one it does not";
        const frontend::Picture& toilets = Shop(language, "shop-toilets");
        EXPECT_LT(shots::Distance(ColourAt(toilets, {0, tabY}, 2), ORANGE), 0.15f) << language;
        EXPECT_TRUE(PixelsDiffer(heroes, toilets, {0, 150}, {1000, 700})) << language << ": other cards";
        const frontend::Picture& boosters = Shop(language, "shop-boosters");
        EXPECT_LT(shots::Distance(ColourAt(boosters, {340, tabY}, 2), ORANGE), 0.15f) << language;
        EXPECT_LT(shots::Distance(ColourAt(boosters, {250, 360}, 2), {0.2f, 0.72f, 0.35f}), 0.15f) << language << ": the booster rows' buttons";
    }
    EXPECT_TRUE(PixelsDiffer(Shop("English", "shop-heroes"), Shop("Russian", "shop-heroes"), {-340, tabY}, {300, 100})) << "Герои";
}

TEST_F(MenuScreens, AnAccessoryPutOnInTheInventoryIsWornByTheMenuHero) {
    for (const std::string language : {"English", "Russian"}) {
        const frontend::Picture& inventory = Shop(language, "inventory");
        ASSERT_EQ(inventory.width, WIDTH) << language;
        // The first holder shows the glasses, framed as worn.
        EXPECT_GT(ShareNear(inventory, {390, 130}, {190, 190}, {1, 0.82f, 0.2f}, 0.15f), 0.03) << language;
        const frontend::Picture& worn = Shop(language, "menu-accessory");
        EXPECT_TRUE(PixelsDiffer(English("menu"), worn, {0, 150}, {200, 200})) << language << ": the hero's face wears something";
        EXPECT_GT(ShareNear(worn, {0, 150}, {200, 200}, {0.08f, 0.08f, 0.1f}, 0.08f), 0.02) << language << ": dark lenses";
    }
}

// The locked holder's code window (its field's placeholder in the player's language), and the
// accessory that code unlocked, announced by the reward pop-up with its hero.
TEST_F(MenuScreens, AnAccessorysCodeWindowAndItsUnlockPopUpAreDrawn) {
    for (const std::string language : {"English", "Russian"}) {
        const frontend::Picture& code = Shop(language, "accessory-code");
        ASSERT_EQ(code.width, WIDTH) << language;
        EXPECT_GT(ShareNear(code, {0, 114}, {600, 80}, {1, 1, 1}, 0.1f), 0.5) << language << ": the white field";
        EXPECT_GT(ShareNear(code, {0, 254}, {760, 80}, {1, 0.82f, 0.2f}, 0.2f), 0.02) << language << ": the gold title";
        const frontend::Picture& unlocked = Shop(language, "accessory-unlocked");
        EXPECT_TRUE(PixelsDiffer(code, unlocked, {0, 150}, {600, 400})) << language << ": the pop-up over the window";
        EXPECT_GT(ShareNear(unlocked, {0, -10}, {700, 100}, {1, 0.82f, 0.25f}, 0.15f), 0.03) << language << ": \"Unlocked accessory\"";
    }
    EXPECT_TRUE(PixelsDiffer(Shop("English", "accessory-code"), Shop("Russian", "accessory-code"), {0, 114}, {600, 80})) << "КОД";
}

TEST_F(MenuScreens, APromoCodesRewardPopsUp) {
    for (const std::string language : {"English", "Russian"}) {
        const frontend::Picture& p = Shop(language, "popup");
        ASSERT_EQ(p.width, WIDTH) << language;
        EXPECT_GT(ShareNear(p, {0, 220}, {300, 300}, {1, 0.82f, 0.25f}, 0.15f), 0.2) << language << ": the coin";
        EXPECT_GT(ShareNear(p, {0, -10}, {500, 140}, {1, 0.82f, 0.25f}, 0.15f), 0.05) << language << ": \"+200\"";
    }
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
    // The samples are 27 units apart, about 13 pixels, and the small radius keeps each within its
    // stripe.
    EXPECT_LT(shots::Distance(ColourAt(p, {80, -225}, 2), {0.0f, 0.22f, 0.65f}), 0.15f);
    EXPECT_LT(shots::Distance(ColourAt(p, {80, -252}, 2), {0.84f, 0.17f, 0.12f}), 0.15f);
}

} // namespace
