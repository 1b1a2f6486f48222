/*
 * Checks the text form in which owned cases are saved. Sample cases go through CaseSaved::Write
 * and back through CaseSaved::Read, which returns the cases it could keep and tells through an
 * optional flag whether the text was sound. The tests go from the exact text, over a full trip
 * between Case, CaseDTO and text, to missing members, chosen damage and random damage. What Read
 * drops is reported as a warning, which the fixture's log catches.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cases/Case.h"
#include "cases/CaseSaved.h"
#include "heroes/Hero.h"
#include "platform/services/Log.h"

namespace {

// Gives the members values that differ from zero and false, so one lost on the way cannot pass for
// a default. The hero lists hold hero numbers, not heroes, and the highest is 12.
CaseDTO Sample() {
    CaseDTO dto;
    dto.Name = "Titan Case";
    dto.RussianName = "\xD0\x9A\xD0\xB5\xD0\xB9\xD1\x81 \xD0\xA2\xD0\xB8\xD1\x82\xD0\xB0\xD0\xBD\xD0\xB0"; // Кейс Титана
    dto.TimeToOpen = 86400;
    dto.Rarity = 3;
    dto.Sprite = 3;
    dto.TimeStartOpen = 1780315199;
    dto.OpenStarted = true;
    dto.Rewards.Hero = {{1, {5, 6}, 60}, {3, {12}, 40}};
    dto.Rewards.MinChips = 500;
    dto.Rewards.MaxChips = 1001;
    dto.Rewards.MinDonate = 5;
    dto.Rewards.MaxDonate = 16;
    dto.Rewards.ChanceDonate = 40;
    return dto;
}

// Every saved read writes its warnings to a log of its own.
struct SavedCases : ::testing::Test {
    eng::Log log{eng::LogLevel::Error, true};
    void SetUp() override { eng::Log::SetCurrent(&log); }
    void TearDown() override { eng::Log::SetCurrent(nullptr); }
};

TEST_F(SavedCases, TheTextIsCompactOrderedUtf8WithDecimalChances) {
    CaseWrapper w;
    w.Cases.push_back(Sample());
    // The comparison is exact, so member order and spacing are part of the format. Cyrillic is
    // written as raw UTF-8 and not as escapes. ChanceDrop is a real number and keeps its point
    // (60.0), while ChanceDonate is whole (40).
    EXPECT_EQ(CaseSaved::Write(w),
              "{\"Cases\":[{\"Name\":\"Titan Case\",\"RussianName\":\"\xD0\x9A\xD0\xB5\xD0\xB9\xD1\x81 \xD0\xA2\xD0\xB8\xD1\x82\xD0\xB0\xD0\xBD\xD0\xB0\","
              "\"TimeToOpen\":86400,\"Rarity\":3,\"Sprite\":3,\"TimeStartOpen\":1780315199,\"OpenStarted\":true,"
              "\"Rewards\":{\"Hero\":[{\"Rarity\":1,\"Heroes\":[5,6],\"ChanceDrop\":60.0},{\"Rarity\":3,\"Heroes\":[12],\"ChanceDrop\":40.0}],"
              "\"MinChips\":500,\"MaxChips\":1001,\"MinDonate\":5,\"MaxDonate\":16,\"ChanceDonate\":40}}]}");
    CaseDTO odd = Sample();
    // 33.3f widened to a double is about 33.2999992, so a writer that went through double would
    // print a long tail.
    odd.Rewards.Hero = {{0, {0}, 33.3f}};
    // The byte FF cannot occur in UTF-8. The writer has to deal with it, or the player's whole
    // list could not be read back.
    odd.Name = "bad \xFF name";
    w.Cases = {odd};
    const std::string text = CaseSaved::Write(w);
    EXPECT_NE(text.find("\"ChanceDrop\":33.3}"), std::string::npos) << "a float keeps its short form: " << text;
    EXPECT_EQ(CaseSaved::Read(text).Cases.size(), 1u) << "a name that was not UTF-8 is written readable";
}

TEST_F(SavedCases, ACaseSavedAndLoadedIsTheSameCaseWithTheSameHeroes) {
    // Thirteen heroes give the numbers 0 to 12, just enough for hero 12 in the sample. The cases
    // hold pointers into this vector, so it must outlive them and not be resized.
    std::vector<Hero> heroes(13);
    for (int i = 0; i < 13; ++i) heroes[static_cast<std::size_t>(i)].Index = i;
    const Case original(Sample(), &heroes);
    CaseWrapper w;
    w.Cases.push_back(original.ConvertToDTO());
    // Starts as false, so the check below fails if Read leaves the flag alone.
    bool sound = false;
    const CaseWrapper back = CaseSaved::Read(CaseSaved::Write(w), &sound);
    EXPECT_TRUE(sound);
    ASSERT_EQ(back.Cases.size(), 1u);
    const Case loaded(back.Cases[0], &heroes);
    EXPECT_EQ(loaded.Name, original.Name);
    EXPECT_EQ(loaded.RussianName, original.RussianName);
    EXPECT_EQ(loaded.TimeToOpen, 86400);
    EXPECT_EQ(loaded.Rarity, CaseRarity::Titan);
    EXPECT_EQ(loaded.TimeStartOpen, 1780315199);
    EXPECT_TRUE(loaded.OpenStarted);
    ASSERT_EQ(loaded.Rewards->Hero.size(), 2u);
    EXPECT_EQ(loaded.Rewards->Hero[0].Heroes, (std::vector<const Hero*>{&heroes[5], &heroes[6]}));
    EXPECT_EQ(loaded.Rewards->Hero[1].Heroes, (std::vector<const Hero*>{&heroes[12]}));
    EXPECT_FLOAT_EQ(loaded.Rewards->Hero[0].ChanceDrop, 60);
    EXPECT_EQ(loaded.Rewards->MaxChips, 1001);
    EXPECT_EQ(loaded.Rewards->ChanceDonate, 40);
    // This compares the pointers; the contents were checked above.
    EXPECT_NE(loaded.Rewards, original.Rewards) << "a loaded case keeps its own table";
}

TEST_F(SavedCases, UnknownMembersAreIgnoredAndMissingOnesKeepTheirDefaults) {
    bool sound = false;
    // A null hero list counts as an empty one, and neither it nor the unknown Version and Extra
    // makes the text unsound.
    const CaseWrapper w = CaseSaved::Read(R"({"Version":2,"Cases":[{"Name":"A","Extra":[1,2],"Rewards":{"MinChips":7,"Hero":null}}]})", &sound);
    EXPECT_TRUE(sound);
    ASSERT_EQ(w.Cases.size(), 1u);
    EXPECT_EQ(w.Cases[0].Name, "A");
    EXPECT_EQ(w.Cases[0].TimeToOpen, 0);
    EXPECT_FALSE(w.Cases[0].OpenStarted);
    EXPECT_EQ(w.Cases[0].Rewards.MinChips, 7);
    EXPECT_TRUE(w.Cases[0].Rewards.Hero.empty());
    EXPECT_TRUE(CaseSaved::Read(R"({"Cases":null})", &sound).Cases.empty());
    EXPECT_TRUE(sound) << "a missing list is null";
}

// Damaged texts: the sound cases are kept, the rest dropped with a log line, never a crash.
TEST_F(SavedCases, DamagedTextsKeepTheSoundCasesOnly) {
    // In the rows that use it with a damaged case, the good one comes after it, so a reader that
    // stopped at the first fault would keep none.
    const std::string good = R"({"Name":"Good","TimeToOpen":60,"Rarity":1,"Sprite":1})";
    struct Row {
        std::string what, text;
        std::size_t kept;
        std::string logged;
    };
    // A fault in one member costs the whole case, even one deep inside Rewards, but not its
    // neighbours. A fault in the outer object costs the list. The start past 64 bits has twenty
    // digits, more than even an unsigned 64-bit number holds, so it must be refused rather than
    // wrapped. Five good cases keep four, yet the text still counts as unsound.
    const std::vector<Row> rows{
        {"empty", "", 0, "not a JSON object"},
        {"truncated", R"({"Cases":[{"Name":"Good","TimeTo)", 0, "not a JSON object"},
        {"not JSON", "SavedCases", 0, "not a JSON object"},
        {"a list on top", "[1,2]", 0, "not a JSON object"},
        {"deep nesting", std::string(5000, '[') + std::string(5000, ']'), 0, "nested deeper"},
        {"Cases not a list", R"({"Cases":{"Name":"A"}})", 0, "not a list"},
        {"a case of the wrong type", "{\"Cases\":[7," + good + "]}", 1, "Cases[0]: expected an object"},
        {"a text for a number", "{\"Cases\":[{\"TimeToOpen\":\"soon\"}," + good + "]}", 1, "TimeToOpen: expected a whole number"},
        {"a rarity out of range", "{\"Cases\":[{\"Rarity\":9}," + good + "]}", 1, "Rarity"},
        {"a negative start", "{\"Cases\":[{\"TimeStartOpen\":-5}," + good + "]}", 1, "TimeStartOpen"},
        {"a start past 64 bits", "{\"Cases\":[{\"TimeStartOpen\":99999999999999999999}," + good + "]}", 1, "TimeStartOpen"},
        {"a fractional time", "{\"Cases\":[{\"TimeToOpen\":1.5}," + good + "]}", 1, "TimeToOpen"},
        {"a bad hero list", "{\"Cases\":[{\"Rewards\":{\"Hero\":[{\"Heroes\":[\"x\"]}]}}," + good + "]}", 1, "Heroes"},
        {"a negative coin bound", "{\"Cases\":[{\"Rewards\":{\"MinChips\":-3}}," + good + "]}", 1, "MinChips"},
        {"a donate chance over 100", "{\"Cases\":[{\"Rewards\":{\"ChanceDonate\":250}}," + good + "]}", 1, "ChanceDonate"},
        {"five cases", "{\"Cases\":[" + good + "," + good + "," + good + "," + good + "," + good + "]}", 4, "more than 4 cases"},
    };
    for (const Row& row : rows) {
        // Without this, a warning left by an earlier row could satisfy the check of a later one.
        log.Clear();
        bool sound = true;
        const CaseWrapper w = CaseSaved::Read(row.text, &sound);
        EXPECT_EQ(w.Cases.size(), row.kept) << row.what;
        EXPECT_FALSE(sound) << row.what;
        for (const CaseDTO& c : w.Cases) EXPECT_EQ(c.Name, "Good") << row.what;
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, row.logged)) << row.what << ": logs \"" << row.logged << "\"";
    }
}

// Mutations of a real saved text, read under the sanitizers in their build: whatever comes, the
// reader returns at most four cases whose members are in range, and what it writes back reads
// back the same.
TEST_F(SavedCases, MutatedTextsNeverBreakTheReader) {
    CaseWrapper w;
    for (int i = 0; i < 3; ++i) w.Cases.push_back(Sample());
    const std::string seed = CaseSaved::Write(w);
    // A fixed seed makes the same build try the same texts again, so a failure can be repeated.
    std::mt19937 rng(20260601);
    // Mostly characters that mean something in JSON, so that many edits change the structure or
    // the values. The last three bytes make broken UTF-8 likely.
    const std::string alphabet = "{}[]\":,-0123456789.eE truefalsnul\\u\xD0\x9A\xFF";
    constexpr int ITERATIONS = 20000;
    int readable = 0;
    for (int i = 0; i < ITERATIONS; ++i) {
        std::string text = seed;
        const int edits = 1 + static_cast<int>(rng() % 8);
        // Erasing can empty the text, and a remainder by a size of zero would be undefined.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = rng() % text.size();
            // Overwrites one byte, erases one to six, inserts one, or copies up to 39 bytes from
            // elsewhere in the text. The copy can repeat members or parts of cases. A count that
            // runs past the end is cut off there by the string itself.
            switch (rng() % 4) {
            case 0: text[at] = alphabet[rng() % alphabet.size()]; break;
            case 1: text.erase(at, 1 + rng() % 6); break;
            case 2: text.insert(at, 1, alphabet[rng() % alphabet.size()]); break;
            default: text.insert(at, text.substr(rng() % text.size(), rng() % 40)); break;
            }
        }
        const CaseWrapper read = CaseSaved::Read(text);
        ASSERT_LE(read.Cases.size(), CaseSaved::MAX_CASES) << text;
        for (const CaseDTO& c : read.Cases) {
            ASSERT_GE(c.Rarity, 0);
            ASSERT_LE(c.Rarity, 3);
            ASSERT_GE(c.TimeStartOpen, 0);
            // The bound is on the size of the number, so a negative wait is accepted as long as it
            // is not too large.
            ASSERT_LE(std::abs(c.TimeToOpen), CaseSaved::MAX_WAIT_SECONDS);
            ASSERT_GE(c.Rewards.ChanceDonate, 0);
            ASSERT_LE(c.Rewards.ChanceDonate, 100);
        }
        readable += read.Cases.empty() ? 0 : 1;
        const std::string again = CaseSaved::Write(read);
        // Texts are compared, not structures: once cleaned by the first read, a list must come
        // through another read and write unchanged.
        ASSERT_EQ(CaseSaved::Write(CaseSaved::Read(again)), again) << text;
    }
    RecordProperty("executions", ITERATIONS);
    RecordProperty("withCases", readable);
    // More than 1000 of the 20000 texts must still yield a case; otherwise the range checks in the
    // loop above would hardly run.
    EXPECT_GT(readable, ITERATIONS / 20) << "the mutations leave many texts readable, so the members are exercised too";
}

} // namespace
