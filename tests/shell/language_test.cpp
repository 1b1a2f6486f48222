/*
 * Sets the device's system language and the saved "Language" number, loads a scene, then compares
 * what the controller, the save and the localization service each hold. Those three are checked
 * separately because they can move apart: Language and the saved number change within the call,
 * while the selected locale is read after some frames have run. In the save 0 stands for Russian
 * and 1 for English. Whatever a start should react to has to be set before Start loads the scene.
 * The last test walks the labels of both scenes for leftover Latin words.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/LanguageController.h"
#include "content/Content.h"
#include "content/game_scenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/services/Device.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Localization.h"
#include "platform/services/Log.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Widgets.h"

namespace {

// The three frames after the load give the start time to reach the localization service, so
// callers can read the locale straight away.
void Start(eng::TestWorld& tw, const char* scene = content::MENU_SCENE) {
    tw.LoadScene(scene);
    tw.RunFrames(3);
}

// One input and its three expected results. For example "Ukrainian" must give Languages::Russian,
// a saved 0 and the locale "ru".
struct FirstStart {
    const char* system;
    Languages language;
    int saved;
    const char* locale;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FirstStart. Without it a failing case would be printed as raw bytes.
void PrintTo(const FirstStart& c, std::ostream* os) { *os << c.system; }

class FirstStarts : public ::testing::TestWithParam<FirstStart> {};

TEST_P(FirstStarts, FollowTheSystemLanguage) {
    eng::TestWorld tw(gametest::GameScenes());
    tw.GetDevice().SetSystemLanguage(GetParam().system);
    Start(tw);
    EXPECT_EQ(LanguageController::Instance->Language, GetParam().language);
    // The fallback of -1 is neither valid choice, so this also proves that a first start writes
    // its pick to the save.
    EXPECT_EQ(eng::Prefs::GetInt("Language", -1), GetParam().saved);
    EXPECT_EQ(tw.GetLocalization().SelectedLocale(), GetParam().locale);
}

// The last argument names each case. GoogleTest refuses an empty test name, so a system language
// whose first character is the terminator is named "Unknown" instead.
INSTANTIATE_TEST_SUITE_P(Language, FirstStarts,
                         ::testing::Values(FirstStart{"Russian", Languages::Russian, 0, "ru"},
                                           FirstStart{"Ukrainian", Languages::Russian, 0, "ru"},
                                           FirstStart{"German", Languages::English, 1, "en"},
                                           FirstStart{"English", Languages::English, 1, "en"},
                                           FirstStart{"", Languages::English, 1, "en"}),
                         [](const auto& p) { return std::string(*p.param.system ? p.param.system : "Unknown"); });

// A saved choice wins over the device; values the game never writes read soundly, with a line.
TEST(Language, ASavedChoiceIsRestoredAndBadValuesFallBack) {
    // The write is a function because the cases save different types under the same key. A null
    // logged means that no warning is looked for, not that the log must be empty.
    struct Saved {
        std::function<void()> write;
        const char* system;
        Languages language;
        const char* locale;
        const char* logged;
    };
    // The two bad values fall back differently. The number 7 on a Russian device gives English, so
    // the device is not asked; a text on a Ukrainian device gives Russian, so the device decides
    // and the text "en" has no say.
    const std::vector<Saved> cases = {
        {[] { eng::Prefs::SetInt("Language", 0); }, "English", Languages::Russian, "ru", nullptr},
        {[] { eng::Prefs::SetInt("Language", 1); }, "Russian", Languages::English, "en", nullptr},
        {[] { eng::Prefs::SetInt("Language", 7); }, "Russian", Languages::English, "en", "neither 0 nor 1"},
        {[] { eng::Prefs::SetString("Language", "en"); }, "Ukrainian", Languages::Russian, "ru", "following the system language"},
    };
    for (const Saved& c : cases) {
        eng::TestWorld tw(gametest::GameScenes());
        tw.GetDevice().SetSystemLanguage(c.system);
        c.write();
        Start(tw);
        EXPECT_EQ(LanguageController::Instance->Language, c.language);
        EXPECT_EQ(tw.GetLocalization().SelectedLocale(), c.locale);
        if (c.logged) {
            EXPECT_TRUE(tw.GetLog().Contains(eng::LogLevel::Warning, c.logged)) << c.logged;
        }
    }
}

// Starts in English, so the first SetRussian is a real change. The enum and the saved number are
// checked with no frame in between, the locale and the label only after two.
TEST(Language, SwitchingSavesTheChoiceAndTheNextStartKeepsIt) {
    eng::TestWorld tw(gametest::GameScenes());
    Start(tw);
    int changes = 0;
    // The handler hangs on this controller, which is destroyed further down, so the count is last
    // read before that.
    LanguageController::Instance->LanguageChanged.Add([&] { ++changes; });
    LanguageController::Instance->SetRussian();
    EXPECT_EQ(LanguageController::Instance->Language, Languages::Russian) << "at once";
    EXPECT_EQ(eng::Prefs::GetInt("Language", -1), 0);
    EXPECT_TRUE(tw.GetLog().Contains("lang"));
    tw.RunFrames(2);
    EXPECT_EQ(tw.GetLocalization().SelectedLocale(), "ru");
    EXPECT_EQ(tw.LabelText("PlayButton"), "ИГРАТЬ");
    EXPECT_EQ(changes, 1);
    LanguageController::Instance->SetEnglish();
    EXPECT_EQ(eng::Prefs::GetInt("Language", -1), 1);
    EXPECT_TRUE(tw.GetLog().Contains("lang en"));
    tw.RunFrames(2);
    EXPECT_EQ(tw.GetLocalization().SelectedLocale(), "en");
    EXPECT_EQ(changes, 2);

    LanguageController::Instance->SetRussian();
    tw.RunFrames(2);
    // The next application start on the same saves.
    eng::Destroy(LanguageController::Instance->GetGameObject());
    // The service is put on the opposite locale first. The "ru" expected at the end can then come
    // only from the new start reading the saved 0.
    tw.GetLocalization().SetSelectedLocale("en");
    tw.RunFrames(1);
    Start(tw);
    EXPECT_EQ(LanguageController::Instance->Language, Languages::Russian);
    EXPECT_EQ(tw.GetLocalization().SelectedLocale(), "ru");
}

// SetLanguage speaks to the localization service alone, unlike SetRussian and SetEnglish, which
// also change Language and the save. An unknown code leaves the old locale selected.
TEST(Language, AnUnknownLocaleIsLoggedAndChangesNothing) {
    eng::TestWorld tw(gametest::GameScenes());
    Start(tw);
    LanguageController::Instance->SetLanguage("de");
    tw.RunFrames(2);
    EXPECT_TRUE(tw.GetLog().Contains(eng::LogLevel::Error, "Locale de not found."));
    EXPECT_EQ(tw.GetLocalization().SelectedLocale(), "en");
    EXPECT_EQ(LanguageController::Instance->Language, Languages::English);
    LanguageController::Instance->SetLanguage("ru");
    tw.RunFrames(2);
    EXPECT_EQ(tw.GetLocalization().SelectedLocale(), "ru");
    EXPECT_EQ(LanguageController::Instance->Language, Languages::English) << "the service only";
}

// DisplayName picks by the language of the moment it is called. An empty Russian name gives the
// English one, so a record without a translation still shows a name.
TEST(Language, RecordNamesPickTheirRussianTextAndFallBackToEnglish) {
    eng::TestWorld tw(gametest::GameScenes());
    Start(tw);
    const std::string en = "Titan", ru = "Титан", none;
    EXPECT_EQ(LanguageController::DisplayName(en, ru), en);
    LanguageController::Instance->SetRussian();
    EXPECT_EQ(LanguageController::DisplayName(en, ru), ru);
    EXPECT_EQ(LanguageController::DisplayName(en, none), en);
}

// Every label the player can see, in every panel and window of both scenes, is Russian in Russian.
bool HasLatinWord(const std::string& text) {
    // Two Latin letters in a row make a word, a single one is let through: "x2" passes, "OK" does
    // not. The bytes of Cyrillic letters in UTF-8 lie outside ASCII, so they reset the run like
    // digits and spaces do.
    int run = 0;
    for (char c : text) {
        const bool latin = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        run = latin ? run + 1 : 0;
        if (run >= 2) return true;
    }
    return false;
}

TEST(Language, NoLabelIsLeftInEnglishInRussian) {
    for (const char* scene : {content::MENU_SCENE, content::GAME_SCENE}) {
        eng::TestWorld tw(gametest::GameScenes());
        tw.GetDevice().SetSystemLanguage("Russian");
        tw.GetDevice().SetReachability(eng::NetworkReachability::NotReachable);
        Start(tw, scene);
        // Every window opened at once, as a player would see each of them.
        std::vector<eng::GameObject*> all;
        // The objects are gathered before they are switched on, because activating one may run
        // code that changes the world while it is being walked.
        tw.GetWorld().ForEachObject([&](eng::GameObject& o) { all.push_back(&o); });
        for (eng::GameObject* o : all) o->SetActive(true);
        // The other language's switch, out of sight in Russian.
        if (eng::GameObject* english = tw.Find("LanguageEN")) english->SetActive(false);
        tw.RunFrames(2);
        // Counts the labels really read. Without the minimum below, a scene that showed no text
        // would pass.
        int checked = 0;
        tw.GetWorld().ForEachObject([&](eng::GameObject& o) {
            const eng::Label* label = o.GetComponent<eng::Label>();
            if (!label || !o.ActiveInHierarchy() || label->text.empty()) return;
            ++checked;
            // A quest's title ends with its booster or boss kind in capitals, the same in both languages.
            const std::string text = o.Name() == "QuestName" ? label->text.substr(0, label->text.rfind(' ')) : label->text;
            // The shortened text is tested but the message prints the whole label. A title without
            // a space is tested in full, since rfind then returns npos and substr keeps
            // everything.
            EXPECT_FALSE(HasLatinWord(text)) << scene << ": " << o.Name() << " reads \"" << label->text << "\"";
        });
        EXPECT_GT(checked, 20) << scene;
    }
}

} // namespace
