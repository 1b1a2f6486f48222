/*
 * Plays whole series of days through PlayDays and checks the rules kept on the way, the
 * repeatability of the result and the report files. The long test hangs a SeriesChecker on every
 * step, while the others compare finished rows, saved values and files. Saves and reports go to
 * temporary paths that are cleared before use, because PlayDays carries on from a save it finds.
 * They are removed again at the end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/DayReport.h"
#include "app/Days.h"
#include "days_series.h"
#include "platform/services/SqliteStore.h"

namespace {

// A week over the New Year event with the clock moved back and forward between sessions.
TEST(DaysSeries, AWeekKeepsEveryInvariantAfterEveryRunAndRestart) {
    app::DaysResult result;
    const daystest::SeriesChecker checker = daystest::PlayChecked(daystest::Series(7, 3, "2026-12-27T08:00Z"), &result);
    // An assertion that stops the test, since days.back() below needs at least one row.
    ASSERT_EQ(result.days.size(), 7u);
    // The checker counts one step for each session start, each run and each session end. Three of
    // each make 9 a day and 63 in the week.
    EXPECT_EQ(checker.steps, 7 * (3 + 3 + 3));
    // These are lower bounds, not exact counts: the jittered clock can land on a date already
    // used, and a date gives its gift only once.
    EXPECT_GT(checker.dailyClaims, 3) << "a daily gift most days";
    EXPECT_GT(checker.eventDates.size(), 3u) << "an event claim most days";
    long long caseVideos = 0;
    // The map also holds days with zero videos, so the values are summed and its size is not used.
    // The checker allows one video a day at most, so a sum above 2 means at least three different
    // days.
    for (const auto& [day, videos] : checker.caseVideos) caseVideos += videos;
    EXPECT_GT(caseVideos, 2) << "a video shortened a case's wait on most days";
    long long runs = 0;
    for (const app::DayRow& day : result.days) runs += day.runs;
    EXPECT_EQ(runs, 21);
    EXPECT_GT(result.days.back().heroesOwned, 1) << "the bot bought heroes";
}

// Session times are minutes after midnight: 480 is 08:00, 780 is 13:00 and 1200 is 20:00. Two
// sessions keep the morning and the evening and drop the middle one.
TEST(DaysSeries, SessionTimesAndStartsRead) {
    EXPECT_EQ(app::SessionMinutes(3), (std::vector<int>{480, 780, 1200}));
    EXPECT_EQ(app::SessionMinutes(1), (std::vector<int>{480}));
    EXPECT_EQ(app::SessionMinutes(2), (std::vector<int>{480, 1200}));
    const std::int64_t midnight = *eng::Clock::ParseUtcDate("2027-01-03");
    // A date without a time starts at 08:00 UTC, the same moment as the first session's 480
    // minutes.
    EXPECT_EQ(app::ParseDaysStart("2027-01-03"), midnight + 8 * 3600);
    EXPECT_EQ(app::ParseDaysStart("2027-01-03T21:45Z"), midnight + 21 * 3600 + 45 * 60);
    // Each text breaks one rule: hour 24, minute 60, a missing Z, a day the month lacks, a small
    // t, or no date form at all.
    for (const char* bad : {"", "2027-01-03T24:00Z", "2027-01-03T10:60Z", "2027-01-03T10:00", "2027-02-30", "2027-01-03t10:00Z", "3 January"})
        EXPECT_FALSE(app::ParseDaysStart(bad)) << bad;
}

// The process id keeps test programs running side by side apart. Only the path is built here;
// nothing is created.
std::filesystem::path Temp(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("runner_days_test_" + std::to_string(::getpid()) + "_" + name);
}

// The store's file and the ones SQLite and the store keep beside it.
void RemoveSave(const std::string& file) {
    // A file that is not there is no error for remove, so this works before the first play as well
    // as after the last.
    for (const char* suffix : {"", "-wal", "-shm", "-journal", ".lock"}) std::filesystem::remove(file + suffix);
}

// Gives an empty string when the file cannot be opened, so two missing files would compare as
// equal.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Three days in one go and one day, a quit, then two from the save: the same rows (but for the
// day number) and the same saved values. (The files' bytes are compared by value only: a resumed
// save's pages lie in the order of its own history of writes.)
TEST(DaysSeries, SameOptionsSameReportAndAResumedSeriesEqualsOneGo) {
    const auto dir = Temp("report");
    std::filesystem::remove_all(dir);
    app::DaysOptions o = daystest::Series(3, 2, "2026-12-30T08:00Z");
    o.sessionsPerDay = 2;
    o.savePath = Temp("one.db").string();
    o.reportDir = (dir / "one").string();
    RemoveSave(o.savePath);
    std::ostringstream one;
    const app::DaysResult whole = app::PlayDays(o, &one);
    ASSERT_TRUE(whole.ok) << whole.error;

    // Only the two paths differ from the first series, so any difference in the output comes from
    // the play itself.
    app::DaysOptions again = o;
    again.savePath = Temp("again.db").string();
    again.reportDir = (dir / "again").string();
    RemoveSave(again.savePath);
    std::ostringstream twice;
    app::PlayDays(again, &twice);
    EXPECT_EQ(one.str(), twice.str());
    EXPECT_EQ(Read(dir / "one" / "progress.csv"), Read(dir / "again" / "progress.csv"));
    EXPECT_EQ(Read(dir / "one" / "progress.png"), Read(dir / "again" / "progress.png"));
    // Guards the comparison above, which two unreadable pictures would pass.
    EXPECT_FALSE(Read(dir / "one" / "progress.png").empty());

    app::DaysOptions first = o, rest = o;
    first.days = 1;
    rest.days = 2;
    first.savePath = rest.savePath = Temp("resumed.db").string();
    first.reportDir = rest.reportDir = "";
    // The second part begins 86400 seconds later, which is 08:00 on the day after the first part's
    // only day.
    rest.start = o.start + 86400;
    // Cleared once, before the first part only. Clearing it between the two calls would throw away
    // the day that the second part resumes from.
    RemoveSave(first.savePath);
    const app::DaysResult a = app::PlayDays(first, nullptr);
    const app::DaysResult b = app::PlayDays(rest, nullptr);
    ASSERT_EQ(a.days.size() + b.days.size(), whole.days.size());
    std::vector<app::DayRow> resumed = a.days;
    for (app::DayRow row : b.days) {
        // The resumed part counts its days from 1 again, so its days 1 and 2 become 2 and 3 of the
        // whole.
        row.day += 1;
        resumed.push_back(row);
    }
    EXPECT_EQ(app::FormatDaysCsv(resumed), app::FormatDaysCsv(whole.days));

    {
        // The block closes all three stores before the save is opened again below and before the
        // files are deleted.
        eng::SqliteStore oneGo(o.savePath), sameAgain(again.savePath), fromSave(first.savePath);
        for (const char* key : {"Coin", "CurrentDay", "BonusLastTime", "NY_StreakDay", "SavedCases", "OwnedItems"}) {
            // Every key is read as a number and as text, so the list need not say which type a key
            // has. The fallbacks -1 and "-" keep a missing key apart from a stored 0 or empty
            // text.
            EXPECT_EQ(oneGo.GetInt(key, -1), fromSave.GetInt(key, -1)) << key;
            EXPECT_EQ(oneGo.GetString(key, "-"), fromSave.GetString(key, "-")) << key;
            EXPECT_EQ(oneGo.GetInt(key, -1), sameAgain.GetInt(key, -1)) << key;
            EXPECT_EQ(oneGo.GetString(key, "-"), sameAgain.GetString(key, "-")) << key;
        }
    }
    {
        // The save reloads with every value the last day showed.
        app::HeadlessOptions reload;
        reload.savePath = o.savePath;
        // Later than any session of the series, jittered ones included: no clock set back.
        const std::int64_t later = o.start + 5 * 86400;
        // The cast is unchecked, so it relies on the headless services holding a FixedClock.
        reload.configureServices = [later](eng::Services& services) { static_cast<eng::FixedClock&>(*services.clock).Set(later); };
        app::HeadlessGame game(reload);
        app::DayRow state;
        app::ReadPlayerState(state);
        daystest::ExpectSameProgress(state, whole.days.back());
    }

    for (const auto& file : {o.savePath, again.savePath, first.savePath}) RemoveSave(file);
    std::filesystem::remove_all(dir);
}

// The report's folder: made when missing, refused when a file is in its way, and written whole.
TEST(DaysReport, AFolderThatCannotBeWrittenIsSaidAndNothingIsLeftHalf) {
    const auto file = Temp("in_the_way");
    { std::ofstream(file) << "x"; }
    std::string error;
    EXPECT_FALSE(app::CheckReportFolder(file.string(), error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    // Emptied so that the check below sees a message from WriteDayReport and not the one left by
    // the folder check.
    error.clear();
    EXPECT_FALSE(app::WriteDayReport((file / "sub").string(), {app::DayRow{}}, error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove(file);

    // Two levels are missing, so the check has to make the parent folder too.
    const auto dir = Temp("fresh") / "nested";
    std::filesystem::remove_all(dir.parent_path());
    EXPECT_TRUE(app::CheckReportFolder(dir.string(), error)) << error;
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << "the check leaves nothing behind";
    app::DayRow row;
    row.day = 1;
    row.date = "2026-06-01";
    row.wallet = 42;
    ASSERT_TRUE(app::WriteDayReport(dir.string(), {row}, error)) << error;
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"progress.csv", "progress.png", "timing.csv"})) << "no temporary file is left";
    const std::string csv = Read(dir / "progress.csv");
    // The leading line break ties the match to the start of a row after the header, so a day such
    // as 11 cannot pass for day 1.
    EXPECT_NE(csv.find("\n1,2026-06-01,"), std::string::npos) << csv;
    std::filesystem::remove_all(dir.parent_path());
}

} // namespace
