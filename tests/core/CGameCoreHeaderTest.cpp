/*
 * Checks how CGameCore reads and writes the header of a battle text, where ReadBattle stops in the
 * body, and how StartScenario and the air availability events change a loaded game. HeaderText
 * keeps a valid header as one member to a line, so a test can spoil or shorten a single line while
 * the rest stays right. Text() joins the lines in the order the reader takes them, and the tests
 * then compare game fields or the text written back.
 */
#include "CGameCore.h"

#include "GameFlags.h"
#include "core/GameStateTestData.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The header lines of a battle state text; file names empty, so reading it
// loads no file.
struct HeaderText {
    int version = 12;
    std::string title = "Test Battle";
    // The date comes first, then the side to move as the fifth number, and the turn and last turn
    // as the final two.
    std::string turn = "1944 6 5 6 1 0 3 10";
    std::string thresholds = "-20 -10 10 20";
    // First side 1, rules 5, supply levels 80 and 90, then the pairs for guided missiles,
    // chemicals and artillery mines, with side 0 ahead of side 1.
    std::string sides = "1 5 80 90 3 4 6 7 8 9";
    // Lowest, highest and current visibility, then its trend.
    std::string visibility = "2 6 4 1";
    std::string advantage = "-25";
    // Lowest, highest and current ground condition, in the same order as the visibility numbers.
    std::string ground = "1 3 2";
    // Two lines for side 0, losses and then loss points, followed by the same two for side 1. A
    // column is a class, so the 7 that opens the third line becomes m_losses[0][1].
    std::vector<std::string> tallies = {"1 2 3 4 5 6", "10 20 30 40 50 60", "7 8 9 10 11 12",
                                        "70 80 90 100 110 120"};

    std::string Text() const
    {
        // The words behind the version number check that the reader drops the rest of that line
        // instead of taking it for the title.
        std::string text = std::to_string(version) + " trailing words\n" + title + "\n" + turn + "\n" + thresholds
            + "\n" + sides + "\n" + visibility + "\n" + advantage + "\n" + ground + "\n";
        for (const std::string& line : tallies)
            text += line + "\n";
        // The three empty lines are the file names that end the header.
        return text + "\n\n\n";
    }
};

bool ReadHeader(CGameCore& game, const std::string& text)
{
    std::istringstream in(text);
    return game.ReadBattleHeader(in);
}

} // namespace

TEST(BattleHeader, ReadsEveryField)
{
    CGameCore game;
    ASSERT_TRUE(ReadHeader(game, HeaderText().Text()));
    EXPECT_EQ(game.m_version, 12);
    EXPECT_EQ(game.m_title, "Test Battle");
    EXPECT_EQ(game.m_turnRecord.m_date.m_year, 1944);
    EXPECT_EQ(game.m_turnRecord.m_side, 1);
    EXPECT_EQ(game.m_turnRecord.m_turn, 3);
    EXPECT_EQ(game.m_turnRecord.m_lastTurn, 10);
    EXPECT_EQ(game.m_victoryThresholds[0], -20);
    EXPECT_EQ(game.m_victoryThresholds[3], 20);
    EXPECT_EQ(game.m_firstSide, 1);
    EXPECT_EQ(game.m_optionalRules, 5u);
    EXPECT_EQ(game.m_supplyLevel[1], 90);
    EXPECT_EQ(game.m_artilleryMineAmmo[1], 9);
    EXPECT_EQ(game.m_visibilityMin, 2);
    EXPECT_EQ(game.m_visibilityMax, 6);
    EXPECT_EQ(game.m_visibility, 4);
    EXPECT_EQ(game.m_visibilityTrend, 1);
    EXPECT_EQ(game.m_advantage, -25);
    EXPECT_EQ(game.m_lowestGroundCondition, 1);
    EXPECT_EQ(game.m_highestGroundCondition, 3);
    EXPECT_EQ(game.m_groundCondition, 2);
    EXPECT_EQ(game.m_losses[5][0], 6);
    EXPECT_EQ(game.m_lossPoints[0][0], 10);
    EXPECT_EQ(game.m_losses[0][1], 7);
    EXPECT_EQ(game.m_lossPoints[5][1], 120);
}

