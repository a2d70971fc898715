/*
 * Feeds order-of-battle files as text to COrderOfBattle and checks the tree it builds, the text it
 * writes back and the input it refuses. ReadOob fills an object from a string, FindById and
 * Children then look into the tree, and Written turns the tree back into text to compare or read
 * again. The read tests fix the file's grammar, ranges and limits. The write tests hold the writer
 * to the same rules, so that text it agrees to write reads back and is written again unchanged.
 * The tests share no state: each builds its own COrderOfBattle, and the table-driven ones build a
 * fresh one per case.
 */
#include "COrderOfBattle.h"

#include "CObOrganization.h"
#include "CObUnit.h"
#include "core/ObTestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Returns null for a null node as well as for a unit, so a caller can pass a search result
// straight in. The downcast relies on a node that is not a unit being a CObOrganization.
const CObOrganization* Organization(const CObNode* node)
{
    return node && !node->IsUnit() ? static_cast<const CObOrganization*>(node) : nullptr;
}

// Copies the child pointers into a vector so tests can index them and check the size. The nodes
// still belong to the tree. A missing node, a unit and an organisation without children all give
// an empty vector, so a test that expects emptiness has to establish separately that the node
// exists.
std::vector<const CObNode*> Children(const CObNode* node)
{
    std::vector<const CObNode*> children;
    if (const CObOrganization* organization = Organization(node)) {
        for (const CObNode* child : organization->m_children)
            children.push_back(child);
    }
    return children;
}

std::string Written(const COrderOfBattle& oob)
{
    std::ostringstream out;
    // ASSERT_TRUE returns without a value and so cannot stand in a function that returns a string.
    // A failed write is recorded here and the text produced so far is still returned.
    EXPECT_TRUE(oob.Write(out));
    return out.str();
}

} // namespace

TEST(COrderOfBattleRead, NestedNationalitiesFollowTheirParents)
{
    // An entry without a nation token takes the nationality of its direct parent. Unit 5 therefore
    // becomes West German from battalion 4, not American from brigade 2, while unit 6 names its
    // own nation and overrides the battalion. An echelon code ending in a dot marks a unit; one
    // without it marks an organisation, which needs a Begin and End block.
    const std::string text = "1 14 trailing words are skipped\n"
                             "American D 1 3rd Infantry Division\n"
                             "  Begin\n"
                             "  G 2 1st Brigade\n"
                             "    Begin\n"
                             + UnitEntry("C.", 3, "INF", "MOT", "A Coy, Rifle Coy")
                             + "    West-German B 4 Jaeger Battalion 52\n"
                               "      Begin\n"
                             + UnitEntry("P.", 5, "AT", "FT", "1st Plt, TOW")
                             + UnitEntry("American P.", 6, "REC", "PM", "Scouts, M3")
                             + "      End\n"
                               "    End\n"
                               "  End\n"
                               "Russian A 7 8th Guards Army\n"
                               "  Begin\n"
                               "  End\n";
    COrderOfBattle oob;
    ASSERT_TRUE(ReadOob(oob, text));
    EXPECT_EQ(oob.m_version, 1);
    EXPECT_EQ(oob.m_nextId, 14);
    // The list holds top-level nodes only: division 1 and army 7. The other five hang below the
    // division and are reached through FindById.
    ASSERT_EQ(oob.m_nodes.GetCount(), 2);

    struct Expected {
        int id;
        ENationality nationality;
        EEchelon echelon;
        bool isUnit;
        int parentId; // -1 at the top
        const char* name;
    };
    const Expected expected[] = {
        {1, NATIONALITY_AMERICAN, ECHELON_DIVISION, false, -1, "3rd Infantry Division"},
        {2, NATIONALITY_AMERICAN, ECHELON_BRIGADE, false, 1, "1st Brigade"},
        {3, NATIONALITY_AMERICAN, ECHELON_COMPANY, true, 2, "A Coy"},
        {4, NATIONALITY_WEST_GERMAN, ECHELON_BATTALION, false, 2, "Jaeger Battalion 52"},
        {5, NATIONALITY_WEST_GERMAN, ECHELON_PLATOON, true, 4, "1st Plt"},
        {6, NATIONALITY_AMERICAN, ECHELON_PLATOON, true, 4, "Scouts"},
        {7, NATIONALITY_RUSSIAN, ECHELON_ARMY, false, -1, "8th Guards Army"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.id);
        const CObNode* node = oob.FindById(e.id);
        // Must stop the test, since the lines below dereference the node. It also proves that node
        // 7 exists, which the check for its empty child list at the end depends on.
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->m_nationality, e.nationality);
        EXPECT_EQ(node->m_echelon, e.echelon);
        EXPECT_EQ(node->IsUnit(), e.isUnit);
        EXPECT_EQ(node->m_parent ? node->m_parent->m_id : -1, e.parentId);
        EXPECT_EQ(node->m_name, e.name);
    }
    // Children keep their file order.
    const auto battalion = Children(oob.FindById(4));
    ASSERT_EQ(battalion.size(), 2u);
    EXPECT_EQ(battalion[0]->m_id, 5);
    EXPECT_EQ(battalion[1]->m_id, 6);
    // An empty Begin and End pair is a valid block and leaves an organisation without children.
    EXPECT_TRUE(Children(oob.FindById(7)).empty());
}

