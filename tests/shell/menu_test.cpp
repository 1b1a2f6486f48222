/*
 * Presses the menu's buttons by name, lets simulated time pass, and reads back scales, positions,
 * active flags and the number of press sounds. The animated tests look twice, once partway through
 * the movement and once after its end, so the lengths of the waits follow the durations in the
 * menu. The fixture loads the menu scene and clears the recorded sounds before each test, so sound
 * counts start at zero. Nothing moves between a press and the next run of frames, which is how the
 * tests tell an immediate change from a gradual one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/LanguageController.h"
#include "common/TransitionHandler.h"
#include "content/Content.h"
#include "content/game_scenes.h"
#include "content/ui/HeroPanels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Audio.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Tally.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Widgets.h"
#include "quests/QuestConfig.h"
#include "quests/QuestsUI.h"
#include "shell/Menu.h"
#include "shell/MenuHeroStage.h"
#include "shop/Inventory.h"

namespace {

// GoogleTest builds a new fixture for each test, so no world is shared. The menu pointer belongs
// to the loaded scene and has to be looked up again after another load.
struct MenuFixture : ::testing::Test {
    eng::TestWorld tw{gametest::GameScenes()};
    Menu* menu = nullptr;

    // The order matters: the gift is dealt with before the load so that the menu starts with it in
    // place, and the sounds are cleared last so that those of the start are not counted. A failed
    // assertion here keeps the test body from running.
    void SetUp() override {
        gametest::TodaysGiftTaken();
        tw.LoadScene(content::MENU_SCENE);
        tw.RunFrames(2);
        menu = tw.GetWorld().FindObjectOfType<Menu>();
        ASSERT_NE(menu, nullptr);
        tw.Audio().Clear();
    }
    // Throws because the ASSERT macros cannot be used in a function that returns a value.
    // GoogleTest turns the exception into a failure that names the missing object.
    eng::GameObject& Object(const std::string& name) {
        eng::GameObject* o = tw.Find(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    // Only the x axis is read and stands for the whole scale.
    float Scale(const std::string& name) { return Object(name).GetTransform().LocalScale().x; }
    glm::vec3 CameraPosition() { return Object("MenuCamera").GetTransform().Position(); }
    // A running total since the last Clear, so a test with an open and a close expects 1 and then
    // 2.
    int PressSounds() { return tw.Audio().CountOf("PressButton"); }
};

// The panel is also a prefix: "Daily" leads to "DailyBackground" and "DailyWindow". The close
// button is spelled out because its ending varies, as in "BoostersCloseButton" beside
// "DailyClose".
struct PopUpCase {
    const char* panel;
    const char* openButton;
    const char* closeButton;
};
void PrintTo(const PopUpCase& c, std::ostream* os) { *os << c.panel; }

// The booster panel is built whole by its own subsystem and opened and closed by the menu.
const PopUpCase POP_UPS[] = {
    {"Settings", "SettingsButton", "SettingsClose"}, {"Daily", "DailyButton", "DailyClose"},
    {"Chips", "ChipsButton", "ChipsClose"},          {"Boosters", "BoostersButton", "BoostersCloseButton"},
    {"Quests", "QuestsButton", "QuestsClose"},       {"Easter", "EasterButton", "EasterClose"},
    {"Donate", "DonateButton", "DonateClose"},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base next to the one from MenuFixture.
class PopUps : public MenuFixture, public ::testing::WithParamInterface<PopUpCase> {};

// Scale 0 at once, background shown, 1 after 0.2 s; closing scales to 0 and hides the background
// 0.2 s later; each ends with the press sound.
TEST_P(PopUps, ScaleInAndOutAndHideTheirBackground) {
    const PopUpCase& c = GetParam();
    const std::string background = std::string(c.panel) + "Background";
    const std::string window = std::string(c.panel) + "Window";
    EXPECT_FALSE(Object(background).ActiveSelf());
    ASSERT_TRUE(tw.PressButton(c.openButton)) << tw.LastError();
    EXPECT_TRUE(Object(background).ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(window), 0);
    EXPECT_EQ(PressSounds(), 1);
    // 0.1 s is the middle of the 0.2 s movement, so the scale must lie between the ends. The 0.15
    // s that follows makes 0.25 s, safely past the end.
    tw.RunSeconds(0.1);
    EXPECT_GT(Scale(window), 0.2f);
    EXPECT_LT(Scale(window), 1);
    tw.RunSeconds(0.15);
    EXPECT_FLOAT_EQ(Scale(window), 1);

    ASSERT_TRUE(tw.PressButton(c.closeButton)) << tw.LastError();
    EXPECT_EQ(PressSounds(), 2);
    tw.RunSeconds(0.1);
    EXPECT_TRUE(Object(background).ActiveSelf()) << "hidden only once the close is over";
    tw.RunSeconds(0.15);
    EXPECT_FLOAT_EQ(Scale(window), 0);
    EXPECT_FALSE(Object(background).ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Menu, PopUps, ::testing::ValuesIn(POP_UPS), [](const auto& p) { return std::string(p.param.panel); });

TEST_F(MenuFixture, StartResetsTheSkyTimeAndFrameRateAndPlaysTheMenuMusic) {
    // Tint and time scale are spoiled before the load, so the values expected below can only come
    // from the menu's start.
    tw.GetWorld().Render().skyTint = {0.4f, 0.1f, 0.6f, 1};
    eng::Time::SetTimeScale(0.5f);
    tw.LoadScene(content::MENU_SCENE);
    tw.RunFrames(1);
    EXPECT_EQ(tw.GetWorld().Render().skyTint, glm::vec4(1));
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1);
    EXPECT_EQ(tw.GetWorld().TargetFrameRate(), 60);
    EXPECT_TRUE(tw.Audio().IsLooping("BackgroundMusic"));
    // The load replaced the scene, so the pointer taken in SetUp is no longer the current menu.
    menu = tw.GetWorld().FindObjectOfType<Menu>();
    // The hidden shop waits two screen widths to the left: a screen 1000 wide gives -2000.
    EXPECT_FLOAT_EQ(menu->_startPosX, -2.0f * static_cast<float>(tw.GetDevice().ScreenWidth()));
    EXPECT_FLOAT_EQ(Object("ShopWindow").GetTransform().LocalPosition().x, menu->_startPosX);
}

TEST_F(MenuFixture, TheShopSlidesInAndOut) {
    // The shop sets itself up at the menu's load with its window hidden.
    tw.RunSeconds(0.25);
    EXPECT_FALSE(Object("ShopWindow").ActiveSelf());
    ASSERT_TRUE(tw.PressButton("ShopButton"));
    EXPECT_TRUE(Object("ShopWindow").ActiveSelf());
    tw.RunSeconds(0.25);
    EXPECT_FLOAT_EQ(Object("ShopWindow").GetTransform().LocalPosition().x, 0);
    ASSERT_TRUE(tw.PressButton("ShopClose"));
    // Still active at 0.1 s, so the window can be seen sliding out. It is switched off only by
    // 0.25 s, when it is back at its starting place.
    tw.RunSeconds(0.1);
    EXPECT_TRUE(Object("ShopWindow").ActiveSelf());
    tw.RunSeconds(0.15);
    EXPECT_FLOAT_EQ(Object("ShopWindow").GetTransform().LocalPosition().x, menu->_startPosX);
    EXPECT_FALSE(Object("ShopWindow").ActiveSelf());
    EXPECT_EQ(PressSounds(), 2);
}

// The camera is compared right after each press with no frame run, so a glide would fail here.
TEST_F(MenuFixture, TheCaseViewSwapsTheScreenAndPutsTheCameraUpAtOnce) {
    ASSERT_TRUE(tw.PressButton("CasesButton"));
    EXPECT_FALSE(Object("UIBaseElements").ActiveSelf());
    EXPECT_TRUE(Object("CaseWindow").ActiveSelf());
    EXPECT_EQ(CameraPosition(), Menu::CAMERA_CASE);
    EXPECT_EQ(PressSounds(), 1);
    ASSERT_TRUE(tw.PressButton("CaseClose"));
    EXPECT_TRUE(Object("UIBaseElements").ActiveSelf());
    EXPECT_FALSE(Object("CaseWindow").ActiveSelf());
    EXPECT_EQ(CameraPosition(), Menu::CAMERA_HOME);
    EXPECT_EQ(PressSounds(), 1) << "closing the case view makes no sound";
}

TEST_F(MenuFixture, TheInventoryMovesTheCameraAndTellsTheInventory) {
    // Both events are counted right after the press, before the camera has arrived.
    int opened = 0, closed = 0;
    menu->openInvent.Add([&] { ++opened; });
    menu->closeInvent.Add([&] { ++closed; });
    ASSERT_TRUE(tw.PressButton("InventoryButton"));
    EXPECT_TRUE(menu->openInventBool);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(menu->_inventory->_inventoryItemsUI.size(), 1u) << "the inventory is filled as it opens: the default hero's card";
    EXPECT_TRUE(Object("InventoryWindow").ActiveSelf());
    EXPECT_FALSE(Object("UIBaseElements").ActiveSelf());
    // 0.15 s catches the camera on its way, strictly between the two places on x. With 0.2 s more
    // the glide must be over and the position exact.
    tw.RunSeconds(0.15);
    const glm::vec3 halfway = CameraPosition();
    EXPECT_GT(halfway.x, Menu::CAMERA_HOME.x);
    EXPECT_LT(halfway.x, Menu::CAMERA_INVENTORY.x);
    tw.RunSeconds(0.2);
    EXPECT_EQ(CameraPosition(), Menu::CAMERA_INVENTORY);
    // The open, and the card marked as the current hero's, which sounds too.
    const int opening = PressSounds();
    // The number of sounds on opening is only bounded from below. It is kept as a base so that
    // closing can be checked to add exactly one.
    EXPECT_GE(opening, 2);
    ASSERT_TRUE(tw.PressButton("InventoryClose"));
    EXPECT_EQ(closed, 1);
    tw.RunSeconds(0.35);
    EXPECT_EQ(CameraPosition(), Menu::CAMERA_HOME);
    EXPECT_TRUE(Object("UIBaseElements").ActiveSelf());
    EXPECT_EQ(PressSounds(), opening + 1);
}

// The case view's camera is put up at once even while the camera is still gliding back from the
// inventory: the glide does not carry it off again.
TEST_F(MenuFixture, TheCaseViewRightAfterTheInventoryKeepsItsCamera) {
    ASSERT_TRUE(tw.PressButton("InventoryButton"));
    tw.RunSeconds(0.35);
    ASSERT_TRUE(tw.PressButton("InventoryClose"));
    // The glide home is still running at this point, as the test above finds the camera halfway at
    // 0.15 s.
    tw.RunSeconds(0.1);
    ASSERT_TRUE(tw.PressButton("CasesButton"));
    EXPECT_EQ(CameraPosition(), Menu::CAMERA_CASE);
    // Longer than what is left of the glide, so one that had not been stopped would have moved the
    // camera by now.
    tw.RunSeconds(0.4);
    EXPECT_EQ(CameraPosition(), Menu::CAMERA_CASE);
    ASSERT_TRUE(tw.PressButton("CaseClose"));
    tw.RunSeconds(0.4);
    EXPECT_EQ(CameraPosition(), Menu::CAMERA_HOME);
}

// The two calls together may count as one play only; a second count would mean that the run was
// started twice.
TEST_F(MenuFixture, PlaySelectSkinKeepsTheIndexAndStartsTheRunOnce) {
    menu->PlaySelectSkin(3);
    menu->Play();
    EXPECT_EQ(eng::Prefs::GetInt("SelectSkin", -1), 3);
    EXPECT_EQ(tw.Counts().Get("shell.play"), 1);
    // The scene changes after the transition's delay. Reading the delay from the handler keeps the
    // test right when it is tuned, and 0.1 s is the margin.
    tw.RunSeconds(TransitionHandler::Instance->_transitionDelay + 0.1);
    EXPECT_EQ(tw.GetWorld().ActiveScene().Name(), content::GAME_SCENE);
}

// The quest titles take the language of the moment the panel opens.
TEST_F(MenuFixture, QuestTitlesFollowTheLanguageWhenThePanelOpens) {
    ASSERT_NE(QuestsUI::Instance, nullptr) << "the quest panel is awake before it first opens";
    ASSERT_EQ(QuestsUI::Instance->_questObjects.size(), 3u);
    // A reference into the loaded scene, good only while this menu stays loaded. The two names
    // below are copied.
    const QuestObjectUI& row = *QuestsUI::Instance->_questObjects[0].Get();
    ASSERT_NE(row._quest, nullptr) << "the first tick in the menu drew a set";
    const std::string english = row._quest->Name, russian = row._quest->RussianName;
    ASSERT_TRUE(tw.PressButton("QuestsButton"));
    // rfind with position 0 can match only at the very start, so this is a "starts with" test. The
    // title may go on after the quest's name.
    EXPECT_EQ(row._questName->text.rfind(english, 0), 0u) << row._questName->text;
    ASSERT_TRUE(tw.PressButton("QuestsClose"));
    LanguageController::Instance->SetRussian();
    EXPECT_EQ(row._questName->text.rfind(english, 0), 0u) << "set again only when the panel opens";
    // Lets the closing movement finish before the panel is opened again.
    tw.RunSeconds(0.3);
    ASSERT_TRUE(tw.PressButton("QuestsButton"));
    EXPECT_EQ(row._questName->text.rfind(russian, 0), 0u) << row._questName->text;
}

TEST_F(MenuFixture, TheBackKeyClosesTheOpenPanelBeforeLeaving) {
    // The notice is answered first, so that the daily panel is what Escape meets.
    ASSERT_TRUE(tw.PressButton("NoticeOk"));
    ASSERT_TRUE(tw.PressButton("DailyButton"));
    tw.RunSeconds(0.25);
    // The first Escape is used up by the panel and must not count towards leaving. The second
    // finds no panel and raises the question, still without asking the device to quit.
    tw.PressKey(eng::Key::Escape);
    tw.RunSeconds(0.25);
    EXPECT_FALSE(Object("DailyBackground").ActiveSelf());
    EXPECT_FALSE(tw.GetDevice().QuitRequested());
    tw.PressKey(eng::Key::Escape);
    EXPECT_TRUE(Object("QuitQuestion").ActiveSelf()) << "the bare menu asks first";
    EXPECT_FALSE(tw.GetDevice().QuitRequested());
}

TEST_F(MenuFixture, TheHeroStandsIdleWithItsNameInTheLanguage) {
    const auto* stage = tw.Get<MenuHeroStage>("HeroStage");
    ASSERT_NE(stage, nullptr);
    // The bound of -0.9 on a unit vector lets the hero turn about 25 degrees away from -x.
    ASSERT_NE(stage->Model(), nullptr);
    // It faces the menu camera, which looks along +x.
    EXPECT_LT(stage->Model()->GetTransform().Forward().x, -0.9f);
    EXPECT_EQ(tw.LabelText("HeroName"), "Street Runner");
    // No frame runs before the name is read again, unlike the quest titles, which wait for their
    // panel to open.
    LanguageController::Instance->SetRussian();
    EXPECT_EQ(tw.LabelText("HeroName"), "Уличный бегун") << "a record's name follows the switch at once";
}

} // namespace
