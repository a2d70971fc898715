/*
 * Exercises edits on a loaded order of battle: cutting, copying and pasting subtrees, repairing
 * ids and renaming components. The fixture loads ArmyText into m_ob, a test fetches nodes by id
 * and changes them, and Ids() or Text() shows the result. Nodes outside the tree belong to the
 * test, which deletes them. The remaining tests cover the indented name listing and the editor's
 * name tables.
 */
#include "CObOrganization.h"
#include "CObUnit.h"
#include "COrderOfBattle.h"
#include "EditorNames.h"
#include "OrderOfBattleText.h"
#include "core/UnitRecordText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// An army of one division holding one unit, and a lone battalion; the next
// free id 30.
std::string ArmyText(int nextId = 30)
{
    // The ids in use are 1, 2, 3, 10 and 11. The second header number becomes m_nextId, so with
    // the default any id from 30 up was newly given out.
    return "1 " + std::to_string(nextId) +
           "\n"
           "American A 1 First Army\n  Begin\n"
           "  D 2 1st Division\n    Begin\n"
        + UnitRecordLine({.id = 3, .echelon = "B.", .name = "1-1 Rifles", .component = "Rifle"})
        + "    End\n  End\n"
          "West-German B 10 Jaeger Battalion\n  Begin\n"
        + UnitRecordLine({.id = 11, .echelon = "C.", .name = "1 Kp", .component = "Rifle"}) + "  End\n";
}

class OrderOfBattleEditing : public testing::Test {
protected:
    // Some tests load twice into the same m_ob, so Read has to replace the former tree, not add to
    // it. A failed ASSERT_TRUE leaves only this function, not the calling test.
    void Load(const std::string& text)
    {
        std::istringstream in(text);
        ASSERT_TRUE(m_ob.Read(in));
    }
    // EXPECT_TRUE is needed here, since the ASSERT macros return without a value and do not
    // compile in a function that returns a string.
    std::string Text() const
    {
        std::ostringstream out;
        EXPECT_TRUE(m_ob.Write(out));
        return out.str();
    }
    // Ids of the subtree in tree order.
    static std::string Ids(const CObNode* node)
    {
        std::string ids = std::to_string(node->m_id);
        // Only organisations have m_children, so the cast is valid only once IsUnit() has answered
        // false.
        if (!node->IsUnit()) {
            for (const CObNode* child : static_cast<const CObOrganization*>(node)->m_children)
                ids += " " + Ids(child);
        }
        return ids;
    }
    COrderOfBattle m_ob;
};

TEST_F(OrderOfBattleEditing, ACutNodePastedOnceKeepsItsIdsThenGetsNewOnes)
{
    Load(ArmyText());
    CObOrganization* army = static_cast<CObOrganization*>(m_ob.FindById(1));
    // Taken before the removal, after which the army's list no longer leads to the division.
    // Remove unlinks the node without deleting it.
    CObNode* division = m_ob.FindById(2);
    // Cut: out of the tree, kept aside.
    army->m_children.Remove(army->m_children.GetHead());
    CObNode* clipboard = division;

    // The cut left ids 2 and 3 free, so the paste can keep them. The clipboard node stays as it
    // was and can be pasted again.
    CObNode* first = m_ob.PasteCopy(clipboard);
    EXPECT_EQ(Ids(first), "2 3");
    EXPECT_EQ(first->m_parent, army);
    // From here ids 2 and 3 are in use again, so the next paste takes 30 and 31 and moves m_nextId
    // to 32.
    army->m_children.Append(first);
    CObNode* second = m_ob.PasteCopy(clipboard);
    EXPECT_EQ(Ids(second), "30 31");
    EXPECT_EQ(m_ob.m_nextId, 32);
    // A copied child must point to its copied parent, not to the division on the clipboard.
    EXPECT_EQ(static_cast<CObOrganization*>(second)->m_children.GetHead()->value->m_parent, second);
    const CObUnit* copied = static_cast<CObOrganization*>(second)->m_children.GetHead()->value->AsUnit();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->m_component, "Rifle");
    EXPECT_EQ(copied->m_name, "1-1 Rifles");
    // The second paste was never appended and the clipboard was cut out, so no tree owns them. The
    // first paste now belongs to the army.
    delete second;
    delete clipboard;
}

TEST_F(OrderOfBattleEditing, ACopyKeepsIdsAndItsPasteRenumbersThoseInUse)
{
    Load(ArmyText());
    // Called with false, DeepCopy draws no new ids, so m_nextId stays at 30.
    CObNode* copy = m_ob.DeepCopy(m_ob.FindById(2), false);
    EXPECT_EQ(Ids(copy), "2 3");
    EXPECT_EQ(m_ob.m_nextId, 30);
    // The originals are still in the tree here, unlike after a cut, so both ids are replaced.
    CObNode* pasted = m_ob.PasteCopy(copy);
    EXPECT_EQ(Ids(pasted), "30 31");
    delete pasted;
    delete copy;
}

