/*
 * Checks FileStore against real files in a temporary folder: a test sets values, drives EndFrame
 * or Flush, then opens the path again or reads its bytes to see what reached the disk. The fixture
 * supplies the save path and a captured log, so results are judged by values, store state, write
 * counts and logged lines. Files written by hand before the store opens stand for damaged,
 * foreign, partly readable and newer saves. Where a store sits in an inner block, the checks after
 * the block also cover what its closing did to the file.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/services/FileStore.h"
#include "services_temp_dir.h"

namespace eng {
namespace {

// Reads in binary so the result can be compared byte for byte. A file that cannot be opened gives
// an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Changes only the mode. Tests use it to look at the file while another store is still open on the
// same path.
FileStore::Options ReadOnly() {
    FileStore::Options options;
    options.mode = FileStore::Mode::ReadOnly;
    return options;
}

class FileStoreTest : public testing::Test {
protected:
    testutil::CapturedLog captured;
    testutil::TempDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in declaration
    // order.
    std::string path = dir.File("save.json");
};

TEST_F(FileStoreTest, ValuesOfEveryTypeComeBackAfterAFrameAndDeletionsStayDeleted) {
    {
        FileStore store(path);
        ASSERT_TRUE(store.IsPersistent());
        store.SetInt("Coin", 1250);
        store.SetFloat("Music", -12.5f);
        store.SetString("Name", "Зубастик \"quoted\"");
        store.SetInt("Gone", 1);
        // Ends a frame while "Gone" still exists, so the deletion below has to hold even if the
        // key has already been written.
        store.EndFrame();
        store.DeleteKey("Gone");
        ASSERT_TRUE(store.Flush());
    }
    FileStore reopened(path);
    EXPECT_EQ(reopened.GetInt("Coin"), 1250);
    EXPECT_FLOAT_EQ(reopened.GetFloat("Music"), -12.5f);
    EXPECT_EQ(reopened.GetString("Name"), "Зубастик \"quoted\"");
    EXPECT_FALSE(reopened.HasKey("Gone"));
    EXPECT_TRUE(reopened.SetAsidePath().empty());

    reopened.DeleteAll();
    // Set after DeleteAll but before the one Flush, so the wipe and the new value go out together
    // and the new value must survive the wipe.
    reopened.SetInt("After", 2);
    ASSERT_TRUE(reopened.Flush());
    FileStore wiped(path);
    EXPECT_FALSE(wiped.HasKey("Coin"));
    EXPECT_EQ(wiped.GetInt("After"), 2);
}

TEST_F(FileStoreTest, AFrameWithoutChangesWritesNothingAndTheHookRunsAfterEveryWrite) {
    int written = 0;
    FileStore::Options options;
    // With no waiting time between writes, a count that stays at 1 after the second idle frame can
    // only mean that nothing had changed.
    options.minSecondsBetweenWrites = 0;
    // Captures the counter by reference, which works because the counter is declared before the
    // store and outlives it.
    options.written = [&] {
        ++written;
        // The file is complete by the time the hook copies it away.
        EXPECT_NE(ReadAll(path).find("\"Coin\""), std::string::npos);
    };
    FileStore store(path, options);
    store.EndFrame();
    EXPECT_EQ(store.WriteCount(), 0);
    store.SetInt("Coin", 5);
    store.EndFrame();
    store.EndFrame();
    EXPECT_EQ(store.WriteCount(), 1);
    EXPECT_EQ(written, 1);
    // No file with the ".new" suffix may remain beside the save once a write is done.
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

TEST_F(FileStoreTest, FramesCloseTogetherShareAWriteAndFlushWritesWhatWaits) {
    FileStore::Options options;
    // An hour's spacing puts both frames inside one interval: the first writes 1 at once, the
    // second leaves 2 waiting in memory, and Flush writes it without regard to the interval.
    options.minSecondsBetweenWrites = 3600;
    FileStore store(path, options);
    store.SetInt("Coin", 1);
    store.EndFrame();
    store.SetInt("Coin", 2);
    store.EndFrame();
    EXPECT_EQ(store.WriteCount(), 1);
    EXPECT_EQ(FileStore(path, ReadOnly()).GetInt("Coin"), 1);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(store.WriteCount(), 2);
    EXPECT_EQ(FileStore(path, ReadOnly()).GetInt("Coin"), 2);
}

// One damaged or foreign file. The name becomes part of the test's name, so it must be unique and
// made of letters and digits; bytes is a std::string because the content may hold zero bytes;
// reason is text the error line must contain.
struct BadFile {
    const char* name;
    std::string bytes;
    const char* reason;
};

class FileStoreBadFileTest : public FileStoreTest, public testing::WithParamInterface<BadFile> {};

TEST_P(FileStoreBadFileTest, IsMovedAsideWithItsBytesAndTheGameStartsFreshAndSaves) {
    dir.Write("save.json", GetParam().bytes);
    FileStore store(path);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("Coin"));
    ASSERT_FALSE(store.SetAsidePath().empty());
    // Only the start of the name is checked, since the store adds its own ending after "corrupt-".
    EXPECT_NE(store.SetAsidePath().find("save.json.corrupt-"), std::string::npos);
    EXPECT_EQ(ReadAll(store.SetAsidePath()), GetParam().bytes);
    EXPECT_TRUE(captured.log.Contains(LogLevel::Error, GetParam().reason)) << testing::PrintToString(captured.log.Lines());
    store.SetInt("Coin", 7);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(FileStore(path).GetInt("Coin"), 7);
}

// The first two cases do not parse as JSON, while the last two parse but lack the expected layout,
// hence the different reasons. "Garbage" passes its length of 11 because its first byte is zero
// and a plain C string would end there.
INSTANTIATE_TEST_SUITE_P(
    Files, FileStoreBadFileTest,
    testing::Values(BadFile{"CutShort", R"({"format":"runner-save","version":1,"values":{"Coin":{"int":)", "is damaged"},
                    BadFile{"Garbage", std::string("\x00\x13\xff garbage", 11), "is damaged"},
                    BadFile{"OtherJson", R"({"players":[1,2,3]})", "is not a save of this game"},
                    BadFile{"ValuesNotAnObject", R"({"format":"runner-save","version":1,"values":[1]})",
                            "is not a save of this game"}),
    [](const testing::TestParamInfo<BadFile>& param) { return param.param.name; });

TEST_F(FileStoreTest, AnUnreadableValueStartsFromItsDefaultAndTheOthersLoad) {
    // "Best" holds a text where a number belongs, and 99999999999 is above the 32-bit limit of
    // 2147483647. "Music" is written without a decimal point and must still load as a float.
    dir.Write("save.json", R"({"format":"runner-save","version":1,"values":{"Coin":{"int":40},"Best":{"int":"many"},)"
                           R"("Big":{"int":99999999999},"Music":{"float":-3}}})");
    FileStore store(path);
    EXPECT_EQ(store.GetInt("Coin"), 40);
    EXPECT_FLOAT_EQ(store.GetFloat("Music"), -3);
    // The default of -1 differs from the usual 0, which shows that the caller's default is what
    // comes back.
    EXPECT_EQ(store.GetInt("Best", -1), -1);
    EXPECT_EQ(store.GetInt("Big", -1), -1);
    EXPECT_TRUE(captured.log.Contains(LogLevel::Warning, "\"Best\""));
    EXPECT_TRUE(store.SetAsidePath().empty());
}

TEST_F(FileStoreTest, ASaveOfANewerFormatIsLeftUntouchedAndNothingIsSaved) {
    const std::string newer = R"({"format":"runner-save","version":99,"values":{"Coin":{"int":500}}})";
    dir.Write("save.json", newer);
    {
        FileStore store(path);
        EXPECT_EQ(store.State(), StoreState::NewerVersion);
        EXPECT_FALSE(store.IsPersistent());
        // The file says 500, but values of a newer format are not loaded, so the key reads as
        // absent.
        EXPECT_EQ(store.GetInt("Coin"), 0);
        store.SetInt("Coin", 1);
        EXPECT_EQ(store.GetInt("Coin"), 1);
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_EQ(ReadAll(path), newer);
    EXPECT_TRUE(captured.log.Contains(LogLevel::Error, "newer version"));
}

TEST_F(FileStoreTest, OpenedToReadOnlyItLoadsTheValuesAndNeverWrites) {
    {
        FileStore owner(path);
        owner.SetInt("Coin", 300);
        ASSERT_TRUE(owner.Flush());
    }
    const std::string before = ReadAll(path);
    {
        FileStore reader(path, ReadOnly());
        // The state is InUse although the owner has already closed: read-only mode alone leads to
        // it.
        EXPECT_EQ(reader.State(), StoreState::InUse);
        EXPECT_EQ(reader.GetInt("Coin"), 300);
        reader.SetInt("Coin", 1);
        reader.EndFrame();
        EXPECT_EQ(reader.GetInt("Coin"), 1);
        EXPECT_FALSE(reader.Flush());
        EXPECT_EQ(reader.WriteCount(), 0);
    }
    EXPECT_EQ(ReadAll(path), before);
}

TEST_F(FileStoreTest, AFileThatCannotBeWrittenKeepsTheValuesInMemoryAndSaysSoOnce) {
    const std::string nowhere = dir.File("missing-folder/save.json");
    FileStore::Options eager;
    // Without a waiting time both EndFrame and Flush try to write, so there are two failures
    // behind the single line counted below.
    eager.minSecondsBetweenWrites = 0;
    FileStore store(nowhere, eager);
    store.SetInt("Coin", 9);
    store.EndFrame();
    store.SetInt("Coin", 10);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.GetInt("Coin"), 10);
    EXPECT_EQ(store.WriteCount(), 0);
    int lines = 0;
    // The comparison adds 1 for a line that contains the text and 0 otherwise.
    for (const std::string& line : captured.log.Lines()) lines += line.find("cannot write") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

} // namespace
} // namespace eng
