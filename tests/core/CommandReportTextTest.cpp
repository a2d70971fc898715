/*
 * Covers the text side of command reports, from building lines to finding the hex that a line
 * names. Reports carry light markup: "<a|b>" holds one wording for the acting side and one for the
 * opponent, and a leading "!" marks a line of detail. The builders produce such text,
 * ResolveChoices and StripDetails reduce it to what one reader gets, and SplitReportLines and
 * FindHexAnchor work on the resulting lines.
 */
#include "CommandReportText.h"

#include <gtest/gtest.h>

#include <string>

TEST(CommandReportText, BuildersWriteTheLineForms)
{
    EXPECT_EQ(FormatBannerLine("Reinforcements have arrived"), "*** Reinforcements have arrived ***\n");
    EXPECT_EQ(FormatItemLine("1st Company", " at (3, 4)"), "    1st Company at (3, 4)\n");
    EXPECT_EQ(FormatItemLine("2nd Division", ""), "    2nd Division\n");
    EXPECT_EQ(FormatCountLine(1, " unit recovered fatigue\n", " units recovered fatigue\n"), "1 unit recovered fatigue\n");
    // Only a count of exactly 1 takes the singular, so 0 is plural. Both endings bring their own
    // line end.
    EXPECT_EQ(FormatCountLine(0, " unit recovered fatigue\n", " units recovered fatigue\n"), "0 units recovered fatigue\n");
    EXPECT_EQ(FormatCountLine(12, " unit recovered fatigue\n", " units recovered fatigue\n"), "12 units recovered fatigue\n");
    EXPECT_EQ(FormatChoice("3", "?"), "<3|?>");
}

TEST(CommandReportText, CleanedNamesCarryNoMarkup)
{
    // "<" and ">" become "-" and "|" becomes a blank. Left in place, they would be taken for the
    // limits of a choice when the name is put into a report.
    EXPECT_EQ(CleanReportName("A<B>C|D"), "A-B-C D");
    EXPECT_EQ(CleanReportName("Plain Name"), "Plain Name");
    EXPECT_EQ(CleanReportName(nullptr), "");
}

TEST(CommandReportText, ResolutionKeepsOneFormOfEachChoice)
{
    struct Case {
        const char* report;
        const char* acting;
        const char* opponent;
    };
    // The acting side gets the part before the "|", the opponent the part after it. Either part
    // may be empty: "<|x>y" gives "y" and "xy".
    const Case cases[] = {
        {"    <1st Tank Company|Unknown> at (12, 7)\n", "    1st Tank Company at (12, 7)\n", "    Unknown at (12, 7)\n"},
        {"Losses <3|?> men, <2|?> guns\n", "Losses 3 men, 2 guns\n", "Losses ? men, ? guns\n"},
        {"<|x>y\n", "y\n", "xy\n"},
        // A "<" with no later "|" or ">" ends the resolution there.
        {"<a|b> then <c and more\n", "a then <c and more\n", "b then <c and more\n"},
        {"<a|b> then <c|d\n", "a then <c|d\n", "b then <c|d\n"},
        {"<a|b> then <c> d\n", "a then <c> d\n", "b then <c> d\n"},
        // A ">" before the "|" makes that "<" plain text.
        {"x<y> <a|b>\n", "x<y> a\n", "x<y> b\n"},
        {"no choices\n", "no choices\n", "no choices\n"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveChoices(c.report, true), c.acting) << c.report;
        EXPECT_EQ(ResolveChoices(c.report, false), c.opponent) << c.report;
    }
}

TEST(CommandReportText, ContinuousPlayHidesDetailsAndOtherwiseOnlyTheirMark)
{
    const char* report = "*** Fire Report ***\n!      Range = 3\n    Target at (1, 2)\n";
    // Hiding a detail removes its line end too, so no blank line remains. Otherwise just the "!"
    // goes and the indentation stays.
    EXPECT_EQ(StripDetails(report, true), "*** Fire Report ***\n    Target at (1, 2)\n");
    EXPECT_EQ(StripDetails(report, false), "*** Fire Report ***\n      Range = 3\n    Target at (1, 2)\n");
    // A detail at the very end, without its line end, goes whole.
    EXPECT_EQ(StripDetails("a\n!b", true), "a\n");
    EXPECT_EQ(StripDetails("!a\n!b\n", true), "");
}

TEST(CommandReportText, LinesOfTheCommandReportDialog)
{
    // An empty report still yields one line, so the list is not empty.
    std::vector<CStr> empty = SplitReportLines("");
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0], "*** No changes in command ***");

    std::vector<CStr> lines = SplitReportLines("*** A ***\n    B at (1, 2)\n\n3 units\n");
    // The blank line in the middle counts, but the final line end does not open a fifth line.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "*** A ***");
    EXPECT_EQ(lines[1], "    B at (1, 2)");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "3 units");
}

TEST(CommandReportText, TheAnchorOfALineNamesItsHex)
{
    struct Case {
        const char* line;
        bool found;
        int x;
        int y;
    };
    // The first "at (x, y)" of the line wins, the blank after the comma is optional, and hex (0,
    // 0) is a valid find.
    const Case cases[] = {
        {"    1st Tank Company at (12, 7)", true, 12, 7},
        {"    Unit at (0, 0) fired at (5, 6)", true, 0, 0},
        {"    Unit at (3,9)", true, 3, 9},
        {"*** Reinforcements have arrived ***", false, -1, -1},
        {"    Unit at (x, 2)", false, -1, -1},
        {"    Unit at (4)", false, -1, -1},
        {"    Unit at (4, )", false, -1, -1},
    };
    for (const Case& c : cases) {
        // The start value -1 shows that a failed search leaves both outputs alone. In "(4, )" the
        // 4 is readable, yet x must stay -1.
        int x = -1;
        int y = -1;
        EXPECT_EQ(FindHexAnchor(c.line, x, y), c.found) << c.line;
        EXPECT_EQ(x, c.x) << c.line;
        EXPECT_EQ(y, c.y) << c.line;
    }
}
