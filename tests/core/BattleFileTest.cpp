/*
 * Feeds battle texts to CGameUndo and checks what ReadBattle stores, what it refuses and what
 * WriteBattle gives back. A text is Header() followed by a body of tagged records that ends at a 0
 * line or at the end of the text. NewGame must supply the order of battle and the map first,
 * because records name units by id and hexes by position and are checked against both. Most checks
 * then look at game fields, while the round trips compare whole texts.
 */
#include "CGameUndo.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "ScheduleFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A battle header for version 12; the file names are empty, so the map and
// order of battle already loaded stay.
std::string Header(int version = 12, const std::string& sideLine = "0 0 100 90 1 2 3 4 5 6",
                   const std::string& groundLine = "0 2 1")
{
    // The default side line "0 0 100 90 1 2 3 4 5 6" holds the first side, the optional rules, a
    // supply level for either side, then the ammunition pairs: guided missiles 1 2, chemicals 3 4,
    // artillery mines 5 6. Older versions lack pairs from the right, so a caller that passes an
    // older version must shorten this line to match.
    return std::to_string(version) + "\n"
        + "Test Battle\n"
          "1944 6 10 6 0 0 3 10\n"
          "10 20 30 40\n"
        + sideLine + "\n"
        + "1 3 3 0\n"
          "0\n"
        + groundLine + "\n"
        + "1 2 3 4 5 6\n"
          "7 8 9 10 11 12\n"
          "13 14 15 16 17 18\n"
          "19 20 21 22 23 24\n"
          "\n"
          "\n"
          "\n";
}

// Every tag once or more, in the order and layout the writer uses.
const std::string kBody = "1 0 0 2 1 1 10 0 0 0\n"
                          "1 0 0 5 2 2 8 5 3 256\n"
                          "1 0 0 4 4 4 10 0 0 32768\n"
                          "1 2 1 9 8 8 15 0 0 16777216 4 -1\n"
                          "2 1944 6 11 6 50 0 0 1 3 2 1\n"
                          "    4 1 1 10 0 0 0\n"
                          "3 1944 6 5 6 -30 3\n"
                          "4 0 0 0 0 1 1 1\n"
                          "    5 1 1 10 0 0 0\n"
                          "4 1 2 3 8 0 2 1\n"
                          "    11 4 4 10 0 0 0\n"
                          "5 1 1 3\n"
                          "6 1 1 5 American\n"
                          "6 3 2 -1 X\n"
                          "7 0 0 0 1\n"
                          "7 0 0 1 2\n"
                          "7 3 0 1 1\n"
                          "8 4 1 1 10 0 0 0\n"
                          "9 5 1 1 0 0 0 0\n"
                          "10 1 2 17\n"
                          "11 12 1 1 10 0 0 64\n"
                          "11 13 1 1 10 0 0 0\n"
                          "12 0 2 0 50\n"
                          "13 1 1 9\n"
                          "14 2 12 13 1944 6 11 6 0\n"
                          "15 3 1 10\n"
                          "16 1944 6 8 0 40 1 1 -20\n"
                          "17 1944 6 7 18 60 6\n"
                          "18 6 2 1\n"
                          "18 8 -1 -1\n"
                          "19 2 0 4\n"
                          "20 3 0 1 2\n"
                          "21 3 1 2\n"
                          "22 3 2 12 1 1 10 0 0 0\n"
                          "23 1 3 2 2 1 5\n"
                          "24 2 2\n"
                          "25 0 1 0 3\n"
                          "25 0 1 1 2\n"
                          "26 2 0 1\n"
                          "27 Operation Thunder\n"
                          "1 1944 6 12 0\n"
                          "    2\n"
                          "Option A\n"
                          "    1\n"
                          "1944 6 12 0 100 0 0 0 1 1 1\n"
                          "    13 1 1 10 0 0 0\n"
                          "Option B\n"
                          "    0\n"
                          "0\n";

class BattleFileTest : public testing::Test {
protected:
    void SetUp() override { SetRussianSide(1); }

    // A game with the small order of battle on a 4 x 3 map.
    std::unique_ptr<CGameUndo> NewGame()
    {
        auto game = std::make_unique<CGameUndo>();
        ReadScheduleOob(game->m_ob);
        // Columns run from 0 to 3 and rows from 0 to 2, so "4 0" in the bad records is the first
        // column off the map.
        game->m_map = CHexMap(4, 3);
        EXPECT_TRUE(game->LoadData());
        return game;
    }

    // With makeCurrent set, a successful read leaves m_version at 12 whatever the text said;
    // without it the game keeps the version of the text.
    bool Read(CGameUndo& game, const std::string& text, bool makeCurrent = true)
    {
        std::istringstream in(text);
        return game.ReadBattle(in, makeCurrent);
    }

