/*
 * Checks the PBEM file text by writing a CPbemFile to a string, reading it back with the same key
 * and comparing the fields and the seed. SmallFile supplies the sample, Written and Read wrap the
 * two directions, and the tests change either the struct or the written text between them. The
 * fixture at the end works on a battle text instead: it starts a scenario, keeps what WriteBattle
 * gives, and loads that text into fresh CGame objects.
 */
#include "CGame.h"
#include "CPbemCipher.h"
#include "GameStartup.h"
#include "PbemFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kKey = "Brackenridge!";

// The state text is five lines, one of them empty, and the log is six, with a bare bar and a
// record running over two lines. The tests below address lines by fixed index, so adding or
// removing a line here shifts those indexes.
CPbemFile SmallFile(bool enciphered)
{
    CPbemFile file;
    file.enciphered = enciphered;
    file.saveDisabled = enciphered;
    if (enciphered) {
        // Passwords are set only for the enciphered form, because a plain file goes straight from
        // its header to the state line and could not give them back.
        file.passwords[0] = "north";
        file.passwords[1] = "";
    }
    file.flag = 1;
    file.side = 0;
    file.state = "12\nA Battle Title\n\n1 2 3\n0\n";
    file.log = "s1\n12\n|\np|\nm A long report text\nover two lines|\n";
    return file;
}

std::string Written(const CPbemFile& file)
{
    std::ostringstream out;
    // EXPECT and not ASSERT, since the ASSERT macros return without a value and do not compile in
    // a function that returns a string.
    EXPECT_TRUE(WritePbemFile(out, file, kKey));
    return out.str();
}

bool Read(const std::string& text, CPbemFile& file, int& seed)
{
    std::istringstream in(text);
    return ReadPbemFile(in, kKey, file, seed);
}

void ExpectSameFile(const CPbemFile& read, const CPbemFile& written)
{
    EXPECT_EQ(read.enciphered, written.enciphered);
    EXPECT_EQ(read.saveDisabled, written.saveDisabled);
    EXPECT_EQ(read.passwords[0], written.passwords[0]);
    EXPECT_EQ(read.passwords[1], written.passwords[1]);
    EXPECT_EQ(read.flag, written.flag);
    EXPECT_EQ(read.side, written.side);
    EXPECT_EQ(read.state, written.state);
    EXPECT_EQ(read.log, written.log);
}

// Splits at "\n" and drops it. A final line end adds no empty entry, while empty lines inside the
// text are kept and a "\r" would stay on its line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(PbemFile, PlainAndEncipheredFilesReadBackWhole)
{
    for (const bool enciphered : {false, true}) {
        const CPbemFile file = SmallFile(enciphered);
        const std::string text = Written(file);
        CPbemFile read;
        int seed = 0;
        ASSERT_TRUE(Read(text, read, seed)) << text;
        ExpectSameFile(read, file);
    }
}

TEST(PbemFile, AnEncipheredFileShowsOnlyItsMarkersPlain)
{
    const CPbemFile file = SmallFile(true);
    const std::vector<std::string> lines = Lines(Written(file));
    // Header, two passwords, state line, five battle lines, middle marker, six log lines and
    // trailer make 17. So the battle text is at 4 to 8, the middle marker at 9 and the log at 10
    // to 15.
    ASSERT_EQ(lines.size(), 1u + 2u + 1u + 5u + 1u + 6u + 1u);
    EXPECT_EQ(lines[0], "----- PEMY Header -----");
    EXPECT_NE(lines[1], "north");
    // Side 1 has no password: an empty line stays empty.
    EXPECT_EQ(lines[2], "");
    // Flag 1 and side 0 would stand here as "1 0" if the state line were left plain.
    EXPECT_NE(lines[3], "1 0");
    EXPECT_NE(lines[5], "A Battle Title");
    EXPECT_EQ(lines[9], "----- PEM Middle -----");
    EXPECT_NE(lines[13], "p|");
    EXPECT_EQ(lines.back(), "----- PEM Trailer -----");

    // Saving allowed: the other enciphered header.
    CPbemFile mayBeSaved = file;
    // saveDisabled alone decides between the two enciphered headers: PEMY when it is set, PEMX
    // when it is not.
    mayBeSaved.saveDisabled = false;
    EXPECT_EQ(Lines(Written(mayBeSaved))[0], "----- PEMX Header -----");
    // A plain file is the text as it stands.
    const std::vector<std::string> plain = Lines(Written(SmallFile(false)));
    EXPECT_EQ(plain[0], "----- PEM Header -----");
    // Without the two password lines everything moves up by two: the state line from 3 to 1, the
    // title from 5 to 3.
    EXPECT_EQ(plain[1], "1 0");
    EXPECT_EQ(plain[3], "A Battle Title");
}

