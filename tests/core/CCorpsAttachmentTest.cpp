/*
 * Checks that an attachment moves a node between two parents of the order of battle, can take the
 * move back, and reads and writes as three ids. The tests start from a tree where 1 holds 2, 3 and
 * 6, organisation 3 holds 4, 5 and 8, and 10 holds 11, 12 and 13. They compare parents as well as
 * child lists, because a move has to change both ends of the link.
 */
#include "CCorpsAttachment.h"
#include "CObOrganization.h"
#include "ScheduleFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CCorpsAttachmentTest : public testing::Test {
protected:
    void SetUp() override { ReadScheduleOob(m_oob); }

    CObOrganization* Organisation(int id)
    {
        // The cast is not checked, so the id must name an organisation in the tree and not a unit.
        return static_cast<CObOrganization*>(m_oob.FindById(id));
    }
    std::vector<int> ChildIds(int id)
    {
        std::vector<int> ids;
        for (const CObNode* child : Organisation(id)->m_children)
            ids.push_back(child->m_id);
        return ids;
    }
    int ParentId(int id) { return m_oob.FindById(id)->m_parent->m_id; }

    COrderOfBattle m_oob;
};

TEST_F(CCorpsAttachmentTest, ApplyMovesTheNodeAndRevertBringsItBack)
{
    const CCorpsAttachment attachment(m_oob.FindById(3), Organisation(1), Organisation(10));
    ASSERT_TRUE(attachment.Apply());
    EXPECT_EQ(ParentId(3), 10);
    EXPECT_EQ(ChildIds(1), (std::vector<int>{2, 6}));
    EXPECT_EQ(ChildIds(10), (std::vector<int>{11, 12, 13, 3}));
    // Applied once, the node no longer hangs under its old parent.
    EXPECT_FALSE(attachment.Apply());

    ASSERT_TRUE(attachment.Revert());
    EXPECT_EQ(ParentId(3), 1);
    // Revert restores the parent but not the place among its children: 3 stood between 2 and 6 and
    // now comes last.
    EXPECT_EQ(ChildIds(1), (std::vector<int>{2, 6, 3}));
    EXPECT_EQ(ChildIds(10), (std::vector<int>{11, 12, 13}));
    EXPECT_FALSE(attachment.Revert());
}

TEST_F(CCorpsAttachmentTest, MovesThatWouldGiveANodeTwoParentsChangeNothing)
{
    // Node 8 is a child of 3, so hanging 3 under 8, or under itself, would form a loop cut off
    // from the tree.
    const struct {
        const char* name;
        int node;
        int oldParent;
        int newParent;
    } cases[] = {
        {"old parent is not the parent", 3, 6, 10},
        {"new parent is the node", 3, 1, 3},
        {"new parent is below the node", 3, 1, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CCorpsAttachment attachment(m_oob.FindById(c.node), Organisation(c.oldParent),
                                          Organisation(c.newParent));
        EXPECT_FALSE(attachment.Apply());
        EXPECT_EQ(ParentId(3), 1);
        // A refused move must fail before it unlinks anything, so the order of the children is
        // unchanged too.
        EXPECT_EQ(ChildIds(1), (std::vector<int>{2, 3, 6}));
        EXPECT_EQ(ChildIds(3), (std::vector<int>{4, 5, 8}));
    }
}

TEST_F(CCorpsAttachmentTest, ReadNeedsANodeAndTwoOrganisations)
{
    const struct {
        const char* text;
        bool reads;
    } cases[] = {
        {"3 1 10", true},
        {"4 3 10", true},   // a unit may be attached
        {"99 1 10", false}, // no such node
        {"3 4 10", false},  // old parent is a unit
        {"3 1 99", false},
        {"3 1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CCorpsAttachment attachment;
        // The ids are the node, its old parent and its new parent; only the node may be a unit.
        ASSERT_EQ(ReadRecordText(attachment, c.text, m_oob), c.reads);
        if (c.reads) {
            EXPECT_EQ(WriteRecordText(attachment), c.text);
        }
    }
}

} // namespace