    std::string Write(const CGameUndo& game)
    {
        std::ostringstream out;
        // A failed write marks the test as failed, but the text written so far is still returned
        // for comparison.
        EXPECT_TRUE(game.WriteBattle(out));
        return out.str();
    }

    // Answers whether the text read, with the failing text in the trace.
    bool Reads(const std::string& body)
    {
        // A new game for the body keeps anything a failed read left behind out of the next case.
        auto game = NewGame();
        return Read(*game, Header() + body);
    }
};

TEST_F(BattleFileTest, WritingAndReadingBackGivesTheSameText)
{
    auto game = NewGame();
    ASSERT_TRUE(Read(*game, Header() + kBody));
    const std::string written = Write(*game);
    // The comparison is exact, so kBody must follow the writer's record order, spacing and line
    // breaks. A change to the written layout needs the same change there.
    EXPECT_EQ(written, Header() + kBody);

    // Reading the written text into a second, new game shows that the text alone carries the
    // battle, with nothing borrowed from the first game.
    auto again = NewGame();
    ASSERT_TRUE(Read(*again, written));
    EXPECT_EQ(Write(*again), written);
}

TEST_F(BattleFileTest, RecordsLandWhereTheirTagsSay)
{
    auto game = NewGame();
    ASSERT_TRUE(Read(*game, Header() + kBody));
    std::vector<int> stack;
    for (const CPlacedUnit& unit : game->GetStackAt(0, 0))
        stack.push_back(unit.m_unit->m_id);
    EXPECT_EQ(stack, (std::vector<int>{2, 5, 4})); // top first, as written
    // The record for this hex ends in "4 -1": one carried unit, with the -1 not counted as
    // another.
    EXPECT_EQ(game->GetStackAt(2, 1).GetHead()->value.m_carried.GetCount(), 1);
    EXPECT_EQ(game->m_objectives.At(1, 1), (CObjective{5, NATIONALITY_AMERICAN}));
    // The record "6 3 2 -1 X" gives -1 for the value and, from the X, -1 for the owner.
    EXPECT_EQ(game->m_objectives.At(3, 2), (CObjective{-1, -1}));
    // The record "7 3 0 1 1" is column, row, side, level, so level 1 is SPOT_IDENTIFIED; it is
    // stored under the side first and the hex second.
    EXPECT_EQ(game->m_spotLevels[1].At(3, 0), SPOT_IDENTIFIED);
    EXPECT_EQ(game->m_supplySources.At(0, 2), (CHexSideValue{0, 50}));
    EXPECT_EQ(game->m_samCover.At(3, 0), (CHexSideValue{1, 2}));
    EXPECT_EQ(game->m_pontoonCountdown[1].At(0, 1), 2);
    EXPECT_EQ(game->m_availableReinforcements[1].GetCount(), 1);
    EXPECT_EQ(game->m_aiDeceptionHexes.GetHead()->value, CHexPair(2, 2));
    // The attachment to the guards army is carried out on reading.
    EXPECT_EQ(game->m_ob.FindById(3)->m_parent->m_id, 10);
    // Carrying out the move is not enough: the attachment must also stay listed, or the writer
    // would have no tag 15 record to put out.
    ASSERT_EQ(game->m_corpsAttachments.GetCount(), 1);
    EXPECT_EQ(game->m_version, 12);
}