TEST(COrderOfBattleRead, UnitValuesInFieldOrder)
{
    COrderOfBattle oob;
    // All fifteen numbers after the movement class differ, so two fields swapped by the reader
    // would show up as a mismatch. The first fourteen are compared in the loop below; the last,
    // 17, is the abilities value.
    ASSERT_TRUE(ReadOob(oob, "1 10\nGerman C. 9 ART TRK 6 5 11 12 2 13 14 3 15 16 4 7 8 30 17 "
                             "Wespe Bty, Wespe\n"));
    const CObUnit* unit = oob.FindById(9)->AsUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->m_type, ART);
    EXPECT_EQ(unit->m_movementClass, MOVEMENT_TRACKED);
    // Lists the members in the order their values stand in the file, so the index in a failure
    // message is the position of the value after the movement class, counted from 0.
    const int values[] = {unit->m_strength,     unit->m_quality,   unit->m_hardAttack,
                          unit->m_hardRange,    unit->m_hardMinRange, unit->m_softAttack,
                          unit->m_softRange,    unit->m_softMinRange, unit->m_aaAttack,
                          unit->m_aaRange,      unit->m_aaMinRange, unit->m_defense,
                          unit->m_assault,      unit->m_speed};
    const int expected[] = {6, 5, 11, 12, 2, 13, 14, 3, 15, 16, 4, 7, 8, 30};
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(values[i], expected[i]) << "field " << i;
    EXPECT_EQ(unit->m_abilities, 17u);
    // A unit may stand at the top level without an organisation around it, and then has no parent.
    EXPECT_EQ(unit->m_parent, nullptr);
}

// A child is refused when its echelon ranks above that of its parent, unless the parent is an
// ad-hoc group. The order of the echelon codes decides this, so inserting or moving a code can
// change which files read.
TEST(COrderOfBattleRead, EchelonRuleBetweenParentAndChild)
{
    struct Case {
        const char* parent;
        const char* child;
        // Whether the whole read should succeed, not just the child's entry.
        bool reads;
    };
    const Case cases[] = {
        {"KG", "D", true},  // an ad-hoc group may hold a larger formation
        {"CC", "AG", true},
        {"TF", "A.", true},
        {"D", "K", false},  // a division may not hold a corps
        {"D", "D", true},   // equal echelons nest
        {"D", "B.", true},
        {"B", "D.", false}, // the rule holds for units too
        {"P", "KG", true},  // ad-hoc groups have the largest codes
        {"AG", "TF", true},
        {"G", "R", true},
        {"R", "G", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parent) + " holding " + c.child);
        const std::string child = c.child;
        // The trailing dot decides the form of the entry: a unit is a single line with values, an
        // organisation needs its own block. Neither names a nation, so the child inherits German
        // from the parent.
        const std::string entry = child.back() == '.' ? UnitEntry(child, 2, "INF", "FT", "Child, Rifles")
                                                      : child + " 2 Child\nBegin\nEnd\n";
        COrderOfBattle oob;
        EXPECT_EQ(ReadOob(oob, std::string("1 3\nGerman ") + c.parent + " 1 Parent\nBegin\n" + entry + "End\n"),
                  c.reads);
        // Holds for refused children too: the parent joined the tree before its block was read,
        // and it stays there after the failure. The next line can therefore look at its children
        // in both outcomes.
        ASSERT_EQ(oob.m_nodes.GetCount(), 1);
        // A child refused by the rule never joins the tree.
        EXPECT_EQ(Children(oob.m_nodes.GetHead()->value).size(), c.reads ? 1u : 0u);
    }
}

