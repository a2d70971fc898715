#include "CGame.h"
#include "core/ScheduleFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>

namespace {

const std::string kHeader = "12\n"
                            "AI Battle\n"
                            "1944 6 10 6 1 0 3 10\n"
                            "0 0 0 0\n"
                            "0 0 100 100 0 0 0 0 0 0\n"
                            "1 3 3 0\n"
                            "0\n"
                            "0 0 0\n"
                            "0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n"
                            "\n\n\n";
const std::string kCore = kHeader + "5 1 1 3\n0\n";

class BattleFileAIBlockTest : public testing::Test {
protected:
    static std::unique_ptr<CGame> NewGame()
    {
        auto game = std::make_unique<CGame>();
        ReadScheduleOob(game->m_ob);
        game->m_map = CHexMap(4, 3);
        EXPECT_TRUE(game->LoadData());
        return game;
    }
    static bool Read(CGame& game, const std::string& text)
    {
        std::istringstream in(text);
        return game.ReadBattle(in, true);
    }
    static std::string Write(const CGame& game)
    {
        std::ostringstream out;
        EXPECT_TRUE(game.WriteBattle(out));
        return out.str();
    }
};

TEST_F(BattleFileAIBlockTest, ControlLinesFollowTheCoreTextAndComeBackAsStored)
{
    auto game = NewGame();
    ASSERT_TRUE(Read(*game, kCore + "2 0\n1 1\n0\n0\n"));
    EXPECT_TRUE(game->IsSideComputerRun(0));
    EXPECT_FALSE(game->IsSideHiddenAi(0));
    EXPECT_EQ(game->GetComputerRunFlag(0), 2);
    EXPECT_TRUE(game->IsSideHiddenAi(1));
    EXPECT_EQ(Write(*game), kCore + "2 0\n1 1\n0\n0\n");
}

TEST_F(BattleFileAIBlockTest, FogFlagsReadAsZeroOrOne)
{
    auto game = NewGame();
    ASSERT_TRUE(Read(*game, kCore + "0 5\n0 0\n0\n0\n"));
    EXPECT_TRUE(game->IsSideHiddenAi(0));
    EXPECT_EQ(Write(*game), kCore + "0 1\n0 0\n0\n0\n");
}

// An order of the first division over hex (1, 1), led by its HQ, as its
// line reads.
std::string OrderLine(const CGame& game, int id, const std::string& edit = "")
{
    CAIOrder order;
    order.m_organization = game.m_ob.FindById(id);
    order.m_rect.Extend(1, 1);
    order.m_rect.Extend(2, 2);
    order.SetObjective(3, 2);
    order.SetAxis(CHexPair(3, 1), CHexPair(3, 2));
    order.SetLeader(CPlacedUnit::FromUnit(game.m_ob.FindById(7)->AsUnit()), CHexPair(2, 2));
    order.m_flags = AI_ORDER_SCENARIO_TARGET;
    std::ostringstream out;
    order.Write(out);
    return (edit.empty() ? out.str() : edit) + "\n";
}

TEST_F(BattleFileAIBlockTest, OrdersComeBackInTheirOrderWhateverTheSideIsControlledBy)
{
    SetRussianSide(1);
    auto game = NewGame();
    const std::string block = "0 0\n1 1\n2\n" + OrderLine(*game, 3) + OrderLine(*game, 6) + "0\n";
    ASSERT_TRUE(Read(*game, kCore + block));
    EXPECT_EQ(game->GetOrderList(0).GetCount(), 2);
    EXPECT_EQ(game->GetOrderList(0).GetHead()->value.m_organization->m_id, 3);
    EXPECT_EQ(game->GetOrderList(0).GetHead()->value.m_leader.m_unit->m_id, 7);
    EXPECT_EQ(Write(*game), kCore + block);
    game->ClearBattle();
    EXPECT_TRUE(game->GetOrderList(0).IsEmpty());
}

TEST_F(BattleFileAIBlockTest, AnOrderTheBattleCannotHoldLosesOnlyItsLine)
{
    SetRussianSide(1);
    auto probe = NewGame();
    const std::string good = OrderLine(*probe, 3);
    const std::string after = OrderLine(*probe, 6);
    // Fields: id, objective, rectangle (min x, max x, min y, max y), leader
    // (7 numbers), scan order, leader hex, flags, axis start, axis end.
    const std::string leader = " 7 1 1 20 0 0 0 ";
    const std::string bad[] = {
        "not an order",
        "99 3 2 1 2 1 2" + leader + "0 2 2 1 3 1 3 2",  // no such organisation
        "10 3 2 1 2 1 2" + leader + "0 2 2 1 3 1 3 2",  // the other side's
        "3 3 2 1 2 1 2" + leader + "0 2 2 1 3 1 3 2",   // a second order of it
        "6 9 9 1 2 1 2" + leader + "0 2 2 1 3 1 3 2",   // objective off the map
        "6 -1 2 1 2 1 2" + leader + "0 2 2 1 3 1 3 2",  // half a hold
        "6 3 2 1 7 1 2" + leader + "0 2 2 1 3 1 3 2",   // rectangle off the map
        "6 3 2 2 1 1 2" + leader + "0 2 2 1 3 1 3 2",   // rectangle inside out
        "6 3 2 1 2 1 2" + leader + "9 2 2 1 3 1 3 2",   // scan order
        "6 3 2 1 2 1 2 555 1 1 20 0 0 0 0 2 2 1 3 1 3 2", // leader naming nothing
        "6 3 2 1 2 1 2 3 1 1 20 0 0 0 0 2 2 1 3 1 3 2",   // leader naming an organisation
        "6 3 2 1 2 1 2" + leader + "0 2 5 1 3 1 3 2",   // leader hex off the map
        "6 3 2 1 2 1 2" + leader + "0 2 2 1 3 1 3",     // cut short
    };
    for (const std::string& line : bad) {
        SCOPED_TRACE(line);
        auto game = NewGame();
        ASSERT_TRUE(Read(*game, kCore + "0 0\n0 0\n3\n" + good + line + "\n" + after + "0\n"));
        ASSERT_EQ(game->GetOrderList(0).GetCount(), 2);
        EXPECT_EQ(game->GetOrderList(0).GetHead()->value.m_organization->m_id, 3);
        EXPECT_EQ(game->GetOrderList(0).GetTail()->value.m_organization->m_id, 6);
    }
    // The good line, edited back to itself, reads: the table's fields are
    // those the writer writes.
    auto game = NewGame();
    ASSERT_TRUE(Read(*game, kCore + "0 0\n0 0\n1\n" + OrderLine(*game, 6, "6 3 2 1 2 1 2" + leader + "0 2 2 1 3 1 3 2")
                                + "0\n"));
    EXPECT_EQ(game->GetOrderList(0).GetCount(), 1);
}

TEST_F(BattleFileAIBlockTest, AnOrderCountBeyondTheTextEndsWithTheText)
{
    // The counts promise far more lines than the text holds: the read ends
    // with the text instead of skipping billions of missing lines.
    auto game = NewGame();
    for (const std::string orders : {"2147483647\n", "1\nonly order\n2147483647\n", "-5\n0\n"}) {
        SCOPED_TRACE(orders);
        ASSERT_TRUE(Read(*game, kCore + "1 0\n0 1\n" + orders));
        EXPECT_TRUE(game->IsSideComputerRun(0));
        EXPECT_TRUE(game->IsSideHiddenAi(1));
        EXPECT_EQ(game->m_turnCounters.At(1, 1), 3);
    }
}

TEST_F(BattleFileAIBlockTest, MissingOrBadControlLinesFailTheRead)
{
    for (const std::string block : {"", "1 0\n", "1 0\nx 1\n", "one 0\n0 0\n"}) {
        SCOPED_TRACE(block);
        auto game = NewGame();
        EXPECT_FALSE(Read(*game, kCore + block));
    }
}

TEST_F(BattleFileAIBlockTest, ReadingABattleClearsTheControlOfTheLastOne)
{
    auto game = NewGame();
    ASSERT_TRUE(Read(*game, kCore + "1 1\n1 1\n0\n0\n"));
    EXPECT_FALSE(Read(*game, kHeader + "99 1 1\n"));
    EXPECT_FALSE(game->IsSideComputerRun(0));
    EXPECT_FALSE(game->IsSideHiddenAi(1));
}

TEST_F(BattleFileAIBlockTest, SavingWritesTheWholeBattleAndKeepsTheOldFileOnFailure)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("save-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    const fs::path file = folder / "battle.btl";
    auto game = NewGame();
    ASSERT_TRUE(Read(*game, kCore + "1 0\n0 1\n0\n0\n"));
    ASSERT_TRUE(game->SaveBattle(file));
    std::ifstream in(file);
    const std::string saved(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(saved, Write(*game));

    // A folder in the way of the file: the save fails and nothing is left.
    EXPECT_FALSE(game->SaveBattle(folder));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
    fs::remove_all(folder);
}

} // namespace