TEST_F(OrderOfBattleEditing, FixingTheIndexingRaisesTheNextIdAndRenumbersDuplicates)
{
    // The next free id below the ids in use: a fix, though none is doubled.
    Load(ArmyText(5));
    // The highest id in use is 11, so the next becomes 12. The second call finds nothing left to
    // change and answers false.
    EXPECT_TRUE(m_ob.FixIndexing());
    EXPECT_EQ(m_ob.m_nextId, 12);
    EXPECT_FALSE(m_ob.FixIndexing());

    // The battalion's unit takes the division's id: the first in tree order
    // keeps it.
    std::string doubled = ArmyText();
    // The spaces make the search match the whole id field of the battalion's unit.
    doubled.replace(doubled.find(" 11 "), 4, " 2 ");
    Load(doubled);
    EXPECT_TRUE(m_ob.FixIndexing());
    EXPECT_EQ(Ids(m_ob.FindById(2)), "2 3");
    EXPECT_EQ(Ids(m_ob.FindById(10)), "10 30");
    EXPECT_EQ(m_ob.m_nextId, 31);
}

TEST_F(OrderOfBattleEditing, RenamingAComponentTouchesOneNationality)
{
    Load(ArmyText());
    // Both units have the component "Rifle", but unit 3 is American and unit 11 West-German, so
    // only the first changes.
    m_ob.RenameComponent(m_ob.FindById(3)->m_nationality, "Rifle", "Carbine");
    EXPECT_EQ(m_ob.FindById(3)->AsUnit()->m_component, "Carbine");
    EXPECT_EQ(m_ob.FindById(11)->AsUnit()->m_component, "Rifle");
    // Written and read back unchanged.
    const std::string text = Text();
    Load(text);
    EXPECT_EQ(Text(), text);
}

TEST(OrderOfBattleText, NamesIndentedByATabPerLevel)
{
    COrderOfBattle empty;
    std::ostringstream none;
    ASSERT_TRUE(WriteOrderOfBattleText(empty, none));
    // The heading and its blank line are written even when there are no nodes.
    EXPECT_EQ(none.str(), "ORDER OF BATTLE\n\n");

    COrderOfBattle ob;
    std::istringstream in(ArmyText());
    ASSERT_TRUE(ob.Read(in));
    std::ostringstream out;
    ASSERT_TRUE(WriteOrderOfBattleText(ob, out));
    EXPECT_EQ(out.str(), "ORDER OF BATTLE\n\nFirst Army\n\t1st Division\n\t\t1-1 Rifles\nJaeger Battalion\n\t1 Kp\n");

    // An empty organisation and a unit at the top level: each its own line.
    const std::string more = ArmyText() + "American R 20 Empty Regiment\n  Begin\n  End\n"
        + "American " + UnitRecordLine({.id = 21, .echelon = "B.", .name = "Lone Battalion", .component = "Rifle"});
    COrderOfBattle wider;
    std::istringstream text(more);
    ASSERT_TRUE(wider.Read(text));
    std::ostringstream printed;
    ASSERT_TRUE(WriteOrderOfBattleText(wider, printed));
    EXPECT_EQ(printed.str(), "ORDER OF BATTLE\n\nFirst Army\n\t1st Division\n\t\t1-1 Rifles\nJaeger Battalion\n\t1 Kp\n"
                             "Empty Regiment\nLone Battalion\n");
}

TEST(EditorNames, TablesEndWithTheirLastNameAndAnswerForAnythingElse)
{
    // Indices past either end get a fallback that differs by table: "Unknown" for echelons and
    // unit types, "?" for ability short names, an empty string for descriptions.
    EXPECT_STREQ(GetEchelonFullName(0), "Army Group");
    EXPECT_STREQ(GetEchelonFullName(11), "Task Force");
    EXPECT_STREQ(GetEchelonFullName(12), "Unknown");
    EXPECT_STREQ(GetUnitTypeFullName(23), "Guided Missile");
    EXPECT_STREQ(GetUnitTypeFullName(-1), "Unknown");
    EXPECT_STREQ(GetAbilityShortName(10), "Thermal IS");
    EXPECT_STREQ(GetAbilityDescription(3), "Can be dropped via parachute or glider");
    EXPECT_STREQ(GetAbilityShortName(11), "?");
    EXPECT_STREQ(GetAbilityDescription(11), "");
}

} // namespace
