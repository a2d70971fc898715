/*
 * Steps turn records through whole game turns and checks side, phase, turn number and date after
 * each step, then the text for display and the saved form. MakeRecord supplies a known start and
 * ExpectSequence walks a copy of it through a table of expected steps. Advance is given the side
 * that moves first, the hours in a turn and whether turns are phased; it returns false when the
 * game is over. Read and Write are checked as a pair, including what a refused read leaves behind.
 */
#include "CTurnRecord.h"
#include "GameStartup.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The state expected after one call of Advance; the start state itself is not listed.
struct Step { int turn; int phase; int side; };

// The fixed date is two hours before the end of a month. A turn of four hours therefore has to
// carry into the next day and month: 22:00 on 31 August becomes 02:00 on 1 September.
CTurnRecord MakeRecord(int side, int phase, int turn, int lastTurn)
{
    CTurnRecord record;
    record.m_date.m_year = 1985;
    record.m_date.m_month = 8;
    record.m_date.m_day = 31;
    record.m_date.m_hour = 22;
    record.m_side = side;
    record.m_phase = phase;
    record.m_turn = turn;
    record.m_lastTurn = lastTurn;
    return record;
}

// Advances through the expected steps, checking each one and that the date
// moves by the turn length only when a new game turn starts.
void ExpectSequence(CTurnRecord record, int firstSide, bool phased, const Step* steps, int count)
{
    for (int i = 0; i < count; ++i) {
        // A copy per step makes the date check cover this step alone, not the time gathered since
        // the start.
        const CTurnRecord before = record;
        ASSERT_TRUE(record.Advance(firstSide, 4, phased)) << "step " << i;
        EXPECT_EQ(record.m_turn, steps[i].turn) << "step " << i;
        EXPECT_EQ(record.m_phase, steps[i].phase) << "step " << i;
        EXPECT_EQ(record.m_side, steps[i].side) << "step " << i;
        const int expectedHours = record.m_turn != before.m_turn ? 4 : 0;
        EXPECT_EQ(record.m_date.HoursSince(before.m_date), expectedHours) << "step " << i;
    }
}

} // namespace

TEST(CTurnRecord, PhasedTurnsRunThroughBothPlayerTurns)
{
    // Defensive fire belongs to the side that is not moving, so the side flips for that phase and
    // flips back for offensive fire and assault. After side 0's assault the same four phases run
    // with the roles exchanged, and only the eighth step starts turn 2.
    const Step firstSideZero[] = {
        {1, PHASE_DEFENSIVE_FIRE, 1}, {1, PHASE_OFFENSIVE_FIRE, 0}, {1, PHASE_ASSAULT, 0},
        {1, PHASE_MOVEMENT, 1},       {1, PHASE_DEFENSIVE_FIRE, 0}, {1, PHASE_OFFENSIVE_FIRE, 1},
        {1, PHASE_ASSAULT, 1},        {2, PHASE_MOVEMENT, 0},       {2, PHASE_DEFENSIVE_FIRE, 1},
    };
    ExpectSequence(MakeRecord(0, PHASE_MOVEMENT, 1, 5), 0, true, firstSideZero, 9);

    // The turn number rises when play returns to the first side, which is side 1 here, and not
    // whenever side 0 comes up.
    const Step firstSideOne[] = {
        {1, PHASE_DEFENSIVE_FIRE, 0}, {1, PHASE_OFFENSIVE_FIRE, 1}, {1, PHASE_ASSAULT, 1},
        {1, PHASE_MOVEMENT, 0},       {1, PHASE_DEFENSIVE_FIRE, 1}, {1, PHASE_OFFENSIVE_FIRE, 0},
        {1, PHASE_ASSAULT, 0},        {2, PHASE_MOVEMENT, 1},
    };
    ExpectSequence(MakeRecord(1, PHASE_MOVEMENT, 1, 5), 1, true, firstSideOne, 8);
}

TEST(CTurnRecord, UnphasedTurnsAlternateSides)
{
    // Without phases the record stays in the movement phase and only the side changes, so each
    // second step begins a new turn.
    const Step firstSideZero[] = {
        {1, PHASE_MOVEMENT, 1}, {2, PHASE_MOVEMENT, 0}, {2, PHASE_MOVEMENT, 1}, {3, PHASE_MOVEMENT, 0},
    };
    ExpectSequence(MakeRecord(0, PHASE_MOVEMENT, 1, 5), 0, false, firstSideZero, 4);

    const Step firstSideOne[] = {{1, PHASE_MOVEMENT, 0}, {2, PHASE_MOVEMENT, 1}};
    ExpectSequence(MakeRecord(1, PHASE_MOVEMENT, 1, 5), 1, false, firstSideOne, 2);
}

