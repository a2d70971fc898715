/*
 * Plays one-hex moves on a small game and checks what the undo snapshots, the trail and the
 * objectives hold after moving, undoing, forgetting and reloading. The fixture stacks units 4 and
 * 5 on (1, 1), and MoveTop records a trail step before it moves a unit. Ids and UndoHexes copy a
 * stack or the undo list into a vector, so that contents and order are compared in one go.
 */
#include "CGameUndo.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "ScheduleFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class CGameUndoTest : public testing::Test {
protected:
    void SetUp() override
    {
        ReadScheduleOob(m_game.m_ob);
        // The map goes in before LoadData, which sizes the trail to it.
        m_game.m_map = CHexMap(4, 3);
        ASSERT_TRUE(m_game.LoadData());
        for (int id : {4, 5})
            m_game.GetStackAt(1, 1).Append(CPlacedUnit::FromUnit(m_game.m_ob.FindById(id)->AsUnit()));
        m_game.m_objectives.At(1, 0) = CObjective{5, -1};
    }

    // A one-hex move of the top unit, recorded as movement does.
    void MoveTop(int x0, int y0, int x1, int y1)
    {
        m_game.RecordTrailStep(x0, y0, x1, y1);
        // Position 1 counts from the front of the stack: with {4, 5} on the hex, the first call
        // takes unit 4 and the second takes unit 5.
        int positions[] = {1};
        ASSERT_TRUE(m_game.MoveUnits(x0, y0, x1, y1, positions, 1));
    }

    std::vector<int> Ids(int x, int y) const
    {
        std::vector<int> ids;
        for (const CPlacedUnit& unit : m_game.GetStackAt(x, y))
            ids.push_back(unit.m_unit->m_id);
        return ids;
    }

    std::vector<std::pair<int, int>> UndoHexes() const
    {
        CHexList list;
        list.Append(CHexPair(3, 2)); // emptied first
        m_game.ListUndoHexes(list);
        std::vector<std::pair<int, int>> hexes;
        for (const CHexPair& hex : list)
            hexes.emplace_back(hex.GetX(), hex.GetY());
        return hexes;
    }

    CGameUndo m_game;
};

TEST_F(CGameUndoTest, UndoRestoresEveryHexAsItStoodBeforeItsFirstMove)
{
    MoveTop(1, 1, 1, 0); // unit 4 up, taking the objective
    MoveTop(1, 1, 1, 0); // unit 5 after it: (1, 1) keeps its first snapshot
    MoveTop(1, 0, 2, 0); // unit 5 on, down right from an odd column
    ASSERT_EQ(m_game.m_objectives.At(1, 0).m_owner, NATIONALITY_AMERICAN);
    // Hexes come in the order they were first touched, and (1, 1) appears once although two units
    // left it.
    EXPECT_EQ(UndoHexes(), (std::vector<std::pair<int, int>>{{1, 1}, {1, 0}, {2, 0}}));
    // The trail stores 1 plus the direction index, which leaves 0 free for a hex nothing has left:
    // Up gives 1, Down Right gives 3.
    EXPECT_EQ(m_game.GetTrail(1, 1), 1 + DirectionIndex(CHexDirection::UP));
    EXPECT_EQ(m_game.GetTrail(1, 0), 1 + DirectionIndex(CHexDirection::DOWN_RIGHT));
    EXPECT_EQ(m_game.GetTrail(2, 0), 0);

    m_game.UndoLastMovement();
    EXPECT_EQ(Ids(1, 1), (std::vector<int>{4, 5}));
    EXPECT_TRUE(Ids(1, 0).empty());
    EXPECT_TRUE(Ids(2, 0).empty());
    EXPECT_EQ(m_game.m_objectives.At(1, 0).m_owner, -1);
    EXPECT_EQ(m_game.m_objectives.At(1, 0).m_value, 5);

    m_game.ForgetUndo();
    EXPECT_FALSE(m_game.HasUndo());
    EXPECT_TRUE(UndoHexes().empty());
    EXPECT_EQ(m_game.GetTrail(1, 1), 0);
    EXPECT_EQ(m_game.GetTrail(1, 0), 0);
}

TEST_F(CGameUndoTest, LoadingAnotherMapForgetsTheSnapshotsAndSizesTheTrail)
{
    MoveTop(1, 1, 1, 0);
    ASSERT_TRUE(m_game.HasUndo());
    m_game.m_map = CHexMap(6, 5);
    ASSERT_TRUE(m_game.LoadData());
    EXPECT_FALSE(m_game.HasUndo());
    EXPECT_EQ(m_game.GetTrail(1, 1), 0);
    // (5, 4) is the far corner of the new map and lay outside the old 4 x 3 one.
    EXPECT_EQ(m_game.GetTrail(5, 4), 0);
}

} // namespace
