/*
 * Tests the reading of component definitions listed under nation lines, and the check that the
 * units of an order of battle have a matching definition. Small texts written in the tests trigger
 * single faults and compare the whole error message. The last test runs the same check on the
 * files in the working folder.
 */
#include "ComponentSource.h"

#include "CObUnit.h"
#include "COrderOfBattle.h"
#include "Vocabulary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

bool Read(const std::string& text, CComponentSource& components, std::string& error)
{
    std::istringstream in(text);
    // The fixed source name is what the expected messages begin with.
    return ReadComponentSource(in, "components.txt", components, error);
}

TEST(ComponentSource, FaultsNameTheirLine)
{
    const std::string rifle = "INF FT 100 0 1 0 5 1 0 0 1 0 1 2 4 0 Rifle\n";
    // Comments and blank lines count towards the line number. In the last case the blank line is 3
    // and the Russian definitions are 5 and 6, so the repeat is reported at 6. The American
    // "Rifle" is no duplicate, since names are kept apart by nation.
    struct Case {
        std::string text;
        const char* error;
    } cases[] = {
        {"nation Atlantean\n" + rifle, "components.txt:1: unknown nation \"Atlantean\""},
        {"# first\n" + rifle, "components.txt:2: a definition before the first \"nation\" line"},
        {"nation American\nXYZ FT 1 0 1 0 0 1 0 0 1 0 0 0 0 0 Odd\n", "components.txt:2: not a component definition"},
        {"nation American\n" + rifle + "\nnation Russian\n" + rifle + rifle,
         "components.txt:6: \"Rifle\" is defined twice"},
    };
    for (const Case& c : cases) {
        // A fresh object for each case, or "Rifle" from an earlier case could count as a
        // duplicate.
        CComponentSource components;
        std::string error;
        EXPECT_FALSE(Read(c.text, components, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(ComponentSource, EveryShippedUnitNeedsADefinitionOfItsTypeAndClass)
{
    // The unit is called "A Coy, Rifle", and the part after the comma is the component looked up.
    // The numbers after INF FT differ from those in the definitions and still pass.
    std::istringstream oob("1 3\nAmerican B 1 Battalion\nBegin\n"
                           "  C. 2 INF FT 100 5 0 1 0 5 1 0 0 1 0 2 1 4 0 A Coy, Rifle\nEnd\n");
    COrderOfBattle orderOfBattle;
    ASSERT_TRUE(orderOfBattle.Read(oob));
    // Each refused row differs from the accepted one in a single point: FT, INF, the name by one
    // letter, or the nation.
    struct Case {
        const char* definitions;
        bool accepted;
    } cases[] = {
        {"nation American\nINF FT 100 0 1 0 5 1 0 0 1 0 1 2 4 0 Rifle\n", true},
        {"nation American\nINF MOT 100 0 1 0 5 1 0 0 1 0 1 2 4 0 Rifle\n", false},
        {"nation American\nARM FT 100 0 1 0 5 1 0 0 1 0 1 2 4 0 Rifle\n", false},
        {"nation American\nINF FT 100 0 1 0 5 1 0 0 1 0 1 2 4 0 Rifles\n", false},
        {"nation Russian\nINF FT 100 0 1 0 5 1 0 0 1 0 1 2 4 0 Rifle\n", false},
    };
    for (const Case& c : cases) {
        CComponentSource components;
        std::string error;
        // The definitions themselves must parse, so that a refusal below comes from the check and
        // not from a syntax fault.
        ASSERT_TRUE(Read(c.definitions, components, error)) << error;
        EXPECT_EQ(CheckShippedComponents(orderOfBattle, components, error), c.accepted) << c.definitions;
        if (!c.accepted) {
            // The message is the same whichever point differs, so it does not tell which one
            // failed.
            EXPECT_EQ(error, "unit 2 (American): no definition of its type and class for \"Rifle\"");
        }
    }
}

// The build writes them into the run folder.
TEST(ComponentSource, TheShippedFilesHoldEveryShippedComponent)
{
    std::ifstream in("Marrach.oob");
    COrderOfBattle orderOfBattle;
    ASSERT_TRUE(orderOfBattle.Read(in));
    CComponentSource components;
    for (const char* nation : {"American", "West-German", "Russian", "East-German"}) {
        const int nationality = NationalityFromToken(nation);
        ASSERT_TRUE(LoadSortedComponents(components[nationality], ".", nationality)) << nation;
        // An empty list is caught here with its nation named, rather than later as a missing
        // definition for some unit.
        EXPECT_FALSE(components[nationality].IsEmpty()) << nation;
    }
    std::string error;
    EXPECT_TRUE(CheckShippedComponents(orderOfBattle, components, error)) << error;
}

} // namespace