TEST_F(BattleFileTest, OlderVersionsReadTheFieldsTheyHave)
{
    // Four tally lines of five numbers, then the three empty file name lines. They replace the
    // tail of Header(), which is cut where "1 2 3 4 5 6" is first found. The version 1 side line
    // must therefore stop at "90", or the cut would fall inside the side line instead of at the
    // tallies.
    const std::string fiveClasses = "1 2 3 4 5\n6 7 8 9 10\n11 12 13 14 15\n16 17 18 19 20\n\n\n\n";
    const struct {
        const char* name;
        std::string text;
        int missiles;
        int chemicals;
        int mines;
        // Expected loss of side 0 in the sixth class: 6 from the line "1 2 3 4 5 6", but 0 in
        // version 1, whose lines stop at five classes.
        int lastClassLoss;
    } cases[] = {
        {"version 12", Header(12, "0 0 100 90 1 2 3 4 5 6"), 1, 3, 5, 6},
        {"version 9: no mine pair", Header(9, "0 0 100 90 1 2 3 4"), 1, 3, 0, 6},
        {"version 5: missiles only", Header(5, "0 0 100 90 1 2"), 1, 0, 0, 6},
        {"version 4: no pairs", Header(4, "0 0 100 90"), 0, 0, 0, 6},
        {"version 1: five classes",
         Header(1, "0 0 100 90").substr(0, Header(1, "0 0 100 90").find("1 2 3 4 5 6")) + fiveClasses, 0, 0, 0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = NewGame();
        // makeCurrent is false so that the game is seen as the old text left it.
        ASSERT_TRUE(Read(*game, c.text + "0\n", false));
        EXPECT_EQ(game->m_guidedMissileAmmo[0], c.missiles);
        EXPECT_EQ(game->m_chemicalAmmo[0], c.chemicals);
        EXPECT_EQ(game->m_artilleryMineAmmo[0], c.mines);
        EXPECT_EQ(game->m_losses[5][0], c.lastClassLoss);
        EXPECT_EQ(game->m_supplyLevel[1], 90);
        // Visibility stands on the line after the side line. Taking too many or too few ammunition
        // numbers for a version would shift it, so this also guards the field count.
        EXPECT_EQ(game->m_visibility, 3);
    }
    // A supply variation before version 3 has no date.
    auto game = NewGame();
    // In kBody the same record is "16 1944 6 8 0 40 1 1 -20". Here the four date numbers are gone
    // and 40 follows the tag directly, so a reader that expected a date would run out of numbers.
    ASSERT_TRUE(Read(*game, Header(2, "0 0 100 90") + "16 40 1 1 -20\n0\n", false));
    EXPECT_EQ(game->m_version, 2);
    EXPECT_EQ(game->m_supplyVariations.GetHead()->value.m_amount, -20);
}

TEST_F(BattleFileTest, TheWriterAlwaysWritesTheLayoutItWrites)
{
    auto game = NewGame();
    // Reading without makeCurrent keeps m_version at 9, so the 12 found in the output below can
    // come only from the writer.
    ASSERT_TRUE(Read(*game, Header(9, "0 0 100 90 1 2 3 4") + "0\n", false));
    ASSERT_EQ(game->m_version, 9);
    const std::string written = Write(*game);
    EXPECT_EQ(written.substr(0, 3), "12\n");
    auto back = NewGame();
    ASSERT_TRUE(Read(*back, written));
    // The second chemical number, 4, ends the version 9 side line, and it must survive the move to
    // the longer layout.
    EXPECT_EQ(back->m_chemicalAmmo[1], 4);
}

TEST_F(BattleFileTest, TheBodyEndsAtTheZeroLineOrTheEndOfTheText)
{
    EXPECT_TRUE(Reads(""));
    // The last record needs neither a line break nor a 0 line after it.
    EXPECT_TRUE(Reads("5 1 1 3"));
    // "5 oops" would fail as a record, so success shows that reading stopped at the 0.
    EXPECT_TRUE(Reads("5 1 1 3\n0\n5 oops"));

    auto game = NewGame();
    // The 7 stands on the same line as the 0. The reader may take the 0 but not the rest of its
    // line, or whatever reads on from the stream would lose its first values.
    std::istringstream in(Header() + "5 1 1 3\n0 7 8\n");
    ASSERT_TRUE(game->ReadBattle(in, true));
    int next = 0;
    EXPECT_TRUE(in >> next);
    EXPECT_EQ(next, 7); // the A/I block goes on from here
}

TEST_F(BattleFileTest, BadRecordsFailTheRead)
{
    // The ids refer to the small order of battle: 99 names nothing, and 3 is an organisation where
    // a unit is due. Organisation 3 hangs under 1, so an attachment that gives 6 as its old parent
    // is refused.
    const struct {
        const char* name;
        // Six hexsides need six bits, which makes 63 the largest valid set and 64 the first one
        // refused.
        const char* body;
    } cases[] = {
        {"unknown tag", "28 1 1\n0\n"},
        {"a word where a tag is due", "5 1 1 3\nfive 1 1 3\n0\n"},
        {"hex off the map", "5 4 0 3\n0\n"},
        {"stack unit naming nothing", "1 0 0 99 1 1 10 0 0 0\n"},
        {"stack unit naming an organisation", "1 0 0 3 1 1 10 0 0 0\n"},
        {"exited unit naming nothing", "8 99 1 1 10 0 0 0\n"},
        {"eliminated unit naming nothing", "9 99 1 1 10 0 0 0\n"},
        {"air unit naming nothing", "11 99 1 1 10 0 0 0\n"},
        {"deception unit naming nothing", "22 1 1 99 1 1 10 0 0 0\n"},
        {"arrived group of side 2", "4 2 0 0 0 1 1 1\n    5 1 1 10 0 0 0\n"},
        {"scheduled group arriving off the map", "2 1944 6 11 6 50 0 0 1 4 2 1\n    4 1 1 10 0 0 0\n"},
        {"spot level outside the table", "7 0 0 0 3\n"},
        {"supply source of side 2", "12 0 2 2 50\n"},
        {"hexside set beyond six sides", "13 1 1 64\n"},
        {"attachment from a parent it does not have", "15 3 6 10\n"},
        {"attachment to a unit", "15 3 1 11\n"},
        {"engineer action off the map", "23 1 4 2 2 1 5\n"},
        {"cut strategy decision", "27 Thunder\n1 1944 6 12 0\n    1\n"},
        {"strategy group arriving off the map",
         "27 Thunder\n1 1944 6 12 0\n    1\nA\n    1\n1944 6 12 0 100 0 0 0 -1 -1 1\n    13 1 1 10 0 0 0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Reads(c.body));
    }
}

TEST_F(BattleFileTest, ReaderRulesForSidesAndSkippedRecords)
{
    auto game = NewGame();
    // One successful read must cover all these records: odd sides and owners are mapped to a
    // usable value, and records that cannot apply are passed over without failing the rest of the
    // text.
    ASSERT_TRUE(Read(*game, Header()
                                + "7 1 1 5 2\n"          // any side but 0 is side 1
                                  "25 1 1 7 4\n"         // likewise
                                  "6 2 2 3 Martian\n"    // unknown owner: none
                                  "10 1 1 17\n"          // improved position and mines stay
                                  "15 3 1 6\n"           // not to a corps: skipped
                                  "18 6 9 9\n"           // aimed off the map: skipped
                                  "2 1944 6 11 6 50 0 0 1 3 2 0\n" // no units: dropped
                                  "0\n"));
    // The record names side 5 and lands at index 1. Without that mapping the number would be used
    // as an index beyond the two sides.
    EXPECT_EQ(game->m_spotLevels[1].At(1, 1), SPOT_DETECTED);
    EXPECT_EQ(game->m_pontoonCountdown[1].At(1, 1), 4);
    // The unknown owner does not cost the objective its value of 3.
    EXPECT_EQ(game->m_objectives.At(2, 2), (CObjective{3, -1}));
    EXPECT_EQ(game->m_hexFlags.At(1, 1), HEX_IMPROVED | HEX_MINES_1);
    EXPECT_TRUE(game->m_corpsAttachments.IsEmpty());
    // Skipping means both that nothing is listed and that 3 stays under its old parent 1.
    EXPECT_EQ(game->m_ob.FindById(3)->m_parent->m_id, 1);
    EXPECT_TRUE(game->m_scenarioAIOrders.IsEmpty());
    EXPECT_TRUE(game->m_scheduledReinforcements.IsEmpty());
}

TEST_F(BattleFileTest, NoLowFuelRuleClearsLowFuelOnTheMap)
{
    const std::string rules = std::to_string(RULE_NO_LOW_FUEL);
    auto game = NewGame();
    // The rule goes into the second field of the side line. The unit's status 32776 is 32768 + 8,
    // two bits, of which the read must take out the low fuel one and leave exactly FIRED.
    ASSERT_TRUE(Read(*game, Header(12, "0 " + rules + " 100 90 1 2 3 4 5 6") + "1 0 0 4 1 1 10 0 0 32776\n0\n"));
    EXPECT_EQ(game->GetStackAt(0, 0).GetHead()->value.m_status, FIRED);
}

TEST_F(BattleFileTest, TitleBarsBecomeBlanks)
{
    auto game = NewGame();
    std::string text = Header();
    // Eleven characters give way to twelve, the last one a bar, which is why the expected title
    // ends in a blank.
    text.replace(text.find("Test Battle"), 11, "Test|Battle|");
    ASSERT_TRUE(Read(*game, text));
    EXPECT_EQ(game->m_title, "Test Battle ");
    game->m_title = "A|B";
    // The writer leaves bars as they are. They turn into blanks only on reading, so such a title
    // does not come back unchanged.
    EXPECT_NE(Write(*game).find("\nA|B\n"), std::string::npos);
}

TEST_F(BattleFileTest, ReadingAgainStartsFromTheOrderOfBattleAsLoaded)
{
    auto game = NewGame();
    ASSERT_TRUE(Read(*game, Header() + kBody));
    // The attachment record says that 3 moves from 1 to 10. If the move of the first read were
    // still in force, 3 would already hang under 10, its old parent would not match and this read
    // would fail.
    ASSERT_TRUE(Read(*game, Header() + kBody));
    EXPECT_EQ(game->m_ob.FindById(3)->m_parent->m_id, 10);
    EXPECT_EQ(Write(*game), Header() + kBody);
    // A battle without attachments must also bring 3 back under 1, although no record mentions it.
    ASSERT_TRUE(Read(*game, Header() + "0\n"));
    EXPECT_EQ(game->m_ob.FindById(3)->m_parent->m_id, 1);
}

} // namespace
