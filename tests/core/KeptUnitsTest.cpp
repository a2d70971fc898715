#include "CKeptUnits.h"
#include "GameStateTestData.h"

#include <vector>

namespace {

class KeptUnitsTest : public testing::Test {
protected:
    void SetUp() override
    {
        LoadSmallBattle(m_game);
        for (int id : {2, 3, 4, 5})
            m_game.AddUnitToHex(PlacedUnit(m_game, id), 3, 3);
    }

    std::vector<int> Positions(const CKeptUnits& kept, int x = 3, int y = 3) const
    {
        int positions[8] = {};
        const int count = kept.FindPositions(m_game, x, y, positions);
        return std::vector<int>(positions, positions + count);
    }

    // Takes the unit of the id out of the hex, as an elimination does.
    void Eliminate(int id)
    {
        for (CStackNode* node = m_game.GetStackAt(3, 3).GetHead(); node; node = node->next)
            if (node->value.m_unit->m_id == id) {
                ASSERT_TRUE(m_game.EliminateUnit(3, 3, node));
                return;
            }
    }

    CGameCore m_game;
};

TEST_F(KeptUnitsTest, PositionsFollowTheUnitsWhenOthersLeaveOrMove)
{
    const int selection[] = {2, 4};
    const CKeptUnits kept(m_game, 3, 3, selection, 2); // ids 3 and 5
    ASSERT_EQ(kept.GetCount(), 2);
    EXPECT_EQ(Positions(kept), (std::vector<int>{2, 4}));
    Eliminate(2); // the top unit, not kept: the kept ones move up
    EXPECT_EQ(Positions(kept), (std::vector<int>{1, 3}));
    Eliminate(3); // a kept unit: dropped, not replaced by its follower
    EXPECT_EQ(Positions(kept), (std::vector<int>{2}));
    const int top[] = {2};
    ASSERT_TRUE(m_game.MoveUnitsToTop(3, 3, top, 1));
    EXPECT_EQ(Positions(kept), (std::vector<int>{1}));
    // Found only in the hex they were kept in.
    EXPECT_EQ(Positions(kept, 4, 4), std::vector<int>());
    EXPECT_EQ(Positions(kept, -1, -1), std::vector<int>());
}

TEST_F(KeptUnitsTest, PositionZeroIsTheLastUnitAndPositionsNamingNoUnitAreLeftOut)
{
    const struct {
        std::vector<int> selection;
        std::vector<int> kept;
    } cases[] = {
        {{0}, {4}},
        {{4, 1}, {4, 1}},
        {{5, -1, 3}, {3}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const CKeptUnits kept(m_game, 3, 3, c.selection.data(), static_cast<int>(c.selection.size()));
        EXPECT_EQ(Positions(kept), c.kept);
    }
    const int selection[] = {1};
    EXPECT_EQ(CKeptUnits(m_game, 9, 9, selection, 1).GetCount(), 0); // off the map
}

}
