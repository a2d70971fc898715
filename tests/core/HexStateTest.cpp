/*
 * Checks the text form in which one game passes the state of a hex, or its loss tallies and
 * ammunition, to another. The tests fill m_game, write it to text and read that into m_receiver or
 * a fresh game, then compare fields or write the text again. Both games load the same order of
 * battle, because the text names units by id and the reader looks them up in its own. The
 * receiver's m_version decides how many fields are read.
 */
#include "CGameUndo.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "ScheduleFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

class HexStateTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_game = NewGame();
        m_receiver = NewGame();
    }

    // The order of battle and the map must be in place before LoadData(). The map is 4 wide and 3
    // high, so valid hexes run from (0, 0) to (3, 2).
    static std::unique_ptr<CGameUndo> NewGame()
    {
        auto game = std::make_unique<CGameUndo>();
        ReadScheduleOob(game->m_ob);
        game->m_map = CHexMap(4, 3);
        EXPECT_TRUE(game->LoadData());
        return game;
    }

    // The result refers to a unit of m_game's order of battle, even when a test puts it into the
    // receiver. The id must exist there, as the lookup is used unchecked.
    CPlacedUnit Unit(int id) const
    {
        return CPlacedUnit::FromUnit(m_game->m_ob.FindById(id)->AsUnit());
    }

    static std::string HexText(const CGameUndo& game, int x, int y)
    {
        std::ostringstream out;
        EXPECT_TRUE(game.WriteHexState(out, x, y));
        return out.str();
    }

    static bool ReadHex(CGameUndo& game, const std::string& text, int x, int y, bool withSpotting)
    {
        std::istringstream in(text);
        return game.ReadHexState(in, x, y, withSpotting);
    }

    // Every field of hex (1, 1) set.
    void FillHex()
    {
        CGameUndo& g = *m_game;
        g.GetStackAt(1, 1).Append(Unit(4));
        CPlacedUnit combined = Unit(9);
        // A carried unit and a status are set together, so that the longer form of a unit is
        // written too.
        combined.m_carried.Append(m_game->m_ob.FindById(5)->AsUnit());
        combined.m_status = COMBINED;
        g.GetStackAt(1, 1).Append(combined);
        g.m_spotLevels[0].At(1, 1) = SPOT_IDENTIFIED;
        g.m_spotLevels[1].At(1, 1) = SPOT_DETECTED;
        g.m_objectives.At(1, 1) = CObjective{5, NATIONALITY_AMERICAN};
        g.m_turnCounters.At(1, 1) = 3;
        g.m_damagedHexsides.At(1, 1) = CHexDirection(9);
        g.m_hexFlags.At(1, 1) = HEX_IMPROVED | HEX_MINES_1;
        g.m_antiTankDitches.At(1, 1) = CHexDirection(4);
        g.m_fireCounts.At(1, 1) = 2;
        g.m_deceptionUnits.At(1, 1).Append(Unit(12));
        g.m_pontoonCountdown[0].At(1, 1) = 3;
        g.m_pontoonCountdown[1].At(1, 1) = 1;
        g.m_airStrikes.At(1, 1) = 2;
    }

    std::unique_ptr<CGameUndo> m_game;
    std::unique_ptr<CGameUndo> m_receiver;
};

TEST_F(HexStateTest, HexTextCarriesEveryFieldAndRoundTrips)
{
    FillHex();
    const std::string text = HexText(*m_game, 1, 1);
    // In order: two units, the second with status 16777216 and then 5 and -1 for what it carries;
    // spot levels 1 and 2; owner 15; turn counter 3; damaged hexsides 9; flags 17; ditch 4; fire
    // count 2; one deception unit, 12; pontoon countdowns 3 and 1; air strikes 2.
    EXPECT_EQ(text, "2 4 1 1 10 0 0 0 9 1 1 10 0 0 16777216 5 -1 1 2 15 3 9 17 4 2 1 12 1 1 10 0 0 0 3 1 2");
    // The text holds no coordinates, so it can be read into a different hex than it came from.
    ASSERT_TRUE(ReadHex(*m_receiver, text, 2, 2, true));
    EXPECT_EQ(HexText(*m_receiver, 2, 2), text);
    EXPECT_EQ(m_receiver->m_objectives.At(2, 2).m_value, 0); // only the owner travels
}