TEST(BattleHeader, OlderVersionsCarryFewerFields)
{
    struct Case {
        int version;
        const char* sides;
        // The expected numbers are for side 1, the second of a pair: "3 4" gives 4. A pair the
        // version does not have must leave 0.
        int guidedMissile;
        int chemical;
        int mines;
    };
    const Case cases[] = {
        {4, "0 0 80 90", 0, 0, 0},
        {5, "0 0 80 90 3 4", 4, 0, 0},
        {9, "0 0 80 90 3 4 6 7", 4, 7, 0},
        {10, "0 0 80 90 3 4 6 7 8 9", 4, 7, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        HeaderText header;
        header.version = c.version;
        header.sides = c.sides;
        CGameCore game;
        ASSERT_TRUE(ReadHeader(game, header.Text()));
        // Reading the header alone keeps the file's version; raising it to 12 is left to
        // ReadBattle.
        EXPECT_EQ(game.m_version, c.version);
        EXPECT_EQ(game.m_supplyLevel[1], 90);
        EXPECT_EQ(game.m_guidedMissileAmmo[1], c.guidedMissile);
        EXPECT_EQ(game.m_chemicalAmmo[1], c.chemical);
        EXPECT_EQ(game.m_artilleryMineAmmo[1], c.mines);
        // This value comes from the line after the side line, so it would be wrong if a version
        // took the wrong count of numbers.
        EXPECT_EQ(game.m_visibilityMax, 6);
    }
}

TEST(BattleHeader, VersionOneHasFiveTalliesALine)
{
    HeaderText header;
    header.version = 1;
    header.sides = "0 0 80 90";
    // The 999 is a sixth number that version 1 does not have. It must not end up in class 5, which
    // stays 0 for both losses and loss points.
    header.tallies = {"1 2 3 4 5", "10 20 30 40 50", "7 8 9 10 11", "70 80 90 100 110 999"};
    CGameCore game;
    ASSERT_TRUE(ReadHeader(game, header.Text()));
    EXPECT_EQ(game.m_losses[4][0], 5);
    EXPECT_EQ(game.m_losses[5][0], 0);
    EXPECT_EQ(game.m_lossPoints[0][0], 10);
    EXPECT_EQ(game.m_losses[0][1], 7);
    EXPECT_EQ(game.m_lossPoints[4][1], 110);
    EXPECT_EQ(game.m_lossPoints[5][1], 0);
}

TEST(BattleHeader, TitleBarsReadAsBlanksAndWriteBack)
{
    HeaderText header;
    header.title = "Fulda|Gap | 1985";
    CGameCore game;
    ASSERT_TRUE(ReadHeader(game, header.Text()));
    // One bar becomes one blank, so " | " turns into three blanks and the title keeps its length.
    EXPECT_EQ(game.m_title, "Fulda Gap   1985");
    game.m_title = "A|B";
    std::ostringstream out;
    ASSERT_TRUE(game.WriteBattleHeader(out));
    EXPECT_EQ(out.str().substr(0, 7), "12\nA|B\n");
}

TEST(BattleHeader, WrittenHeaderReadsBack)
{
    CGameCore written;
    ASSERT_TRUE(ReadHeader(written, HeaderText().Text()));
    // Values changed after the read prove that the writer takes them from the game and does not
    // echo the text it came from.
    written.m_chemicalAmmo[0] = 11;
    written.m_losses[3][1] = 17;
    // An empty name keeps the second read from loading a map file.
    written.m_mapFileName = "";
    std::ostringstream out;
    ASSERT_TRUE(written.WriteBattleHeader(out));
    CGameCore read;
    ASSERT_TRUE(ReadHeader(read, out.str()));
    std::ostringstream again;
    ASSERT_TRUE(read.WriteBattleHeader(again));
    EXPECT_EQ(again.str(), out.str());
    EXPECT_EQ(read.m_chemicalAmmo[0], 11);
    EXPECT_EQ(read.m_losses[3][1], 17);
}

TEST(BattleHeader, BadHeadersAreRefused)
{
    struct Case {
        const char* name;
        HeaderText header;
    };
    std::vector<Case> cases;
    // The accepted versions run from 1 to 12, so 0 and 13 are the nearest values on either side.
    for (int version : {0, 13, -1}) {
        HeaderText header;
        header.version = version;
        cases.push_back({"version out of range", header});
    }
    HeaderText badTurn;
    // The month is 13.
    badTurn.turn = "1944 13 5 6 1 0 3 10";
    cases.push_back({"bad date", badTurn});
    HeaderText badSide;
    badSide.sides = "2 5 80 90 3 4 6 7 8 9";
    cases.push_back({"first side 2", badSide});
    HeaderText badGround;
    badGround.ground = "0 5 2";
    cases.push_back({"ground condition 5", badGround});
    HeaderText badAdvantage;
    badAdvantage.advantage = "101";
    cases.push_back({"advantage 101", badAdvantage});
    HeaderText shortTallies;
    shortTallies.tallies = {"1 2 3"};
    cases.push_back({"tallies cut short", shortTallies});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGameCore game;
        std::string text = c.header.Text();
        // Having a single tally line marks the case to be cut. The text then ends right behind "1
        // 2 3", in the middle of the first tally line and without the file names.
        if (c.header.tallies.size() == 1)
            text = text.substr(0, text.find("1 2 3") + 5);
        EXPECT_FALSE(ReadHeader(game, text));
    }
}