TEST(PbemFile, MailTextAroundTheFileAndCarriageReturnsDoNoHarm)
{
    for (const bool enciphered : {false, true}) {
        const CPbemFile file = SmallFile(enciphered);
        std::string mailed;
        for (const std::string& line : Lines(Written(file)))
            mailed += line + "\r\n";
        // The added text stands before the header and after the trailer, so the reader has to
        // search for the header and stop at the trailer.
        mailed = "From: the other player\r\nSubject: my turn\r\n\r\n" + mailed + "-- \r\nsent from far away\r\n";
        CPbemFile read;
        int seed = 0;
        int unmailedSeed = 0;
        ASSERT_TRUE(Read(mailed, read, seed));
        ExpectSameFile(read, file);
        CPbemFile unmailed;
        ASSERT_TRUE(Read(Written(file), unmailed, unmailedSeed));
        // Equal seeds show that neither the added carriage returns nor the surrounding mail text
        // enter the sum.
        EXPECT_EQ(seed, unmailedSeed);
    }
}

TEST(PbemFile, ThePlainHeaderIsReadPlainWhateverTheKey)
{
    CPbemFile file = SmallFile(false);
    file.state = "line with shifted characters ~!_\n";
    CPbemFile read;
    int seed = 0;
    ASSERT_TRUE(Read(Written(file), read, seed));
    EXPECT_FALSE(read.enciphered);
    EXPECT_EQ(read.state, file.state);
}

TEST(PbemFile, TheSeedSumsTheStoredBattleTextAsSignedBytes)
{
    // Only the battle text counts: not the state line, the log or the line
    // ends; a byte from 128 counts below zero.
    const std::string text = "----- PEM Header -----\n"
                             "0 1\n"
                             "AB\r\n"
                             "\xe9\n"
                             "----- PEM Middle -----\n"
                             "zzzz|\n"
                             "----- PEM Trailer -----\n";
    CPbemFile read;
    int seed = 0;
    ASSERT_TRUE(Read(text, read, seed));
    // 65 + 66 - 23 = 108. The "\r" after "AB" is left out of both the sum and the state text.
    EXPECT_EQ(seed, 65 + 66 + (0xe9 - 256));
    EXPECT_EQ(read.state, "AB\n\xe9\n");

    // An enciphered file sums what it stores, before deciphering; the same
    // file read twice seeds alike.
    const std::string enciphered = Written(SmallFile(true));
    int first = 0;
    int second = 0;
    ASSERT_TRUE(Read(enciphered, read, first));
    ASSERT_TRUE(Read(enciphered, read, second));
    EXPECT_EQ(first, second);
    int stored = 0;
    const std::vector<std::string> lines = Lines(enciphered);
    for (std::size_t i = 4; i < 9; ++i) {
        // The cast makes bytes from 128 negative even where plain char is unsigned, which matches
        // how the seed is summed.
        for (const char c : lines[i])
            stored += static_cast<signed char>(c);
    }
    EXPECT_EQ(first, stored);
}

TEST(PbemFile, DamagedFilesAreRefused)
{
    const std::string good = Written(SmallFile(false));
    const std::string goodEnciphered = Written(SmallFile(true));
    CPbemFile withTab = SmallFile(true);
    withTab.passwords[1] = "a\tb";
    // Changes the first occurrence in its own copy of the text. In the plain sample the first "1
    // 0\n" is the state line, directly after the header.
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // Keeps what precedes the marker. If the marker were absent, find would give npos and substr
    // the whole text, so the case would hold an undamaged file.
    const auto cutAt = [](const std::string& text, const std::string& marker) {
        return text.substr(0, text.find(marker));
    };
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"no header", replaced(good, "----- PEM Header -----\n", "")},
        {"a header in other text", replaced(good, "----- PEM Header -----", "> ----- PEM Header -----")},
        {"side 2", replaced(good, "1 0\n", "1 2\n")},
        {"flag 2", replaced(good, "1 0\n", "2 0\n")},
        {"cut state line", replaced(good, "1 0\n", "1\n")},
        {"more on the state line", replaced(good, "1 0\n", "1 0 7\n")},
        {"no middle", replaced(good, "----- PEM Middle -----\n", "")},
        {"no trailer", cutAt(good, "----- PEM Trailer -----")},
        {"cut in the passwords", cutAt(goodEnciphered, "\n") + "\n"},
        {"cut after the header", "----- PEMX Header -----\n\n\n"},
        {"a control character in a password", Written(withTab)},
    };
    // The password with a tab passes the writer, as Written expects success, and is refused only
    // on reading.
    for (const auto& c : cases) {
        CPbemFile read;
        int seed = 0;
        EXPECT_FALSE(Read(c.text, read, seed)) << c.name;
    }
}