TEST_F(HexStateTest, AnEmptyHexWritesZeroUnitsAndEmptiesTheReceiversStack)
{
    const std::string text = HexText(*m_game, 0, 0);
    EXPECT_EQ(text.substr(0, 2), "0 ");
    // Units already present show that reading replaces the stacks and does not add to them.
    m_receiver->GetStackAt(0, 0).Append(Unit(4));
    m_receiver->m_deceptionUnits.At(0, 0).Append(Unit(12));
    ASSERT_TRUE(ReadHex(*m_receiver, text, 0, 0, true));
    EXPECT_TRUE(m_receiver->GetStackAt(0, 0).IsEmpty());
    EXPECT_TRUE(m_receiver->m_deceptionUnits.At(0, 0).IsEmpty());
}

TEST_F(HexStateTest, WithoutSpottingTheReceiverKeepsItsOwnSpotLevels)
{
    FillHex();
    m_receiver->m_spotLevels[0].At(1, 1) = SPOT_DETECTED;
    ASSERT_TRUE(ReadHex(*m_receiver, HexText(*m_game, 1, 1), 1, 1, false));
    EXPECT_EQ(m_receiver->m_spotLevels[0].At(1, 1), SPOT_DETECTED);
    // The text carries SPOT_DETECTED for this side; the reader has to step over both levels
    // without storing them, and still take the fields that follow.
    EXPECT_EQ(m_receiver->m_spotLevels[1].At(1, 1), SPOT_UNSEEN);
    EXPECT_EQ(m_receiver->GetStackAt(1, 1).GetCount(), 2);
}

