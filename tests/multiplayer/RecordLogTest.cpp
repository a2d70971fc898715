/*
 * Checks how records are appended to a log stream and read back, each one ended by a bar and a
 * line end. ReadAll drives ReadRecordText until it fails, so the tests compare whole lists of
 * records.
 */
#include "CStr.h"
#include "RecordLog.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ReadAll(std::istream& log)
{
    std::vector<std::string> records;
    CStr record;
    while (ReadRecordText(log, record))
        records.push_back(record.GetText());
    // The failing read at the end must also clear the record, even when it met text without a bar.
    EXPECT_STREQ(record.GetText(), "");
    return records;
}

TEST(RecordLog, RecordsHoldingLineEndsReadBackOneByOne)
{
    std::ostringstream log;
    // The first record ends in a line end of its own, so its bar stands alone on a line.
    for (const char* record : {"s0\n1 2 3\nbattle\n0\n", "x3 4 0\n5 6 0", "p", "mA report\nof two lines"})
        AppendRecordToLog(log, record);
    EXPECT_EQ(log.str(), "s0\n1 2 3\nbattle\n0\n|\nx3 4 0\n5 6 0|\np|\nmA report\nof two lines|\n");

    std::istringstream in(log.str());
    EXPECT_EQ(ReadAll(in), (std::vector<std::string>{"s0\n1 2 3\nbattle\n0\n", "x3 4 0\n5 6 0", "p",
                                                      "mA report\nof two lines"}));
}

TEST(RecordLog, ABarInsideARecordIsWrittenAsABlank)
{
    std::ostringstream log;
    // Both inner bars become blanks, the last one leaving a trailing blank. Left as they are, they
    // would split the record on reading.
    AppendRecordToLog(log, "mStrike|at the bridge|");
    AppendRecordToLog(log, "p");
    std::istringstream in(log.str());
    EXPECT_EQ(ReadAll(in), (std::vector<std::string>{"mStrike at the bridge ", "p"}));
}

TEST(RecordLog, TheRestOfTheBarsLineIsSkippedAndAnUnendedRecordIsNotRead)
{
    const struct {
        const char* log;
        std::vector<std::string> records;
    } cases[] = {
        {"p|\r\ng1 2 0|ignored\nw1|", {"p", "g1 2 0", "w1"}},
        {"p|\nw1", {"p"}},     // the last record lacks its bar
        {"", {}},
        {"|\n", {""}},         // an empty record is a record (the replay ends at it)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        std::istringstream in(c.log);
        EXPECT_EQ(ReadAll(in), c.records);
    }
}

TEST(RecordLog, ARecordPastTheLimitFailsTheStreamBeforeItsEnd)
{
    std::string log(MAX_RECORD_BYTES, 'm');
    std::istringstream atTheLimit(log + "|\np|\n");
    CStr record;
    ASSERT_TRUE(ReadRecordText(atTheLimit, record));
    EXPECT_EQ(record.GetLength(), static_cast<int>(MAX_RECORD_BYTES));

    // One byte more than the limit. The stream fails while text is still left, so a caller can
    // tell this from the normal end by eof().
    std::istringstream pastIt(log + "m|\np|\n");
    EXPECT_FALSE(ReadRecordText(pastIt, record));
    EXPECT_STREQ(record.GetText(), "");
    EXPECT_TRUE(pastIt.fail());
    EXPECT_FALSE(pastIt.eof());
}

} // namespace
