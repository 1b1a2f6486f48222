/*
 * Opens the menu's hero screen in a test world and checks what a player meets there: the ability
 * buttons a hero gets, the description window and its language, the layout, the hero pop-up, the
 * stage model, the press sounds and Back. The fixture brings the screen up before a test body
 * starts; most tests then choose a hero with SetHeroName. Expected descriptions are read from the
 * content data instead of being written out here. Simulated time runs between a press and a check
 * of size, since windows grow and shrink by tween. The language has two sources, the saved
 * "Language" key and LanguageController.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/LanguageController.h"
#include "content/Content.h"
#include "content/HeroTemplates.h"
#include "content/Templates.h"
#include "content/data/Data.h"
#include "content/game_scenes.h"
#include "content/ui/HeroPanels.h"
#include "heroes/DescriptionController.h"
#include "heroes/HeroPopUp.h"
#include "heroes/Heroes.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Audio.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Localization.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Widgets.h"
#include "shell/MenuHeroStage.h"

namespace {

eng::TestWorld::Options Scenes() {
    eng::TestWorld::Options o = gametest::GameScenes();
    o.localeDirectory = content::DataDirectory() + "/locale";
    return o;
}

// A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test goes on to look for
// widgets of a screen that did not open.
struct HeroScreen : ::testing::Test {
    eng::TestWorld tw{Scenes()};
    void SetUp() override {
        tw.LoadScene(content::MENU_SCENE);
        tw.RunSeconds(0.3);
        ASSERT_TRUE(tw.PressButton("HeroButton"));
        tw.RunSeconds(0.3);
    }
    DescriptionController& Description() { return *tw.Get<DescriptionController>("HeroDescription"); }
    // A missing object and an inactive one both read as not shown.
    bool Shown(const char* name) {
        const eng::GameObject* o = tw.Find(name);
        return o && o->ActiveInHierarchy();
    }
    // The scale tells how far the window is open: 0 is closed, 1 fully open, anything between is
    // the tween under way.
    float WindowScale() { return tw.Find("AbilityDescription")->GetTransform().LocalScale().x; }
    // at() throws on an index outside the list; a negative one turns into a huge size_t and throws
    // too.
    const Hero& HeroAt(int i) { return Heroes::Instance->HeroesList().at(static_cast<std::size_t>(i)); }
};

TEST_F(HeroScreen, OnlyHeroesWithAnAbilityShowItsButtonAndOnlyHeroFourTheSuperOne) {
    struct Case {
        int hero;
        bool ability, super;
    };
    // One description object serves all the cases in turn, so the order counts: hero 3 follows
    // hero 4, and the super button shown for 4 has to be hidden again.
    for (const Case c : {Case{0, false, false}, Case{1, false, false}, Case{2, false, false}, Case{8, false, false},
                         Case{4, true, true}, Case{3, true, false}, Case{9, true, false}, Case{14, true, false}}) {
        Description().SetHeroName(c.hero);
        EXPECT_EQ(Shown("AbilityInfoButton"), c.ability) << c.hero;
        EXPECT_EQ(Shown("SuperAbilityInfoButton"), c.super) << c.hero;
        if (c.ability) {
            EXPECT_EQ(tw.Get<eng::Image>("AbilityInfoIcon")->sprite, "ability_" + std::to_string(c.hero));
        }
    }
}

TEST_F(HeroScreen, TheDescriptionOpensInTheSavedLanguageAndClosesWithATween) {
    DescriptionController& d = Description();
    d.SetHeroName(14);
    const content::HeroData& blorf = content::Library::Get().Data().heroes.heroes.at(14);
    // Saved after SetHeroName on purpose: the text has to be picked when the window opens, not
    // when the hero is chosen. 1 gives the description field, 0 the russianDescription one.
    eng::Prefs::SetInt("Language", 1);
    ASSERT_TRUE(tw.PressButton("AbilityInfoButton"));
    EXPECT_EQ(tw.LabelText("AbilityDescriptionText"), blorf.description);
    EXPECT_TRUE(d.isWindowOpen);
    // The opening tween is caught twice: past 0.3 of full size after 0.15 s, and exactly 1 after
    // 0.35 s in all.
    tw.RunSeconds(0.15);
    EXPECT_GT(WindowScale(), 0.3f);
    tw.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(WindowScale(), 1);
    eng::Prefs::SetInt("Language", 0);
    d.OpenDesctiption();
    EXPECT_EQ(tw.LabelText("AbilityDescriptionText"), blorf.russianDescription) << "an open window only changes its text";
    EXPECT_FLOAT_EQ(WindowScale(), 1);
    // The super button shows for hero 4 and not for hero 14, so the hero changes before the press.
    d.SetHeroName(4);
    eng::Prefs::SetInt("Language", 1);
    ASSERT_TRUE(tw.PressButton("SuperAbilityInfoButton"));
    EXPECT_EQ(tw.LabelText("AbilityDescriptionText"), content::Library::Get().Data().heroes.superDescription);
    EXPECT_EQ(tw.Get<eng::Image>("AbilityDescriptionIcon")->sprite, "super_4");
    ASSERT_TRUE(tw.PressButton("AbilityDescriptionClose"));
    // The flag drops with the press itself, while the window still needs its tween to shrink to 0.
    EXPECT_FALSE(d.isWindowOpen);
    tw.RunSeconds(0.35);
    EXPECT_NEAR(WindowScale(), 0, 1e-4);
}

// The hero screen's widgets each keep their own ground: a label running under a button or a
// picture is unreadable in either language.
TEST_F(HeroScreen, TheWidgetsOfEachPanelStayInsideItAndClearOfOneAnother) {
    Description().SetHeroName(4);
    Description().OpenSuperAbilityDesctiption();
    // Outlasts the opening tween, so the rectangles are taken with the window at full size.
    tw.RunSeconds(0.4);
    // A missing widget is recorded as a failure and stands in as an empty rectangle, so the
    // remaining widgets are still checked.
    auto rect = [&](const char* name) {
        const eng::GameObject* o = tw.Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->GetComponent<eng::UiRect>()->CanvasRect() : eng::Rect{};
    };
    // The comparisons are strict, so widgets that only share an edge do not overlap: spans 0 to 10
    // and 10 to 20 fail on 10 < 10.
    auto overlap = [](const eng::Rect& a, const eng::Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    struct Panel {
        const char* panel;
        std::vector<const char*> parts;
    };
    for (const Panel& p : {Panel{"AbilityDescription", {"AbilityDescriptionIcon", "AbilityDescriptionText", "AbilityDescriptionClose"}},
                           Panel{"HeroUpgrade", {"UpgradeHeroName", "UpgradeLevel", "UpgradeXp", "UpgradeXpText", "UpgradeBuyButton"}}}) {
        const eng::Rect outer = rect(p.panel);
        for (std::size_t i = 0; i < p.parts.size(); ++i) {
            const eng::Rect a = rect(p.parts[i]);
            // For an upright rectangle two opposite corners inside the panel put the whole of it
            // inside. The inner loop starts at i + 1 to take each pair once: five parts make ten
            // pairs.
            EXPECT_TRUE(outer.Contains(a.min) && outer.Contains(a.max)) << p.parts[i] << " leaves " << p.panel;
            for (std::size_t j = i + 1; j < p.parts.size(); ++j)
                EXPECT_FALSE(overlap(a, rect(p.parts[j]))) << p.parts[i] << " covers " << p.parts[j];
        }
    }
}

// "Language" unsaved reads as 0, Russian; until the language is saved the texts follow what the
// game shows instead.
TEST_F(HeroScreen, WithNoSavedLanguageTheDescriptionFollowsTheShownLanguage) {
    // The language controller saves the first start's choice; this is the store before it did.
    eng::Prefs::DeleteKey("Language");
    Description().SetHeroName(9);
    Description().OpenDesctiption();
    // An unsaved key read as 0 would give the Russian text, so the other one appearing here shows
    // that the controller's language was used.
    EXPECT_EQ(tw.LabelText("AbilityDescriptionText"), content::Library::Get().Data().heroes.heroes.at(9).description);
    LanguageController::Instance->Language = Languages::Russian;
    Description().OpenDesctiption();
    EXPECT_EQ(tw.LabelText("AbilityDescriptionText"), content::Library::Get().Data().heroes.heroes.at(9).russianDescription);
}

TEST_F(HeroScreen, TheHeroPopUpNamesTheHeroInTheShownLanguageAndGoesAwayOnClose) {
    for (const char* locale : {"en", "ru"}) {
        if (std::string(locale) == "ru")
            LanguageController::Instance->SetRussian();
        else
            LanguageController::Instance->SetEnglish();
        eng::GameObject& popUp = tw.GetWorld().Instantiate(content::Library::Get().Heroes().HeroPopUp(), &tw.Find("Canvas")->GetTransform());
        HeroPopUp& p = *popUp.GetComponent<HeroPopUp>();
        p.Init(HeroAt(8));
        EXPECT_FLOAT_EQ(popUp.GetTransform().LocalScale().x, 0);
        EXPECT_EQ(p._textName->text, std::string(locale) == "ru" ? HeroAt(8).RussianName : HeroAt(8).Name);
        EXPECT_EQ(p._image->sprite, HeroAt(8).InventoryIcon);
        tw.RunSeconds(0.25);
        EXPECT_FLOAT_EQ(popUp.GetTransform().LocalScale().x, 1);
        // The tally runs on over both passes of the loop, so the press is measured as a difference
        // from here.
        const int presses = tw.Audio().CountOf("PressButton");
        // The reference popUp dangles once the object is destroyed, whereas this handle turns
        // false, so it is what tells that the pop-up has gone.
        eng::Ref<eng::GameObject> ref(&popUp);
        p.Close();
        EXPECT_EQ(tw.Audio().CountOf("PressButton"), presses + 1);
        // Halfway through the 0.2 s shrink the object still exists; the 0.15 s that follow carry
        // it to 0.25 s, past the end.
        tw.RunSeconds(0.1);
        EXPECT_TRUE(ref) << "it shrinks for 0.2 s and goes as the shrink ends";
        EXPECT_LT(popUp.GetTransform().LocalScale().x, 1);
        tw.RunSeconds(0.15);
        EXPECT_FALSE(ref);
    }
}

TEST_F(HeroScreen, TheStageShowsTheCurrentHerosMenuModel) {
    auto* stage = tw.Get<MenuHeroStage>("HeroStage");
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(stage->Model(), nullptr);
    EXPECT_EQ(stage->Model()->Name(), "MenuHero");
    Heroes::Instance->SetCurrentHero(HeroAt(12));
    // Choosing the hero is followed by an explicit Show, which swaps the model; the frame after it
    // comes before the count, so the replaced model has had time to go.
    stage->Show();
    tw.RunFrames(1);
    ASSERT_NE(stage->Model(), nullptr);
    // Hero 12 is one of the bigger titans.
    EXPECT_FLOAT_EQ(stage->Model()->GetTransform().Find("Model")->LocalScale().x,
                    content::Library::Get().Data().heroes.heroes.at(12).look.scale);
    int models = 0;
    tw.GetWorld().ForEachObject([&](eng::GameObject& o) { models += o.Name() == "MenuHero"; });
    EXPECT_EQ(models, 1) << "the previous model went";
}

} // namespace

namespace {

// Every button of the hero screen ends its press with the press sound, as every menu button does.
TEST_F(HeroScreen, EveryButtonPlaysThePressSound) {
    Description().SetHeroName(4);
    // The order is a path through the screen: open the description, switch it to the super
    // ability, close it, buy, leave, and come back in. Hero 4 is used because both ability buttons
    // show for it.
    for (const char* name : {"AbilityInfoButton", "SuperAbilityInfoButton", "AbilityDescriptionClose", "UpgradeBuyButton",
                             "HeroScreenClose", "HeroButton"}) {
        const int presses = tw.Audio().CountOf("PressButton");
        ASSERT_TRUE(tw.PressButton(name)) << name;
        EXPECT_EQ(tw.Audio().CountOf("PressButton"), presses + 1) << name;
        // Lets the tween started by this press finish before the next button is pressed.
        tw.RunSeconds(0.4);
    }
}

} // namespace

namespace {

// Back with the ability description open closes the description and leaves the screen up; the
// next Back leaves the screen. Leaving with it open closes it, so the screen opens again without it.
TEST_F(HeroScreen, BackClosesTheOpenDescriptionFirstAndLeavingClosesIt) {
    // The first start's notice takes Back before anything else: it is answered first.
    if (Shown("NoticeOk")) {
        ASSERT_TRUE(tw.PressButton("NoticeOk"));
        tw.RunSeconds(0.4);
    }
    Description().SetHeroName(4);
    ASSERT_TRUE(tw.PressButton("AbilityInfoButton"));
    tw.RunSeconds(0.4);
    ASSERT_TRUE(Description().isWindowOpen);
    tw.PressKey(eng::Key::Escape);
    tw.RunSeconds(0.4);
    EXPECT_FALSE(Description().isWindowOpen);
    EXPECT_NEAR(WindowScale(), 0, 1e-4f);
    EXPECT_TRUE(Shown("HeroScreen")) << "the first Back closed only the description";
    tw.PressKey(eng::Key::Escape);
    tw.RunSeconds(0.4);
    EXPECT_FALSE(Shown("HeroScreen"));

    // The second half leaves by the close button, since Back would close only the description and
    // keep the screen up.
    ASSERT_TRUE(tw.PressButton("HeroButton"));
    tw.RunSeconds(0.4);
    ASSERT_TRUE(tw.PressButton("AbilityInfoButton"));
    tw.RunSeconds(0.4);
    ASSERT_TRUE(tw.PressButton("HeroScreenClose"));
    tw.RunSeconds(0.1);
    EXPECT_FALSE(Description().isWindowOpen);
    ASSERT_TRUE(tw.PressButton("HeroButton"));
    // Long enough for an opening tween to have run in full, so a scale of 0 means that none was
    // started.
    tw.RunSeconds(0.4);
    EXPECT_NEAR(WindowScale(), 0, 1e-4f) << "opened again without the description";
}

} // namespace
