/*
 * Runs Localization on small JSON tables in a temporary folder, and finally on the tables the game
 * ships. The fixture writes an English and a Russian table, and Ready() performs the start that
 * lookups depend on: Initialize, then one Poll. Tests that need other content replace or add files
 * before calling Ready(). The captured log shows which problems were reported, at which level and
 * how often.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/services/Json.h"
#include "platform/services/Localization.h"
#include "services_temp_dir.h"

namespace eng {
namespace {

class LocalizationTables : public ::testing::Test {
protected:
    // The members are built before this body runs, so dir is usable here although it is declared
    // below. "only_en" is left out of the Russian table on purpose, for the tests of missing
    // texts.
    LocalizationTables() {
        dir.Write("en.json", R"({"play":"Play","score":"Score","only_en":"English only"})");
        dir.Write("ru.json", R"({"play":"Играть","score":"Счёт"})");
    }
    // Initialize alone leaves the start pending; the Poll completes it, so the returned object can
    // answer lookups at once.
    Localization Ready() {
        Localization l(dir.Path().string());
        l.Initialize();
        l.Poll();
        return l;
    }
    testutil::CapturedLog captured;
    testutil::TempDir dir;
};

TEST_F(LocalizationTables, InitialisationCompletesOnTheNextPoll) {
    Localization l(dir.Path().string());
    EXPECT_FALSE(l.IsInitialized());
    // Taken before the Poll and never reassigned, yet done after it: the handle follows the
    // pending start instead of holding a snapshot.
    const Completion ready = l.Initialize();
    EXPECT_FALSE(ready.IsDone());
    EXPECT_FALSE(l.IsInitialized());
    EXPECT_FALSE(l.Initialize().IsDone()); // asking again gives the same pending start
    l.Poll();
    EXPECT_TRUE(ready.IsDone());
    EXPECT_TRUE(l.IsInitialized());
    EXPECT_EQ(l.Get("play"), "Play");
}

// The room a label keeps for a key: its longest text over both locales, or the key where none has it.
TEST_F(LocalizationTables, TheLongestTextOfAKeyIsMeasuredOverEveryLocale) {
    Localization l = Ready();
    // Six Cyrillic letters take two bytes each in UTF-8, so the length is 12 against 4 for "Play".
    EXPECT_EQ(l.LongestText("play"), std::string("Играть").size()); // the Russian, in bytes
    EXPECT_EQ(l.LongestText("only_en"), std::string("English only").size());
    EXPECT_EQ(l.LongestText("no_such_key"), std::string("no_such_key").size());
    EXPECT_TRUE(Localization::HasLocale("ru"));
    EXPECT_FALSE(Localization::HasLocale("de"));
}

TEST_F(LocalizationTables, TranslatesInTheSelectedLocaleAndNotifiesChanges) {
    Localization l = Ready();
    int changes = 0;
    l.SelectedLocaleChanged.Add([&changes] { ++changes; });
    EXPECT_EQ(l.AvailableLocales(), (std::vector<std::string>{"en", "ru"}));
    EXPECT_EQ(l.SelectedLocale(), "en");

    l.SetSelectedLocale("ru");
    EXPECT_EQ(l.SelectedLocale(), "ru");
    EXPECT_EQ(l.Get("play"), "Играть");
    EXPECT_EQ(changes, 1);
    // Selecting the locale that is already selected must not notify again.
    l.SetSelectedLocale("ru");
    EXPECT_EQ(changes, 1);

    // An unknown locale is refused: the selection stays Russian, no listener is called and the
    // warning names the locale.
    l.SetSelectedLocale("de");
    EXPECT_EQ(l.SelectedLocale(), "ru");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(captured.log.Contains(LogLevel::Warning, "\"de\""));
}

TEST_F(LocalizationTables, MissingKeyGivesTheKeyWithOneWarningPerLocale) {
    Localization l = Ready();
    EXPECT_EQ(l.Get("nope"), "nope");
    EXPECT_EQ(l.Get("nope"), "nope");
    // Two lookups in English give one line; the first miss in Russian adds the second, so the
    // total below is 2.
    EXPECT_EQ(captured.log.Count("\"nope\""), 1);
    l.SetSelectedLocale("ru");
    // English has this text, but a miss in Russian gives the key and does not fall back to the
    // other locale.
    EXPECT_EQ(l.Get("only_en"), "only_en");
    EXPECT_EQ(l.Get("nope"), "nope");
    EXPECT_EQ(captured.log.Count("\"nope\""), 2);
}

TEST_F(LocalizationTables, BadTablesAreLoggedAndShowKeys) {
    // Replaces the fixture's tables before Ready(). One entry of the wrong type costs only that
    // key, so "play" still translates.
    dir.Write("en.json", R"({"play": "Play", "count": 3, "list": ["x"]})");
    dir.Write("ru.json", "{ broken");
    Localization l = Ready();
    EXPECT_EQ(l.Get("play"), "Play");
    EXPECT_EQ(l.Get("count"), "count");
    EXPECT_TRUE(captured.log.Contains(LogLevel::Warning, "\"count\" is not a text"));
    l.SetSelectedLocale("ru");
    EXPECT_EQ(l.Get("play"), "play");
    EXPECT_TRUE(captured.log.Contains(LogLevel::Warning, "ru.json"));

    // The second round needs a new instance over the changed files. A table that is an array and a
    // table that is missing are both expected as errors, while the broken one above was a warning.
    std::filesystem::remove(dir.File("ru.json"));
    dir.Write("en.json", "[1, 2]");
    Localization gone = Ready();
    EXPECT_EQ(gone.Get("play"), "play");
    EXPECT_TRUE(captured.log.Contains(LogLevel::Error, "not an object"));
    EXPECT_TRUE(captured.log.Contains(LogLevel::Error, "cannot read"));
}

TEST_F(LocalizationTables, PartsOfALocaleMergeFromItsFolderInNameOrder) {
    std::filesystem::create_directories(dir.File("en"));
    dir.Write("en/b_menu.json", R"({"shop":"Shop","play":"Play!"})");
    dir.Write("en/a_run.json", R"({"jump":"Jump"})");
    // The content is a valid table, so only the file's extension can be the reason it is ignored.
    dir.Write("en/notes.txt", R"({"ignored":"yes"})");
    Localization l = Ready();
    EXPECT_EQ(l.Get("score"), "Score");
    EXPECT_EQ(l.Get("shop"), "Shop");
    EXPECT_EQ(l.Get("jump"), "Jump");
    EXPECT_EQ(l.Get("play"), "Play!") << "a part's text replaces the main table's";
    EXPECT_TRUE(captured.log.Contains(LogLevel::Warning, "\"play\" given twice"));
    EXPECT_FALSE(l.HasKey("ignored"));
    l.SetSelectedLocale("ru");
    EXPECT_EQ(l.Get("play"), "Играть") << "a locale without a folder keeps its one file";
}

TEST(LocalizationData, ShippedTablesHaveTheSameKeysAndTheMenuTexts) {
    // The shipped folder by its absolute path: a cached compile may give __FILE__ relative to another folder.
    const std::filesystem::path data = std::filesystem::path(RUNNER_DATA_DIR) / "locale";
    testutil::CapturedLog captured;
    Localization l(data.string());
    l.Initialize();
    l.Poll();
    for (const char* key : {"play", "settings", "score", "revive", "give_up", "pause", "continue", "menu",
                            "restart", "tap_to_start"}) {
        SCOPED_TRACE(key);
        l.SetSelectedLocale("en");
        // HasKey is asked first because Get answers a missing key with the key itself, which could
        // pass for a text.
        EXPECT_TRUE(l.HasKey(key));
        const std::string en = l.Get(key);
        l.SetSelectedLocale("ru");
        EXPECT_TRUE(l.HasKey(key));
        // Equal texts in both locales would mean that the entry was left untranslated.
        EXPECT_NE(l.Get(key), en);
    }
    // Collects the top-level keys as a set, so their order in the file does not matter. A file
    // that cannot be parsed gives an empty set.
    auto keys = [&](const char* file) {
        std::set<std::string> out;
        std::ifstream in(data / file);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto json = ParseJson(text, file);
        if (json)
            for (auto& item : json->items()) out.insert(item.key());
        return out;
    };
    EXPECT_EQ(keys("en.json"), keys("ru.json"));
    // Each part's own table has its counterpart with the same keys.
    if (std::filesystem::is_directory(data / "en"))
        for (const auto& entry : std::filesystem::directory_iterator(data / "en")) {
            const std::string name = entry.path().filename().string();
            SCOPED_TRACE(name);
            // Checked on its own so that a missing Russian part is reported as such, beside the
            // difference in keys.
            EXPECT_TRUE(std::filesystem::exists(data / "ru" / name));
            EXPECT_EQ(keys(("en/" + name).c_str()), keys(("ru/" + name).c_str()));
        }
    // Any line logged while loading or looking up fails the test, which also catches problems in
    // keys not listed above.
    EXPECT_TRUE(captured.log.Lines().empty()) << ::testing::PrintToString(captured.log.Lines());
}

} // namespace
} // namespace eng