TEST(PbemFile, AFileOverTheSizeLimitIsRefused)
{
    CPbemFile file = SmallFile(false);
    // The log alone has as many bytes as the limit, so the markers and the state text push the
    // file over it.
    file.log.assign(MAX_PBEM_FILE_BYTES, 'x');
    file.log += "|\n";
    CPbemFile read;
    int seed = 0;
    EXPECT_FALSE(Read(Written(file), read, seed));
    // A long line under the limit is read whole, never split.
    file.log.assign(100000, 'x');
    file.log += "|\n";
    ASSERT_TRUE(Read(Written(file), read, seed));
    EXPECT_EQ(read.log, file.log);
}

// Holds the battle text of a freshly started scenario in which side 0 is hidden by the fog and
// side 1 is not.
class PbemStateTest : public testing::Test {
protected:
    void SetUp() override
    {
        InitialiseGameSettings();
        m_game = std::make_unique<CGame>();
        std::ifstream in("Marrach.scn");
        const int computerRun[2] = {0, 0};
        const bool fog[2] = {true, false};
        // A fatal failure in SetUp keeps the test body from running, so no test works on an empty
        // m_state.
        ASSERT_TRUE(m_game->StartScenario(in, computerRun, fog, 0));
        std::ostringstream out;
        ASSERT_TRUE(m_game->WriteBattle(out));
        m_state = out.str();
    }

    static std::string BattleText(const CGame& game)
    {
        std::ostringstream out;
        game.WriteBattle(out);
        return out.str();
    }

    std::unique_ptr<CGame> m_game;
    std::string m_state;
};

TEST_F(PbemStateTest, TheReceivedBattleLoadsWithTheFogExchangedOnRestart)
{
    EXPECT_TRUE(IsReadableBattle(m_state));

    CGame resumed;
    ASSERT_TRUE(LoadPbemState(resumed, m_state, false));
    // Without a restart the text comes back unchanged, the fog flags included.
    EXPECT_EQ(BattleText(resumed), m_state);

    CGame restarted;
    ASSERT_TRUE(LoadPbemState(restarted, m_state, true));
    // The scenario started with the fog as {true, false}; the restart gives {false, true}.
    EXPECT_FALSE(restarted.IsSideHiddenAi(0));
    EXPECT_TRUE(restarted.IsSideHiddenAi(1));
    // Putting the two flags back by hand must give the received text again, which shows that the
    // restart changed nothing else in it.
    restarted.SetAIFogOfWar(0, true);
    restarted.SetAIFogOfWar(1, false);
    EXPECT_EQ(BattleText(restarted), m_state);
}

TEST_F(PbemStateTest, ABattleTextThatDoesNotReadIsNotReadable)
{
    // The 11 is the length of "Marrach.map". If the name were not found, replace would throw on
    // npos after the EXPECT has reported it.
    const auto withMap = [this](const std::string& name) {
        std::string text = m_state;
        const std::size_t at = text.find("Marrach.map");
        EXPECT_NE(at, std::string::npos);
        return text.replace(at, 11, name);
    };
    // Each text is spoiled in one place. The version case swaps only the first line, keeping its
    // line end, and the map cases swap only the name.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"cut header", m_state.substr(0, 40)},
        {"version 99", "99" + m_state.substr(m_state.find('\n'))},
        {"missing map", withMap("Nowhere.map")},
        {"map outside the data folder", withMap("../Marrach.map")},
        {"absolute map", withMap("/etc/passwd")},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(IsReadableBattle(c.text)) << c.name;
}

} // namespace
