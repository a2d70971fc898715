/*
 * Pins down the cipher's walk through its key, its arithmetic in both directions and the position
 * it keeps between calls. Each key character gives one shift, a 0 follows the last, and then the
 * key begins again. Because Encipher and Decipher both move that position, the tests call SetKey
 * again before turning a text back.
 */
#include "CPbemCipher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes the shifts from a new cipher, so the list starts at the key's first character; a count
// above the key's length shows the closing 0 and the return to the start.
std::vector<int> Shifts(const char* key, int count)
{
    CPbemCipher cipher;
    cipher.SetKey(key);
    std::vector<int> shifts;
    for (int i = 0; i < count; ++i)
        shifts.push_back(cipher.NextShift());
    return shifts;
}

TEST(PbemCipher, ShiftsRunThroughTheKeyThenOneZero)
{
    // An underscore shifts by 96 although its character code is 95. The empty key has nothing but
    // the closing 0.
    const struct {
        const char* key;
        std::vector<int> shifts;
    } cases[] = {
        {"AB", {65, 66, 0, 65, 66, 0, 65}},
        {"_", {96, 0, 96, 0}},
        {"a_b", {97, 96, 98, 0, 97}},
        {"", {0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shifts(c.key, static_cast<int>(c.shifts.size())), c.shifts) << c.key;
}

TEST(PbemCipher, EnciphersAndDeciphersByTheTwoFormulas)
{
    // A sum of 127 or more is brought back into 32 to 126, a range of 95 characters: 130 - 95 =
    // 35, which is '#'. In the row with the tab, the second 'A' gets 66, the shift right after the
    // first one's 65, as the byte between them used none.
    const struct {
        const char* key;
        std::string plain;
        std::string enciphered;
        std::string back;
    } cases[] = {
        // 'A' + 65 = 130 wraps to 35; the key's end shifts by 0.
        {"A", "AAA", "#A#", "AAA"},
        // ' ' + 96 = 128 wraps to 33, then the 0 at the key's end.
        {"_", "  ", "! ", "  "},
        // Below 127 the sum stands.
        {"!", " !", "A!", " !"},
        // Tabs and bytes from 128 take no shift and stay.
        {"AB", "\tA\xe9" "A", "\t#\xe9$", "\tA\xe9" "A"},
        // 127 shifts like the others, to 33, which deciphers to a blank.
        {"\x01", "\x7f", "!", " "},
    };
    for (const auto& c : cases) {
        CPbemCipher cipher;
        cipher.SetKey(c.key);
        EXPECT_EQ(cipher.Encipher(c.plain), c.enciphered) << c.plain;
        cipher.SetKey(c.key);
        std::string line = c.enciphered;
        cipher.Decipher(line);
        EXPECT_EQ(line, c.back) << c.plain;
    }
}

TEST(PbemCipher, PrintableCharactersComeBackAnd127DoesNot)
{
    std::string all;
    // Runs one past the last printable character to take in 127, which makes 96 characters a pass.
    for (int c = 32; c <= 127; ++c)
        all += static_cast<char>(c);
    // Long enough that every character meets several shifts.
    const std::string plain = all + all + all;
    // With "_~ z" the shifts repeat every 5 characters, and 96 leaves a remainder of 1, so each
    // pass meets the key one place further on. The tildes give the largest sums: 126 + 126 = 252
    // is still above 126 after taking off 95 once.
    for (const char* key : {"Brackenridge!", "_~ z", "~~~~~~~~~~~~~"}) {
        CPbemCipher cipher;
        cipher.SetKey(key);
        const std::string enciphered = cipher.Encipher(plain);
        for (const char c : enciphered) {
            EXPECT_GE(static_cast<unsigned char>(c), 32) << key;
            EXPECT_LE(static_cast<unsigned char>(c), 126) << key;
        }
        EXPECT_NE(enciphered, plain) << key;
        cipher.SetKey(key);
        std::string line = enciphered;
        cipher.Decipher(line);
        for (std::size_t i = 0; i < plain.size(); ++i) {
            // 127 and the blank lie 95 apart and so encipher alike; deciphering can't tell them
            // apart and gives the blank.
            if (plain[i] == '\x7f')
                EXPECT_NE(line[i], '\x7f') << key << " at " << i;
            else
                EXPECT_EQ(line[i], plain[i]) << key << " at " << i;
        }
    }
}

TEST(PbemCipher, ThePositionRunsOnAcrossLinesUntilSetKey)
{
    CPbemCipher cipher;
    cipher.SetKey("AB");
    EXPECT_EQ(cipher.Encipher("!"), "b");  // 33 + 65
    EXPECT_EQ(cipher.Encipher("!"), "c");  // 33 + 66
    EXPECT_EQ(cipher.Encipher("!"), "!");  // the key's end
    EXPECT_EQ(cipher.Encipher("!"), "b");
    // Without this call the next shift would be 66 and the result "c".
    cipher.SetKey("AB");
    EXPECT_EQ(cipher.Encipher("!"), "b");

    // Deciphering follows the same positions line by line.
    cipher.SetKey("AB");
    std::string first = "b";
    std::string second = "c";
    cipher.Decipher(first);
    cipher.Decipher(second);
    EXPECT_EQ(first, "!");
    EXPECT_EQ(second, "!");
}

TEST(PbemCipher, TheEmptyKeyChangesNothing)
{
    std::string every;
    // Covers NUL, control characters, 127 and the bytes from 128.
    for (int c = 0; c < 256; ++c)
        every += static_cast<char>(c);
    CPbemCipher cipher;
    cipher.SetKey("");
    EXPECT_EQ(cipher.Encipher(every), every);
    std::string line = every;
    cipher.Decipher(line);
    EXPECT_EQ(line, every);
    // A cipher never given a key is the same.
    EXPECT_EQ(CPbemCipher().Encipher(every), every);
}

} // namespace
