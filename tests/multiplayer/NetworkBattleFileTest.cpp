/*
 * Tests the file that carries a battle between players: a line with the side, 0 or 1, then the
 * battle's text, all of it XORed with a repeating key. The reader is given no word on whether the
 * key fits; it refuses whatever doesn't come out as a side line and text, and a wrong key is
 * noticed that way.
 */
#include "NetworkBattleFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Holds the less usual bytes a battle may contain: a tab, a carriage return and Latin-1 letters.
// Its first line is more than a bare side, so the text alone isn't a valid file.
const std::string BATTLE = "12 0\nBattle of Marrach \xE9t\xE9 1985\n\tx y\r\n0\n";

std::string Written(int side, const std::string& battle, const std::string& key)
{
    std::ostringstream out;
    EXPECT_TRUE(WriteNetworkBattleFile(out, side, battle, key));
    return out.str();
}

TEST(NetworkBattleFileTest, TheFileIsTheSideAndTheBattleXoredWithTheKey)
{
    EXPECT_EQ(Written(0, BATTLE, ""), "0\n" + BATTLE);
    const std::string file = Written(1, BATTLE, "Kx9");
    // The two additional bytes are the side digit and its line end.
    ASSERT_EQ(file.size(), BATTLE.size() + 2);
    EXPECT_EQ(file[0], char('1' ^ 'K'));
    EXPECT_EQ(file[1], char('\n' ^ 'x'));
    // The key runs on from the side line into the battle: byte 2 takes the third key character,
    // and byte 3 starts the key again.
    EXPECT_EQ(file[2], char(BATTLE[0] ^ '9'));
    EXPECT_EQ(file[3], char(BATTLE[1] ^ 'K'));
    std::string again = file;
    // XOR with the same key a second time restores the text.
    XorCipher(again, "Kx9");
    EXPECT_EQ(again, "1\n" + BATTLE);
}

TEST(NetworkBattleFileTest, OnlyTheRightKeyAndASideOfZeroOrOneRead)
{
    struct CCase {
        const char* name;
        std::string file;
        std::string key;
        bool read;
        // Compared only when the file is expected to read; in the refused rows the 0 has no
        // meaning.
        int side;
    };
    // "Secret" differs from "secret" only by 0x20 in the first letter, which turns the side's '0'
    // (0x30) into 0x10, no side at all. The row with -0 shows that the side is judged as text,
    // since as a number it would equal 0.
    const CCase cases[] = {
        {"the right key", Written(0, BATTLE, "secret"), "secret", true, 0}, // the battle as written
        {"saved by side 1", Written(1, BATTLE, "secret"), "secret", true, 1},
        {"an empty key", Written(1, BATTLE, ""), "", true, 1},
        {"a line end with a carriage return", "0\r\n" + BATTLE, "", true, 0},
        {"a wrong key", Written(0, BATTLE, "secret"), "Secret", false, 0},
        {"no key for an enciphered file", Written(0, BATTLE, "secret"), "", false, 0},
        {"a key for a plain file", Written(0, BATTLE, ""), "secret", false, 0},
        {"a plain battle file", BATTLE, "", false, 0},
        {"side 2", "2\n" + BATTLE, "", false, 0},
        {"side -0", "-0\n" + BATTLE, "", false, 0},
        {"no line end", "0", "", false, 0},
        {"empty", "", "", false, 0},
        {"a NUL", "0\n" + std::string("a\0b", 3), "", false, 0},
        {"a control character", "0\nab\x01", "", false, 0},
        {"DEL", "0\nab\x7f", "", false, 0},
        {"Latin-1 letters", "0\n\xC4\xD6\xDC\xFF", "", true, 0},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.file);
        // Starts as neither side, so a reader that succeeds without setting it fails the check
        // below.
        int side = -1;
        std::string battle;
        ASSERT_EQ(ReadNetworkBattleFile(in, c.key, side, battle), c.read);
        if (c.read) {
            std::string plain = c.file;
            XorCipher(plain, c.key);
            EXPECT_EQ(side, c.side);
            EXPECT_EQ(battle, plain.substr(plain.find('\n') + 1));
        }
    }
}

TEST(NetworkBattleFileTest, ReadingStopsAtSixtyFourMebibytes)
{
    // The side line's two bytes count towards the limit, so this file fills it exactly and one
    // more blank is refused.
    std::string file = "0\n" + std::string(MAX_NETWORK_BATTLE_BYTES - 2, ' ');
    std::istringstream most(file);
    int side = -1;
    std::string battle;
    EXPECT_TRUE(ReadNetworkBattleFile(most, "", side, battle));
    EXPECT_EQ(battle.size(), MAX_NETWORK_BATTLE_BYTES - 2);
    file += ' ';
    std::istringstream over(file);
    EXPECT_FALSE(ReadNetworkBattleFile(over, "", side, battle));
}

} // namespace