TEST_F(HexStateTest, OlderBattlesSendFewerFields)
{
    const struct {
        int version;
        const char* text;
        int antiTankDitch;
        int fireCount;
        int deceptionUnits;
        int pontoons;
        int airStrikes;
    } cases[] = {
        {3, "0 1 1 -1 0 0 0", 32, 9, 1, 9, 9},
        {7, "0 1 1 -1 0 0 0 4 2", 4, 2, 1, 9, 9},
        {8, "0 1 1 -1 0 0 0 4 2 0", 4, 2, 0, 9, 9},
        {9, "0 1 1 -1 0 0 0 4 2 0 3 3", 4, 2, 0, 3, 9},
        {11, "0 1 1 -1 0 0 0 4 2 0 3 3 1", 4, 2, 0, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        auto receiver = NewGame();
        receiver->m_version = c.version;
        // The preset values differ from those in the texts. An expected 32, 9, 1, 9 or 9 in the
        // table thus means that the field was not in that version's text and kept its value.
        receiver->m_antiTankDitches.At(1, 1) = CHexDirection(32);
        receiver->m_fireCounts.At(1, 1) = 9;
        receiver->m_deceptionUnits.At(1, 1).Append(Unit(12));
        receiver->m_pontoonCountdown[0].At(1, 1) = 9;
        receiver->m_airStrikes.At(1, 1) = 9;
        ASSERT_TRUE(ReadHex(*receiver, c.text, 1, 1, true));
        EXPECT_EQ(receiver->m_antiTankDitches.At(1, 1).GetValue(), c.antiTankDitch);
        EXPECT_EQ(receiver->m_fireCounts.At(1, 1), c.fireCount);
        EXPECT_EQ(receiver->m_deceptionUnits.At(1, 1).GetCount(), c.deceptionUnits);
        EXPECT_EQ(receiver->m_pontoonCountdown[0].At(1, 1), c.pontoons);
        EXPECT_EQ(receiver->m_airStrikes.At(1, 1), c.airStrikes);
    }
}

TEST_F(HexStateTest, ABadHexTextFailsAndChangesNothing)
{
    FillHex();
    const std::string good = HexText(*m_game, 1, 1);
    // The bad unit 99 in the second case comes after nearly all other fields have been read, so
    // nothing may be stored until the whole text has proved good. The last case loses its final
    // four characters, and with them the second pontoon countdown and the air strikes.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"unit naming nothing", "1 99 1 1 10 0 0 0" + good.substr(good.find(" 1 2 15"))},
        {"deception unit naming nothing", good.substr(0, good.find(" 1 12 ")) + " 1 99 1 1 10 0 0 0 3 1 2"},
        {"spot level outside the table", "0 3 0 -1 0 0 0 0 0 0 0 0 0"},
        {"owner outside the nationalities", "0 0 0 36 0 0 0 0 0 0 0 0 0"},
        {"hexside set beyond six sides", "0 0 0 -1 0 64 0 0 0 0 0 0 0"},
        {"cut short", good.substr(0, good.size() - 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto receiver = NewGame();
        ASSERT_TRUE(ReadHex(*receiver, good, 1, 1, true));
        EXPECT_FALSE(ReadHex(*receiver, c.text, 1, 1, true));
        // Writing the hex again compares all its written fields at once with the state before the
        // bad text.
        EXPECT_EQ(HexText(*receiver, 1, 1), good);
    }
    // Column 4 and row 3 lie one past the edge of the 4 by 3 map.
    EXPECT_FALSE(ReadHex(*m_receiver, good, 4, 0, true));
    std::ostringstream out;
    EXPECT_FALSE(m_game->WriteHexState(out, 0, 3));
}

TEST_F(HexStateTest, TalliesAndAmmunitionRoundTrip)
{
    for (int c = 0; c < TARGET_CLASS_COUNT; ++c) {
        m_game->m_losses[c][0] = c + 1;
        m_game->m_lossPoints[c][0] = 10 * (c + 1);
        m_game->m_losses[c][1] = 100 + c;
        m_game->m_lossPoints[c][1] = 1000 + c;
    }
    m_game->m_guidedMissileAmmo[1] = 2;
    m_game->m_chemicalAmmo[0] = 3;
    m_game->m_artilleryMineAmmo[1] = 4;
    std::ostringstream out;
    ASSERT_TRUE(m_game->WriteTalliesAndAmmunition(out));
    // One row per tally, six target classes each: losses, then loss points of side 0, then the
    // same for side 1. The last row holds guided missiles, chemical and artillery mines, two sides
    // each.
    EXPECT_EQ(out.str(), "1 2 3 4 5 6\n"
                         "10 20 30 40 50 60\n"
                         "100 101 102 103 104 105\n"
                         "1000 1001 1002 1003 1004 1005\n"
                         " 0 2 3 0 0 4");
    std::istringstream in(out.str());
    ASSERT_TRUE(m_receiver->ReadTalliesAndAmmunition(in));
    std::ostringstream back;
    m_receiver->WriteTalliesAndAmmunition(back);
    EXPECT_EQ(back.str(), out.str());
}

TEST_F(HexStateTest, TalliesFollowTheLoadedVersion)
{
    m_receiver->m_chemicalAmmo[0] = 7;
    m_receiver->m_version = 1;
    // With version 1 a row has five classes, so 6 starts the second row and the sixth class stays
    // 0. The ammunition values at the end are not taken: the 7 remains.
    std::istringstream fiveClasses("1 2 3 4 5\n6 7 8 9 10\n11 12 13 14 15\n16 17 18 19 20\n 1 1 1 1 1 1");
    ASSERT_TRUE(m_receiver->ReadTalliesAndAmmunition(fiveClasses));
    EXPECT_EQ(m_receiver->m_losses[4][0], 5);
    EXPECT_EQ(m_receiver->m_lossPoints[0][0], 6);
    EXPECT_EQ(m_receiver->m_losses[5][1], 0);
    EXPECT_EQ(m_receiver->m_chemicalAmmo[0], 7);

    m_receiver->m_version = 12;
    // The x stands where m_chemicalAmmo[0] would be read, after four complete tally rows.
    std::istringstream bad("1 2 3 4 5 6\n1 2 3 4 5 6\n1 2 3 4 5 6\n1 2 3 4 5 6\n 1 1 x 1 1 1");
    EXPECT_FALSE(m_receiver->ReadTalliesAndAmmunition(bad));
    EXPECT_EQ(m_receiver->m_losses[4][0], 5);
    EXPECT_EQ(m_receiver->m_chemicalAmmo[0], 7);
}

} // namespace