TEST(CTurnRecord, TheGameEndsAfterTheSecondSideOfTheLastTurn)
{
    struct Case { bool phased; int firstSide; int advancesBeforeEnd; };
    // A phased game turn has 2 x 4 = 8 states. Starting in the first, seven advances reach the
    // last one and the eighth is refused. Without phases there are two states, hence one advance.
    const Case cases[] = {{false, 0, 1}, {false, 1, 1}, {true, 0, 7}, {true, 1, 7}};
    for (const Case& c : cases) {
        CTurnRecord record = MakeRecord(c.firstSide, PHASE_MOVEMENT, 3, 3);
        for (int i = 0; i < c.advancesBeforeEnd; ++i)
            ASSERT_TRUE(record.Advance(c.firstSide, 2, c.phased)) << "phased " << c.phased << " step " << i;
        const CTurnRecord ended = record;
        EXPECT_FALSE(record.Advance(c.firstSide, 2, c.phased)) << "phased " << c.phased;
        // The refused call must leave the record as it was, so the final state can still be shown
        // or saved.
        EXPECT_EQ(record, ended) << "phased " << c.phased;
    }
}

TEST(CTurnRecord, ATurnBeyondTheLastStillEnds)
{
    // Side 1 is the second side here, and turn 7 is already past turn 5. An end test for equality
    // with the last turn would let this game run on.
    CTurnRecord record = MakeRecord(1, PHASE_MOVEMENT, 7, 5);
    EXPECT_FALSE(record.Advance(0, 2, false));
}

TEST(CTurnRecord, TextNamesDateSidePhaseAndTurns)
{
    InitialiseGameSettings();
    CTurnRecord record = MakeRecord(1, PHASE_OFFENSIVE_FIRE, 3, 10);
    // An hour of one digit shows the padding to "06:00".
    record.m_date.m_hour = 6;
    EXPECT_STREQ(record.GetText(true).GetText(), "06:00 31 August 1985 Warsaw Pact Offensive Fire Phase, Turn 3 of 10");
    EXPECT_STREQ(record.GetText(false).GetText(), "06:00 31 August 1985 Warsaw Pact Turn, Turn 3 of 10");
}

TEST(CTurnRecord, PhaseNames)
{
    struct Case { int phase; const char* name; };
    // The values 4 and -1 lie just outside the phases. They give an empty text and not a null
    // pointer, which EXPECT_STREQ tells apart.
    const Case cases[] = {
        {PHASE_MOVEMENT, "Movement Phase"}, {PHASE_DEFENSIVE_FIRE, "Defensive Fire Phase"},
        {PHASE_OFFENSIVE_FIRE, "Offensive Fire Phase"}, {PHASE_ASSAULT, "Assault Phase"},
        {4, ""}, {-1, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(GetPhaseName(c.phase), c.name) << c.phase;
}

TEST(CTurnRecord, TextFormRoundTripsAndResetRestoresTheDefault)
{
    const CTurnRecord record = MakeRecord(1, PHASE_ASSAULT, 4, 12);
    std::ostringstream out;
    record.Write(out);
    // The order is year, month, day, hour, side, phase, turn, last turn.
    EXPECT_EQ(out.str(), "1985 8 31 22 1 3 4 12");
    std::istringstream in(out.str());
    CTurnRecord read;
    EXPECT_TRUE(read.Read(in));
    EXPECT_EQ(read, record);

    read.Reset();
    std::ostringstream reset;
    read.Write(reset);
    EXPECT_EQ(reset.str(), "1939 1 1 12 0 0 1 1");
}

TEST(CTurnRecord, ReadClampsANegativeTurnAndRefusesBadFields)
{
    // The turn of -3 is raised to 0, not to 1, and the read still succeeds.
    std::istringstream negative("1944 6 5 6 0 1 -3 10");
    CTurnRecord record;
    EXPECT_TRUE(record.Read(negative));
    EXPECT_EQ(record.m_turn, 0);
    EXPECT_EQ(record.m_phase, PHASE_DEFENSIVE_FIRE);

    // In order: side 2 and -1, phase 4 and -1, month 13, a missing last turn, and a turn that is
    // no number.
    const char* const bad[] = {
        "1944 6 5 6 2 0 1 10", "1944 6 5 6 -1 0 1 10", "1944 6 5 6 0 4 1 10", "1944 6 5 6 0 -1 1 10",
        "1944 13 5 6 0 0 1 10", "1944 6 5 6 0 0 1", "1944 6 5 6 0 0 x 10",
    };
    for (const char* text : bad) {
        std::istringstream in(text);
        // The record starts with other valid values. Several texts go wrong only near their end,
        // so a Read that stored fields as it went would leave a mixture here.
        CTurnRecord kept = MakeRecord(0, PHASE_MOVEMENT, 2, 9);
        EXPECT_FALSE(kept.Read(in)) << text;
        EXPECT_EQ(kept, MakeRecord(0, PHASE_MOVEMENT, 2, 9)) << text;
    }
}