// Only the first comma separates, so "A, B, C" gives the name "A" and the component "B, C". Blanks
// and tabs around that comma are dropped, as is a carriage return at the line's end. Either part
// may be empty, and a line without a comma is all name.
TEST(COrderOfBattleRead, NameAndComponentSplitAtTheFirstComma)
{
    struct Case {
        const char* line;
        const char* name;
        const char* component;
    };
    const Case cases[] = {
        {"1st Coy  ,  Rifle Coy", "1st Coy", "Rifle Coy"},
        {"A, B, C", "A", "B, C"},
        {"No Component", "No Component", ""},
        {"Trailing,", "Trailing", ""},
        {", Nameless", "", "Nameless"},
        {"Windows line, M60\r", "Windows line", "M60"},
        {"Tabs\t, \tComp", "Tabs", "Comp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        COrderOfBattle oob;
        ASSERT_TRUE(ReadOob(oob, "1 2\nBritish " + UnitEntry("C.", 1, "INF", "FT", c.line)));
        const CObUnit* unit = oob.FindById(1)->AsUnit();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->m_name, c.name);
        EXPECT_EQ(unit->m_component, c.component);
    }
}

TEST(COrderOfBattleRead, BadInputFailsTheRead)
{
    const std::string division = "German D 1 Division\nBegin\n";
    struct Case {
        const char* what;
        std::string text;
    };
    // Several rows mark the edge of what is tolerated. A top-level entry must name its nation
    // because there is no parent to inherit one from. A stream that ends before Begin is an error,
    // whereas one that ends after Begin merely closes the block. A header needs both numbers: "1"
    // fails where "1 0" reads as an empty tree.
    const Case cases[] = {
        {"empty stream", ""},
        {"header not a number", "one 2\n"},
        {"header cut short", "1"},
        {"unknown nation", "1 2\nMartian D 1 Division\nBegin\nEnd\n"},
        {"file token differs from the name", "1 2\nRumanian-Allied D 1 Division\nBegin\nEnd\n"},
        {"top entry without nation", "1 2\nD 1 Division\nBegin\nEnd\n"},
        {"nation then end of stream", "1 2\nGerman"},
        {"unknown echelon", "1 2\nGerman Q 1 Division\nBegin\nEnd\n"},
        {"the none echelon", "1 2\nGerman X 1 Division\nBegin\nEnd\n"},
        {"the none unit echelon", "1 2\nGerman " + UnitEntry("X.", 1, "INF", "FT", "A, B")},
        {"id not a number", "1 2\nGerman D one Division\nBegin\nEnd\n"},
        {"missing Begin", "1 2\nGerman D 1 Division\nStart\nEnd\n"},
        {"Begin cut off", "1 2\nGerman D 1 Division\n"},
        {"unknown type", "1 2\nGerman " + UnitEntry("C.", 1, "TANK", "TRK", "A, B")},
        {"unknown movement class", "1 2\nGerman " + UnitEntry("C.", 1, "ARM", "HOVER", "A, B")},
        {"value not a number", "1 2\nGerman C. 1 ARM TRK 10 3 x 1 0 0 1 0 0 1 0 2 3 20 0 A, B\n"},
        {"values cut short", "1 2\nGerman C. 1 ARM TRK 10 3 5"},
        {"quality above A", "1 2\nGerman C. 1 ARM TRK 10 7 0 1 0 0 1 0 0 1 0 2 3 20 0 A, B\n"},
        {"quality below X", "1 2\nGerman C. 1 ARM TRK 10 -1 0 1 0 0 1 0 0 1 0 2 3 20 0 A, B\n"},
        {"child nation then end of stream", division + "American"},
        {"child with unknown echelon", division + "American Z 2 Odd\nBegin\nEnd\nEnd\n"},
        {"End at the top level", division + "End\nEnd\n"},
        {"name longer than a line", "1 2\nGerman D 1 " + std::string(1100, 'n') + "\nBegin\nEnd\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        COrderOfBattle oob;
        EXPECT_FALSE(ReadOob(oob, c.text));
    }
}

// A unit is linked into its parent before its type is parsed. Unit 3 fails on "TANK", by which
// time its echelon and id are known, so it stays in the tree half filled. Reading stops there and
// unit 4 is never created. Code that uses a tree after a failed read must expect such a node.
TEST(COrderOfBattleRead, NodesReadBeforeAFailureStay)
{
    const std::string text = "1 9\nGerman D 1 Division\nBegin\n" + UnitEntry("C.", 2, "INF", "FT", "Good, Rifles")
        + UnitEntry("C.", 3, "TANK", "TRK", "Bad, Tiger") + UnitEntry("C.", 4, "INF", "FT", "Never, Rifles")
        + "End\n";
    COrderOfBattle oob;
    EXPECT_FALSE(ReadOob(oob, text));
    const auto children = Children(oob.FindById(1));
    // The failing unit is kept with what it had read; nothing after it is.
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->m_name, "Good");
    EXPECT_EQ(children[1]->m_id, 3);
    EXPECT_EQ(oob.FindById(4), nullptr);
}