TEST(BattleHeader, ReadingClearsTheBattleFirst)
{
    CGameCore game;
    LoadSmallBattle(game, 4, 4);
    // A stack, an exited unit and a hex flag give the read something to clear. Units and map are
    // loaded data rather than battle state and must outlast it.
    game.AddUnitToHex(PlacedUnit(game, 2), 1, 1);
    game.m_exitedUnits.Append(PlacedUnit(game, 3));
    game.SetHexFlags(2, 2, HEX_RUBBLE);
    ASSERT_TRUE(ReadHeader(game, HeaderText().Text()));
    EXPECT_TRUE(game.GetStackAt(1, 1).IsEmpty());
    EXPECT_TRUE(game.m_exitedUnits.IsEmpty());
    EXPECT_EQ(game.GetHexFlags(2, 2), 0u);
    // Empty file names keep what is loaded.
    EXPECT_EQ(game.m_map.GetWidth(), 4);
    EXPECT_NE(FindUnit(game, 2), nullptr);
}

TEST(BattleRead, BodyEndsAtTheEndLineOrTheEndOfTheText)
{
    struct Case {
        const char* body;
        bool makeCurrent;
        bool ok;
        // The text is of version 9. The 12 appears only when the read succeeds and makeCurrent is
        // set; a refused body leaves the 9.
        int version;
    };
    const Case cases[] = {
        {"", true, true, 12},
        {"0\n", true, true, 12},
        {"0\n", false, true, 9},
        // Tagged records are refused rather than dropped.
        {"1 0 0 2 1 1 10 0 0 0\n0\n", true, false, 9},
        {"28 0\n", true, false, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        HeaderText header;
        header.version = 9;
        header.sides = "0 0 80 90 3 4 6 7";
        CGameCore game;
        std::istringstream in(header.Text() + c.body);
        EXPECT_EQ(game.ReadBattle(in, c.makeCurrent), c.ok);
        EXPECT_EQ(game.m_version, c.version);
    }
}

TEST(BattleRead, ReadStopsJustBehindTheEndLine)
{
    CGameCore game;
    // The 1 behind the end line must be the next number. Reading one value too far would give 0
    // instead.
    std::istringstream in(HeaderText().Text() + "0\n1 0\n");
    ASSERT_TRUE(game.ReadBattle(in, true));
    int next = -1;
    in >> next;
    EXPECT_EQ(next, 1);
}

TEST(StartScenario, ChosenRulesReplaceTheFilesEvenWhenTheReadFails)
{
    for (bool good : {true, false}) {
        SCOPED_TRACE(good);
        CGameCore game;
        LoadSmallBattle(game);
        HeaderText header;
        // In the bad case the turn line names side 7, which makes the header fail.
        if (!good)
            header.turn = "1944 6 5 6 7 0 3 10";
        // A unit left from before must be gone after a failed start as well, so no old losses
        // remain in a game that did not load.
        game.m_eliminatedUnits.Append(PlacedUnit(game, 2));
        std::istringstream in(header.Text());
        EXPECT_EQ(game.StartScenario(in, RULE_RECON_SPOTTING | RULE_EXPLICIT_SUPPLY), good);
        // No supply unit is in the battle, so the explicit supply rule is dropped.
        EXPECT_EQ(game.m_optionalRules, static_cast<unsigned>(RULE_RECON_SPOTTING));
        EXPECT_TRUE(game.m_eliminatedUnits.IsEmpty());
        EXPECT_TRUE(game.m_exitedUnits.IsEmpty());
    }
}

TEST(StartScenario, DueAirAvailabilityEventsAreApplied)
{
    CGameCore game;
    LoadSmallBattle(game);
    game.m_airUnits.Append(PlacedUnit(game, 8));
    // The date is left at its default, which counts as due in this game, while the copy below is
    // moved to 1950 and must wait.
    CAirAvailabilityEvent due;
    due.m_units.Append(FindUnit(game, 8));
    due.m_available = false;
    CAirAvailabilityEvent later = due;
    later.m_date.m_year = 1950;
    // The copy names the same unit with the opposite answer, so applying it too early would undo
    // the change checked below.
    later.m_available = true;
    game.m_airAvailabilityEvents.Append(due);
    game.m_airAvailabilityEvents.Append(later);
    game.ApplyAirAvailabilityChanges();
    // An unavailable air unit stays in the list and is marked FIXED instead of being removed.
    EXPECT_TRUE(game.m_airUnits.GetHead()->value.HasStatus(FIXED));
    // An event is dropped once applied, so it cannot act again on a later call; the one still
    // waiting is kept.
    ASSERT_EQ(game.m_airAvailabilityEvents.GetCount(), 1);
    EXPECT_EQ(game.m_airAvailabilityEvents.GetHead()->value.m_date.m_year, 1950);
}
