/*
 * Loads the whole game data from a temporary copy in which one file is damaged, and checks what
 * the game does about it. Each parameter pairs a file with a kind of damage, and the file's rule
 * says which outcome to expect: a fallback with logged warnings, or a DataError whose message
 * comes back as text. DamagedData makes the copy and removes it again, so the shipped files are
 * not touched. The last test puts a well-formed file of the wrong shape in the copy instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include <unistd.h>

#include "content/data/Data.h"
#include "content/data_error_of.h"
#include "platform/services/Log.h"

namespace {

namespace fs = std::filesystem;

// CaseName uses these values as indices into its list of names, so the two must keep the same
// order.
enum class Damage { Missing, Empty, Invalid };

// A copy of the shipped data with one file missing, empty or not JSON.
class DamagedData {
public:
    DamagedData(const std::string& file, Damage damage) {
        // The process id keeps test processes running side by side apart. Within one process the
        // same file gives the same path, so whatever is there is removed first.
        _dir = fs::temp_directory_path() / ("runner-data-" + std::to_string(::getpid()) + "-" + file);
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        // The full set is copied, so that the damaged file is the only one that can cause a
        // complaint. A new data file has to be added to this list.
        for (const char* f : {"tuning.json", "chunks.json", "heroes.json", "boosters.json", "bosses.json"})
            fs::copy_file(fs::path(content::DataDirectory()) / f, _dir / f);
        // Empty still holds blanks and a line break, and Invalid breaks off inside an array. The
        // stream is a temporary, so the text is written and the file closed when the statement
        // ends, before a load can read it.
        if (damage == Damage::Missing)
            fs::remove(_dir / file);
        else
            std::ofstream(_dir / file, std::ios::trunc)
                << (damage == Damage::Empty ? "  \n" : "{\"road\": [1, 2");
    }
    ~DamagedData() { fs::remove_all(_dir); }
    std::string Dir() const { return _dir.string(); }

private:
    fs::path _dir;
};

const char* Problem(Damage d) {
    switch (d) {
    case Damage::Missing:
        return "cannot be read";
    case Damage::Empty:
        return "is empty";
    case Damage::Invalid:
        return "not valid JSON";
    }
    return "";
}

struct FileRule {
    const char* file;
    const char* instead; // what the game runs on without it; nullptr: it cannot run
};
// GoogleTest finds these overloads by argument type and prints a readable name for a failing
// parameter instead of its raw bytes.
void PrintTo(const FileRule& r, std::ostream* os) { *os << r.file; }
void PrintTo(Damage d, std::ostream* os) { *os << Problem(d); }

class BrokenDataFile : public ::testing::TestWithParam<std::tuple<FileRule, Damage>> {};

// Missing, empty and invalid count the same for each file: the game runs on the file's built-in
// values with one line naming it, or, for the road's chunks, stops with the reason.
TEST_P(BrokenDataFile, MissingEmptyAndInvalidBehaveAlike) {
    const auto [rule, damage] = GetParam();
    const DamagedData data(rule.file, damage);
    eng::Log log(eng::LogLevel::Error, true);
    eng::Log::SetCurrent(&log);
    log.Clear();
    // When the load throws, the checks after it are skipped and the message lands in error. An
    // ASSERT inside the lambda leaves only the lambda, so the log is still reset below.
    const std::string error = gametest::DataErrorOf([&] {
        const content::GameData d = content::LoadGameData(data.Dir());
        EXPECT_FALSE(d.chunks.chunks.empty());
        ASSERT_FALSE(d.heroes.heroes.empty());
        EXPECT_FALSE(d.heroes.toilets.empty());
    });
    eng::Log::SetCurrent(nullptr);
    const std::string line = std::string(rule.file) + ": " + Problem(damage);
    if (!rule.instead) {
        // rfind with position 0 can match only at the start, so this asks whether the message
        // begins with the file and the problem; what follows is left open.
        EXPECT_EQ(error.rfind(line, 0), 0u) << error;
        return;
    }
    EXPECT_EQ(error, "");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, line)) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, std::string("; using ") + rule.instead))
        << ::testing::PrintToString(log.Lines());
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<FileRule, Damage>>& c) {
    const std::string file = std::get<0>(c.param).file;
    const char* damages[] = {"Missing", "Empty", "Invalid"};
    return file.substr(0, file.find('.')) + damages[static_cast<int>(std::get<1>(c.param))];
}

const FileRule RULES[] = {{"tuning.json", "the built-in tuning"},
                          {"chunks.json", nullptr},
                          {"heroes.json", "a plain runner"},
                          {"boosters.json", "the built-in boosters"},
                          {"bosses.json", "the built-in fights"}};

// Five files times three kinds of damage give fifteen cases.
INSTANTIATE_TEST_SUITE_P(Files, BrokenDataFile,
                         ::testing::Combine(::testing::ValuesIn(RULES),
                                            ::testing::Values(Damage::Missing, Damage::Empty,
                                                              Damage::Invalid)),
                         CaseName);

// Without heroes.json the game still has its plain runner and classic toilet, as with `[]`.
TEST(BrokenDataFile, AHeroFileOfTheWrongShapeGivesThePlainRunnerToo) {
    const DamagedData data("heroes.json", Damage::Missing);
    // The file was removed by Missing and is created anew here: valid JSON, but an array where an
    // object is expected.
    std::ofstream(fs::path(data.Dir()) / "heroes.json") << "[]";
    const content::GameData d = content::LoadGameData(data.Dir());
    ASSERT_EQ(d.heroes.heroes.size(), 1u);
    EXPECT_EQ(d.heroes.heroes[0].Name, "Street Runner");
    EXPECT_EQ(d.heroes.toilets.size(), 1u);
}

} // namespace
