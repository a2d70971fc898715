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

TEST_F(BattleFileAIBlockTest, OrderLinesAreDroppedAndTheBattleStillLoads)
{
    auto game = NewGame();
    ASSERT_TRUE(Read(*game, kCore + "1 0\n0 0\n2\n3 1 1 0 0 1 1 -1 0 0 0 0 0 -1 -1 -1 -1\n"
                                    "6 2 2 1 1 2 2 -1 0 0 0 0 0 -1 -1 -1 -1\n1\nnot an order\n"));
    EXPECT_TRUE(game->IsSideComputerRun(0));
    EXPECT_EQ(game->m_turnCounters.At(1, 1), 3);
    EXPECT_EQ(Write(*game), kCore + "1 0\n0 0\n0\n0\n");
    // Without any order counts the block still reads.
    EXPECT_TRUE(Read(*game, kCore + "0 0\n1 1\n"));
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
