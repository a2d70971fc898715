/*
 * Checks that WriteFileAtomically either puts the whole new content in place or leaves the folder
 * as it was. The fixture gives a test a folder of its own with one known file; the test passes a
 * writer callback, then compares the target's text and the number of folder entries. That number
 * is what exposes a temporary file left beside the target.
 */
#include "AtomicFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The random number keeps test processes that run side by side out of one another's
        // folders.
        m_folder = fs::temp_directory_path() / ("atomic-" + std::to_string(std::random_device{}()));
        fs::create_directories(m_folder);
        m_target = m_folder / "battle.btl";
        // The unnamed stream closes at the end of this statement, so the text is on disk before a
        // test reads it.
        std::ofstream(m_target) << "old battle\n";
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string ReadTarget() const
    {
        std::ifstream in(m_target);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    int CountFiles() const
    {
        // Counts direct entries, folders included, without going down into them.
        return static_cast<int>(std::distance(fs::directory_iterator(m_folder), {}));
    }

    fs::path m_folder;
    fs::path m_target;
};

TEST_F(AtomicFileTest, SuccessfulWriteReplacesTheOldFileAndLeavesNoTemporary)
{
    EXPECT_TRUE(WriteFileAtomically(m_target, [](std::ostream& out) {
        out << "new battle\n";
        return true;
    }));
    EXPECT_EQ(ReadTarget(), "new battle\n");
    EXPECT_EQ(CountFiles(), 1);
}

TEST_F(AtomicFileTest, WriteCreatesAMissingFile)
{
    const fs::path fresh = m_folder / "fresh.btl";
    EXPECT_TRUE(WriteFileAtomically(fresh, [](std::ostream& out) { return bool(out << "x"); }));
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_EQ(CountFiles(), 2);
}

TEST_F(AtomicFileTest, FailedWriterKeepsTheOldFileWhole)
{
    const struct {
        const char* name;
        std::function<bool(std::ostream&)> writer;
    } cases[] = {
        {"writer answers false", [](std::ostream& out) { out << "half a bat"; return false; }},
        {"stream goes bad", [](std::ostream& out) {
             out << "half a bat";
             // This writer still answers true, so the failure can be told only from the state of
             // the stream.
             out.setstate(std::ios::badbit);
             return true;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at a value no case here expects, which proves that the call itself set the
        // reason.
        EAtomicWriteFailure failure = ATOMIC_CLOSE_FAILED;
        EXPECT_FALSE(WriteFileAtomically(m_target, c.writer, &failure));
        EXPECT_EQ(failure, ATOMIC_WRITE_FAILED);
        EXPECT_EQ(ReadTarget(), "old battle\n");
        EXPECT_EQ(CountFiles(), 1);
    }
}

TEST_F(AtomicFileTest, UnwritablePlacesFailAndLeaveNothingBehind)
{
    const auto writer = [](std::ostream& out) { return bool(out << "new battle\n"); };
    EAtomicWriteFailure failure = ATOMIC_WRITE_FAILED;
    EXPECT_FALSE(WriteFileAtomically(m_folder / "missing" / "battle.btl", writer, &failure));
    EXPECT_EQ(failure, ATOMIC_OPEN_FAILED);
    // A missing parent folder is an error and must not be created on the way.
    EXPECT_FALSE(fs::exists(m_folder / "missing"));

    // A folder standing where the file should go cannot be replaced: the
    // new file is made and written, but cannot take the folder's place.
    fs::create_directory(m_folder / "taken");
    EXPECT_FALSE(WriteFileAtomically(m_folder / "taken", writer, &failure));
    EXPECT_EQ(failure, ATOMIC_CLOSE_FAILED);
    EXPECT_TRUE(fs::is_directory(m_folder / "taken"));
    // The two entries are battle.btl from SetUp and the folder "taken"; a third would be the
    // temporary file.
    EXPECT_EQ(CountFiles(), 2);
}

} // namespace
