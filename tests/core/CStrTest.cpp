/*
 * Checks the CStr text class through what a caller can observe: handling of null pointers,
 * ownership of the text, joining, comparison and stream input and output. The tests share no
 * state; each builds its own strings and string streams. The reading tests look at the stream as
 * well as the text, because the bytes left unread and the state bits decide what the next read
 * will get.
 */
#include "CStr.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

TEST(CStr, NullPointersCountAsEmpty)
{
    CStr fromNull(nullptr);
    EXPECT_STREQ(fromNull.GetText(), "");
    CStr assigned("abc");
    assigned = static_cast<const char*>(nullptr);
    EXPECT_EQ(assigned.GetLength(), 0);
    CStr appended("abc");
    appended += static_cast<const char*>(nullptr);
    EXPECT_EQ(appended, "abc");
}

TEST(CStr, CopiesOwnTheirText)
{
    CStr original("tank");
    CStr copy(original);
    original += "s";
    EXPECT_EQ(copy, "tank");
    EXPECT_EQ(original, "tanks");
    // Compares addresses, not characters, so two objects that shared one buffer would fail here.
    EXPECT_NE(copy.GetText(), original.GetText());
}

TEST(CStr, SelfAssignmentAndSelfAppendKeepTheText)
{
    CStr text("hex");
    CStr& alias = text;
    text = alias;
    EXPECT_EQ(text, "hex");
    // The appended text is the object's own buffer. Releasing or overwriting that buffer before
    // copying from it would lose the "hex" that still has to be added.
    text += alias;
    EXPECT_EQ(text, "hexhex");
}

TEST(CStr, ConcatenationForms)
{
    const CStr a("NATO");
    EXPECT_EQ(a + CStr(" side"), "NATO side");
    EXPECT_EQ("The " + a, "The NATO");
    EXPECT_EQ(a + " units", "NATO units");
    EXPECT_EQ(CStr() + a, "NATO");
}

TEST(CStr, ComparisonIsExactAndCaseSensitive)
{
    struct Case { const char* a; const char* b; bool equal; };
    // The pair "Bridge" and "Brid" stands in both orders, so a comparison that stops at the end of
    // either text is caught.
    const Case cases[] = {
        {"Bridge", "Bridge", true},
        {"Bridge", "BRIDGE", false},
        {"", "", true},
        {"Bridge", "Brid", false},
        {"Brid", "Bridge", false},
        {"\xe9t\xe9", "\xe9t\xe9", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CStr(c.a) == CStr(c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(CStr(c.a) == c.b, c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(CStr(c.a) != c.b, !c.equal) << c.a << " / " << c.b;
    }
}

TEST(CStr, TakesComposedTextAndEmptiesTheStream)
{
    std::ostringstream composed;
    // std::ends puts a null character into the stream, and the resulting text must stop before it.
    composed << "Unit " << 12 << " at (" << 3 << ", " << 4 << ")" << std::ends;
    CStr text(composed);
    EXPECT_EQ(text, "Unit 12 at (3, 4)");
    EXPECT_TRUE(composed.str().empty());
}

TEST(CStr, GetLineReadsUpToTheDelimiterAndDropsACarriageReturn)
{
    std::istringstream in("first line\r\nsecond|third\n");
    CStr line;
    line.GetLine(in, '\n');
    EXPECT_EQ(line, "first line");
    line.GetLine(in, '|');
    EXPECT_EQ(line, "second");
    line.GetLine(in, '\n');
    EXPECT_EQ(line, "third");
    // The last '\n' is found before the data runs out, so not even the end-of-file bit is set.
    EXPECT_TRUE(in.good());
}

TEST(CStr, GetLineAtTheEndGivesEmptyAndFailsTheStream)
{
    std::istringstream in("");
    CStr line("old");
    line.GetLine(in, '\n');
    EXPECT_EQ(line, "");
    EXPECT_TRUE(in.fail());
}

TEST(CStr, GetLineKeepsAtMost1023Bytes)
{
    const std::string longLine(1500, 'x');
    std::istringstream in(longLine + "\n");
    CStr line;
    line.GetLine(in, '\n');
    // A full buffer counts as a failed read, as with std::istream::getline, although 1023
    // characters were stored.
    EXPECT_EQ(line.GetLength(), 1023);
    EXPECT_TRUE(in.fail());
    // Without clearing the state, std::getline would extract nothing. The rest is 1500 - 1023 =
    // 477 characters.
    in.clear();
    std::string rest;
    std::getline(in, rest);
    EXPECT_EQ(rest.size(), 1500u - 1023u);
}

TEST(CStr, ReadWordSkipsBlanksAndLeavesTheNextOne)
{
    std::istringstream in("  Leopard-2\tM1 ");
    CStr word;
    EXPECT_TRUE(word.ReadWord(in));
    EXPECT_EQ(word, "Leopard-2");
    EXPECT_EQ(in.peek(), '\t');
    word.ReadWord(in);
    EXPECT_EQ(word, "M1");
    // Only the final blank is left, so no word is found and the old "M1" must not survive.
    EXPECT_FALSE(word.ReadWord(in));
    EXPECT_EQ(word, "");
}

TEST(CStr, WritesTextAndOptionalCharacter)
{
    std::ostringstream out;
    CStr("a").Write(out);
    CStr("b").WriteWithChar(out, '\n');
    out << CStr("c");
    EXPECT_EQ(out.str(), "ab\nc");
}