TEST(COrderOfBattleRead, EndOfStreamClosesOpenBlocks)
{
    struct Case {
        const char* what;
        std::string text;
        // Nodes expected at all levels together, not just at the top.
        int nodes;
    };
    // One end of stream closes every open block at once, as the nested row shows with two of them.
    // A unit line is complete once its text has been read, even without a line break after it.
    const Case cases[] = {
        {"nothing after the header", "1 0\n", 0},
        {"header without line end", "1 0", 0},
        {"open division", "1 3\nGerman D 1 Division\nBegin\n" + UnitEntry("C.", 2, "INF", "FT", "A, B"), 2},
        {"open nested blocks", "1 3\nGerman D 1 Division\nBegin\nG 2 Brigade\nBegin\n", 2},
        {"last line without line end", "1 3\nGerman C. 1 ARM TRK 10 3 0 1 0 0 1 0 0 1 0 2 3 20 0 A, B", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        COrderOfBattle oob;
        EXPECT_TRUE(ReadOob(oob, c.text));
        CObNodeRefList all;
        // Collects nested nodes as well as top-level ones, which the list in m_nodes would not
        // count: for the open division it finds the division and its unit, so 2.
        oob.FindByName("", all);
        EXPECT_EQ(all.GetCount(), c.nodes);
    }
}

// A second read on the same object must leave nothing of the first: node 1 is gone and the new
// header replaces the old one. Clear also resets the header values, to version 1 and next id 0,
// besides emptying the tree.
TEST(COrderOfBattleRead, ReadReplacesTheWholeTree)
{
    COrderOfBattle oob;
    ASSERT_TRUE(ReadOob(oob, "3 40\nGerman D 1 Old\nBegin\nEnd\n"));
    EXPECT_EQ(oob.m_version, 3);
    ASSERT_TRUE(ReadOob(oob, "1 7\nBritish D 5 New\nBegin\nEnd\n"));
    EXPECT_EQ(oob.m_nextId, 7);
    EXPECT_EQ(oob.m_nodes.GetCount(), 1);
    EXPECT_EQ(oob.FindById(1), nullptr);
    oob.Clear();
    EXPECT_EQ(oob.m_version, 1);
    EXPECT_EQ(oob.m_nextId, 0);
    EXPECT_TRUE(oob.m_nodes.IsEmpty());
}

// The writer compares each node with its direct parent. Unit 6 gets a token because its battalion
// is West German, although the division further up is American too. Top-level nodes carry one in
// any case, so node 7 repeats American after node 1.
TEST(COrderOfBattleWrite, NationTokenOnlyWhereTheNationalityChanges)
{
    // Laid out exactly as the writer does it, with the two header numbers on separate lines, so
    // input and output can be compared as whole strings. Unit 5 has no component, yet its line
    // keeps the comma and the blank after it.
    const std::string text = "4\n8\n"
                             "American D 1 3rd Division\n"
                             "  Begin\n"
                             "  G 2 1st Brigade\n"
                             "    Begin\n"
                             "    C. 3 INF MOT 10 4 1 1 0 2 1 0 0 1 0 3 4 20 1 A Coy, Rifle Coy\n"
                             "    West-German B 4 Jaeger\n"
                             "      Begin\n"
                             "      P. 5 AT FT 3 3 6 2 1 0 1 0 0 1 0 1 1 4 0 Tow Plt, \n"
                             "      American P. 6 REC PM 2 5 1 1 0 2 2 0 0 1 0 2 1 60 1024 Scouts, M3\n"
                             "      End\n"
                             "    End\n"
                             "  End\n"
                             "American D 7 Second Top\n"
                             "  Begin\n"
                             "  End\n";
    COrderOfBattle oob;
    ASSERT_TRUE(ReadOob(oob, text));
    std::string expected = text;
    // Replacing one character is enough because the version is a single digit at the very start of
    // the text.
    expected[0] = '1'; // every file is written as version 1
    EXPECT_EQ(Written(oob), expected);

    // What the writer writes the reader reads back to the same tree.
    COrderOfBattle again;
    ASSERT_TRUE(ReadOob(again, Written(oob)));
    EXPECT_EQ(Written(again), expected);
}

// Each level indents by two blanks, so level 2 puts the group's own line at four. Begin, End and
// the children all stand one level deeper, at six.
TEST(COrderOfBattleWrite, NodeWriterIndentsByLevelAndAnswersTheStream)
{
    COrderOfBattle oob;
    ASSERT_TRUE(ReadOob(oob, "1 3\nFrench KG 1 Groupement\nBegin\n" + UnitEntry("C.", 2, "ARM", "TRK", "Esc, AMX") + "End\n"));
    const CObNode* group = oob.FindById(1);
    std::ostringstream out;
    EXPECT_TRUE(group->Write(out, 2));
    EXPECT_EQ(out.str(), "    French KG 1 Groupement\n"
                         "      Begin\n"
                         "      C. 2 ARM TRK 10 3 0 1 0 0 1 0 0 1 0 2 3 20 0 Esc, AMX\n"
                         "      End\n");

    std::ostringstream failed;
    // With the stream already broken, both the node's Write and the whole tree's Write have to
    // report failure through their return value.
    failed.setstate(std::ios::badbit);
    EXPECT_FALSE(group->Write(failed, 0));
    EXPECT_FALSE(oob.Write(failed));
}

// The writer refuses whatever would not survive reading. A comma in a unit name would move the
// split, and a blank next to the comma would be trimmed away. A blank before the name is accepted
// because it survives the round trip, and a comma in the component does no harm after the first
// one.
TEST(COrderOfBattleWrite, NodesTheReaderCouldNotGiveBackFailTheWrite)
{
    struct Case {
        const char* what;
        // Alters a tree that has just been read; it is given brigade 2 and the unit 3 inside it.
        std::function<void(CObOrganization&, CObUnit&)> change;
        bool writes;
    };
    // The first row changes nothing and shows that the tree is writable, so each refusal below
    // comes from its own change. In the row for the long unit line, the component has 1020
    // characters, but with "A Coy, " in front of it the text runs to 1027.
    const Case cases[] = {
        {"as read", [](CObOrganization&, CObUnit&) {}, true},
        {"comma in the component", [](CObOrganization&, CObUnit& u) { u.m_component = "M1, late"; }, true},
        {"blank before the name", [](CObOrganization&, CObUnit& u) { u.m_name = " A Coy"; }, true},
        {"comma in a unit name", [](CObOrganization&, CObUnit& u) { u.m_name = "A, Coy"; }, false},
        {"blank after a unit name", [](CObOrganization&, CObUnit& u) { u.m_name = "A Coy "; }, false},
        {"blank before the component", [](CObOrganization&, CObUnit& u) { u.m_component = " M1"; }, false},
        {"line break in a unit name", [](CObOrganization&, CObUnit& u) { u.m_name = "A\nCoy"; }, false},
        {"line break in an organisation name", [](CObOrganization& o, CObUnit&) { o.m_name = "Bde\r"; }, false},
        {"organisation name too long", [](CObOrganization& o, CObUnit&) { o.m_name = std::string(1024, 'n').c_str(); }, false},
        {"unit line too long", [](CObOrganization&, CObUnit& u) { u.m_component = std::string(1020, 'c').c_str(); }, false},
        {"type unset", [](CObOrganization&, CObUnit& u) { u.m_type = UNIT_TYPE_NONE; }, false},
        {"movement class unset", [](CObOrganization&, CObUnit& u) { u.m_movementClass = MOVEMENT_NONE; }, false},
        {"quality above A", [](CObOrganization&, CObUnit& u) { u.m_quality = 7; }, false},
        {"no nationality", [](CObOrganization&, CObUnit& u) { u.m_nationality = NATIONALITY_NONE; }, false},
        {"echelon outside the table", [](CObOrganization& o, CObUnit&) { o.m_echelon = static_cast<EEchelon>(12); }, false},
        {"strength at its largest", [](CObOrganization&, CObUnit& u) { u.m_strength = CObUnit::MAX_STRENGTH; }, true},
        {"strength past its largest", [](CObOrganization&, CObUnit& u) { u.m_strength = CObUnit::MAX_STRENGTH + 1; }, false},
        {"negative defense", [](CObOrganization&, CObUnit& u) { u.m_defense = -1; }, false},
        {"speed past its largest", [](CObOrganization&, CObUnit& u) { u.m_speed = CObUnit::MAX_SPEED + 1; }, false},
        {"unit id unset", [](CObOrganization&, CObUnit& u) { u.m_id = -1; }, false},
        {"organisation id past the bound", [](CObOrganization& o, CObUnit&) { o.m_id = CObNode::MAX_ID + 1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        COrderOfBattle oob;
        ASSERT_TRUE(ReadOob(oob, "1 4\nItalian D 1 Division\nBegin\nG 2 Brigade\nBegin\n"
                                     + UnitEntry("C.", 3, "ARM", "TRK", "A Coy, M1") + "End\nEnd\n"));
        // The cast holds because entry 2 was read from a code without a dot and is thus an
        // organisation. Both nodes lie below the top level, so a refusal has to travel up through
        // the division to reach the caller.
        c.change(*static_cast<CObOrganization*>(oob.FindById(2)), *oob.FindById(3)->AsUnit());
        std::ostringstream out;
        EXPECT_EQ(oob.Write(out), c.writes);
        // A refusal also leaves the stream in a failed state, so a caller that only looks at the
        // stream afterwards notices it too.
        EXPECT_EQ(out.good(), c.writes);
        if (c.writes) {
            COrderOfBattle again;
            ASSERT_TRUE(ReadOob(again, out.str()));
            EXPECT_EQ(Written(again), out.str());
        }
    }
}

namespace {

// A unit line whose fourteen values are given in file order.
std::string UnitWithValues(const std::vector<int>& values)
{
    std::string line = "1 2\nGerman C. 1 ARM TRK";
    for (int value : values)
        line += " " + std::to_string(value);
    // The 0 fills the abilities field that follows the fourteen values; without it the name would
    // stand where a number is expected.
    return line + " 0 A Coy, M1\n";
}

// An organisation at every level down to the given depth, each a division
// inside a division, the last one holding a unit.
std::string NestedDivisions(int levels)
{
    // The nation is named once and inherited all the way down. Organisations take the ids 0 to
    // levels - 1 and the unit takes the id levels, so two levels give divisions 0 and 1 around
    // unit 2. Equal echelons may nest, which leaves the depth as the only thing that can stop the
    // read.
    std::string text = "1 0\nGerman";
    for (int level = 0; level < levels; ++level)
        text += " D " + std::to_string(level) + " Division\nBegin\n";
    text += UnitEntry("C.", levels, "INF", "FT", "Deepest, Rifles");
    for (int level = 0; level < levels; ++level)
        text += "End\n";
    return text;
}

// Depth counts from 0 at the top, so a unit inside one organisation gives 1. An empty tree gives
// -1.
int DeepestLevel(const COrderOfBattle& oob)
{
    CObNodeRefList all;
    oob.FindByName("", all);
    int deepest = -1;
    for (const CObNode* node : all)
        deepest = std::max(deepest, node->GetDepth());
    return deepest;
}

} // namespace

TEST(COrderOfBattleRead, EachUnitValueWithinItsRange)
{
    struct Field {
        const char* name;
        int lowest;
        int highest;
    };
    // Must keep the order of the values in the file, because the index of a row is also the index
    // of the value it replaces.
    const Field fields[] = {
        {"strength", 0, CObUnit::MAX_STRENGTH},     {"quality", QUALITY_X, QUALITY_A},
        {"hard attack", 0, CObUnit::MAX_FACTOR},    {"hard range", 0, CObUnit::MAX_RANGE},
        {"hard minimum range", 0, CObUnit::MAX_RANGE}, {"soft attack", 0, CObUnit::MAX_FACTOR},
        {"soft range", 0, CObUnit::MAX_RANGE},      {"soft minimum range", 0, CObUnit::MAX_RANGE},
        {"AA attack", 0, CObUnit::MAX_FACTOR},      {"AA range", 0, CObUnit::MAX_RANGE},
        {"AA minimum range", 0, CObUnit::MAX_RANGE}, {"defense", 0, CObUnit::MAX_FACTOR},
        {"assault", 0, CObUnit::MAX_FACTOR},        {"speed", 0, CObUnit::MAX_SPEED},
    };
    // Every value here is within its range, and each probe replaces just one, so the outcome
    // depends on that value alone. The hard range stays at 1 while the minimum range is probed up
    // to MAX_RANGE and still reads: the reader does not compare the two.
    const std::vector<int> plain = {10, 3, 0, 1, 0, 0, 1, 0, 0, 1, 0, 2, 3, 20};
    ASSERT_EQ(plain.size(), std::size(fields));
    for (size_t i = 0; i < plain.size(); ++i) {
        const Field& field = fields[i];
        const struct {
            int value;
            bool reads;
        } probes[] = {
            {field.lowest, true}, {field.highest, true}, {field.lowest - 1, false}, {field.highest + 1, false},
            {std::numeric_limits<int>::max(), false}, {std::numeric_limits<int>::min(), false},
        };
        for (const auto& probe : probes) {
            SCOPED_TRACE(std::string(field.name) + " " + std::to_string(probe.value));
            std::vector<int> values = plain;
            values[i] = probe.value;
            COrderOfBattle oob;
            EXPECT_EQ(ReadOob(oob, UnitWithValues(values)), probe.reads);
        }
    }
}

// Node ids run from 0 to MAX_ID, while the next free id in the header may be one higher, as it
// must be once MAX_ID itself is taken. The reader does not compare that number with the ids
// present: a unit at the bound reads under a header that says 1.
TEST(COrderOfBattleRead, IdsWithinTheirBound)
{
    const std::string bound = std::to_string(CObNode::MAX_ID);
    const std::string past = std::to_string(CObNode::MAX_ID + 1);
    struct Case {
        const char* what;
        std::string text;
        bool reads;
    };
    const Case cases[] = {
        {"organisation id 0", "1 1\nGerman D 0 Division\nBegin\nEnd\n", true},
        {"organisation id at the bound", "1 1\nGerman D " + bound + " Division\nBegin\nEnd\n", true},
        {"organisation id past the bound", "1 1\nGerman D " + past + " Division\nBegin\nEnd\n", false},
        {"negative organisation id", "1 1\nGerman D -1 Division\nBegin\nEnd\n", false},
        {"unit id at the bound", "1 1\nGerman " + UnitEntry("C.", CObNode::MAX_ID, "INF", "FT", "A, B"), true},
        {"unit id past the bound", "1 1\nGerman " + UnitEntry("C.", CObNode::MAX_ID + 1, "INF", "FT", "A, B"), false},
        {"negative unit id", "1 1\nGerman " + UnitEntry("C.", -1, "INF", "FT", "A, B"), false},
        {"huge unit id", "1 1\nGerman " + UnitEntry("C.", 2000000000, "INF", "FT", "A, B"), false},
        {"next free id one past the bound", "1 " + past + "\n", true},
        {"next free id beyond that", "1 " + std::to_string(CObNode::MAX_ID + 2) + "\n", false},
        {"negative next free id", "1 -1\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        COrderOfBattle oob;
        EXPECT_EQ(ReadOob(oob, c.text), c.reads);
    }
}

TEST(COrderOfBattleRead, NestingDeeperThanTheLimitFailsTheRead)
{
    const int limit = CObNode::MAX_DEPTH;
    struct Case {
        int levels; // organisations above the unit
        bool reads;
        // Depth of the deepest node left in the tree, counted from 0, after a failed read as well.
        int deepestKept;
    };
    // Were the limit 10, nine organisations would fill depths 0 to 8 and the unit would stand at
    // 9, the last one allowed. A tenth organisation would still fit at depth 9, but its unit would
    // need depth 10. Unlike a unit with a bad type, a node that is too deep does not join the
    // tree, so the deepest level kept stays at limit - 1.
    const Case cases[] = {
        {1, true, 1},
        {limit - 1, true, limit - 1}, // the unit stands at the last level allowed
        {limit, false, limit - 1},    // the unit would be one level too deep
        {limit + 1, false, limit - 1},
        {20000, false, limit - 1},    // would overflow the stack without the limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        COrderOfBattle oob;
        EXPECT_EQ(ReadOob(oob, NestedDivisions(c.levels)), c.reads);
        // As with every failure, what was read before it stays.
        EXPECT_EQ(DeepestLevel(oob), c.deepestKept);
    }
}

// The next free id is checked before the header goes out, so a refusal leaves the output empty.
// The accepted range is the reader's, 0 to MAX_ID + 1. As in reading, the number is not compared
// with the ids in use: 0 is written although unit 1 exists.
TEST(COrderOfBattleWrite, ANextFreeIdTheReaderWouldRefuseWritesNothing)
{
    struct Case {
        int nextId;
        bool writes;
    };
    const Case cases[] = {
        {0, true}, {CObNode::MAX_ID + 1, true}, {-1, false}, {CObNode::MAX_ID + 2, false},
        {std::numeric_limits<int>::max(), false}, // what a failed header read leaves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nextId);
        COrderOfBattle oob;
        ASSERT_TRUE(ReadOob(oob, "1 2\nGerman " + UnitEntry("C.", 1, "INF", "FT", "A, B")));
        // Set only after a good read, so the tree itself is writable and only this number can
        // cause a refusal.
        oob.m_nextId = c.nextId;
        std::ostringstream out;
        EXPECT_EQ(oob.Write(out), c.writes);
        if (c.writes) {
            COrderOfBattle again;
            EXPECT_TRUE(ReadOob(again, out.str()));
        } else {
            EXPECT_EQ(out.str(), "");
        }
    }
}
