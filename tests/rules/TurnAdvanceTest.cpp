/*
 * Checks how the turn clock moves on and when play stops, together with the scores, turn text and
 * unit lookups that depend on the same game state. A test sets the clock, optional rules, units,
 * objectives and losses on m_game, then compares what a query or AdvancePhase makes of them.
 * AdvancePhase is the common path: it returns false and leaves the turn record alone once the last
 * turn is over, play cannot continue or sudden death is reached. An advance into a Movement Phase
 * also resets what units carried from the turn before. GoogleTest builds a fresh fixture for each
 * test, but the cases of a table share one game, so a loop must overwrite or clear whatever the
 * case before it set.
 */
#include "TurnFixture.h"

#include "CRandom.h"

#include <algorithm>
#include <iterator>

namespace {

// Joins side, phase, turn, day and hour in one string, so that a failed comparison prints the
// whole clock at once. Month, year and last turn are left out and so are not compared by the tests
// that use it.
std::string ClockText(const CTurnRecord& clock)
{
    std::ostringstream text;
    text << "side " << clock.m_side << " " << GetPhaseName(clock.m_phase) << " turn " << clock.m_turn << " at "
         << clock.m_date.m_day << "/" << clock.m_date.m_hour;
    return text.str();
}

} // namespace

// Time passes when the second side's turn ends, not the first's. The step depends on the hour at
// which the ending turn began: from 12, 5 or 19 it is two hours, from 22, 3 or 4 it is three. A
// turn begun at 4 therefore ends at 7 although daylight comes earlier, and 22 + 3 runs over into
// hour 1 of day 19.
TEST_F(TurnTest, AdvanceStepsByTheLengthOfTheTurnThatEnds)
{
    struct Case {
        const char* what;
        bool phased;
        // The side is the one acting in the phase, not the one whose player turn it is: while side
        // 0 has its turn, side 1 acts in the Defensive Fire Phase. Unphased cases use phase 0, the
        // Movement Phase.
        int side, phase, turn, hour;
        bool advances;
        const char* clock; // after the advance
    } cases[] = {
        {"first side's turn ends", false, 0, 0, 3, 12, true, "side 1 Movement Phase turn 3 at 18/12"},
        {"day", false, 1, 0, 3, 12, true, "side 0 Movement Phase turn 4 at 18/14"},
        {"dawn", false, 1, 0, 3, 5, true, "side 0 Movement Phase turn 4 at 18/7"},
        {"dusk is a day turn", false, 1, 0, 3, 19, true, "side 0 Movement Phase turn 4 at 18/21"},
        {"night into the next day", false, 1, 0, 3, 22, true, "side 0 Movement Phase turn 4 at 19/1"},
        {"night into daylight", false, 1, 0, 3, 3, true, "side 0 Movement Phase turn 4 at 18/6"},
        {"last hour of the night", false, 1, 0, 3, 4, true, "side 0 Movement Phase turn 4 at 18/7"},
        {"last turn, first side", false, 0, 0, 10, 12, true, "side 1 Movement Phase turn 10 at 18/12"},
        {"last turn over", false, 1, 0, 10, 12, false, "side 1 Movement Phase turn 10 at 18/12"},
        {"movement to defensive fire", true, 0, PHASE_MOVEMENT, 3, 12, true,
         "side 1 Defensive Fire Phase turn 3 at 18/12"},
        {"defensive to offensive fire", true, 1, PHASE_DEFENSIVE_FIRE, 3, 12, true,
         "side 0 Offensive Fire Phase turn 3 at 18/12"},
        {"first side's assault ends", true, 0, PHASE_ASSAULT, 3, 3, true, "side 1 Movement Phase turn 3 at 18/3"},
        {"second side's assault at night", true, 1, PHASE_ASSAULT, 3, 3, true,
         "side 0 Movement Phase turn 4 at 18/6"},
        {"second side's assault at dusk", true, 1, PHASE_ASSAULT, 3, 19, true,
         "side 0 Movement Phase turn 4 at 18/21"},
        {"last turn, second side moves", true, 1, PHASE_MOVEMENT, 10, 12, true,
         "side 0 Defensive Fire Phase turn 10 at 18/12"},
        {"last turn over, phased", true, 1, PHASE_ASSAULT, 10, 12, false, "side 1 Assault Phase turn 10 at 18/12"},
    };
    for (const Case& c : cases) {
        SetClock(c.side, c.phase, c.turn, c.hour);
        m_game.SetOptionalRules(c.phased ? RULE_PHASED_TURNS : 0);
        EXPECT_EQ(m_game.AdvancePhase(), c.advances) << c.what;
        EXPECT_EQ(ClockText(m_game.m_turnRecord), c.clock) << c.what;
    }
}

// Three loops' worth of state is compared exactly, so a status bit lost or added by the reset
// shows up as well as one that was not cleared.
TEST_F(TurnTest, OnlyAnAdvanceIntoAMovementPhaseStartsAPlayerTurn)
{
    // Bits that last for one player turn. The reset must drop these and leave the ones in kKept,
    // so the units below carry both sets.
    constexpr unsigned int kTurnBits = ASSAULTED | FIRED | SAVED_MOVEMENT_COSTS | DEPLOYING;
    constexpr unsigned int kKept = DISRUPTED | MOVED_MARK | TRAVEL_MODE;
    // Rebuilds the whole scene, since each advance may have changed it. It must run after SetClock
    // because the air event copies the current date.
    const auto prepare = [this] {
        m_game.m_stacks.Fill(CStackList());
        m_game.m_deceptionUnits.Fill(CStackList());
        CStackNode* moved = Place(RIFLES, 1, 1, kTurnBits | kKept);
        // Points used are what earns a unit the ACTIVE mark at the reset. The tanks below get
        // none, so their status must come out as exactly 0.
        moved->value.m_movementUsed = 7;
        Place(TANKS, 1, 1, kTurnBits);
        Place(ENEMY_RIFLES, 5, 5, kTurnBits | kKept);
        CPlacedUnit decoy = Unit(DECOY);
        decoy.m_movementUsed = 60;
        m_game.m_deceptionUnits.At(3, 3).Append(decoy);
        m_game.m_airStrikes.At(2, 2) = 3;
        m_game.m_airUnits.Clear();
        m_game.m_airUnits.Append(Unit(TANKS, FIXED));
        CAirAvailabilityEvent event;
        event.m_units.Append(Node(TANKS)->AsUnit());
        // Due at the current date. The advances under test go from side 0 to side 1 or between
        // phases, which leaves the hour alone, so the event is due throughout and the kind of
        // phase entered decides whether it is handled.
        event.m_date = m_game.m_turnRecord.m_date;
        event.m_available = true;
        m_game.m_airAvailabilityEvents.Clear();
        m_game.m_airAvailabilityEvents.Append(event);
    };
    // Untouched by an advance into a fire or assault phase.
    m_game.SetOptionalRules(RULE_PHASED_TURNS);
    for (int phase : {PHASE_MOVEMENT, PHASE_DEFENSIVE_FIRE, PHASE_OFFENSIVE_FIRE}) {
        // Defensive fire belongs to the other side, so this phase has to start from side 1 for the
        // clock to be a valid one within side 0's player turn.
        SetClock(phase == PHASE_DEFENSIVE_FIRE ? 1 : 0, phase, 2, 12);
        prepare();
        ASSERT_TRUE(m_game.AdvancePhase());
        const CStackList& stack = m_game.GetStackAt(1, 1);
        EXPECT_EQ(stack.GetHead()->value.m_status, kTurnBits | kKept) << GetPhaseName(phase);
        EXPECT_EQ(stack.GetHead()->value.m_movementUsed, 7);
        EXPECT_EQ(m_game.m_deceptionUnits.At(3, 3).GetHead()->value.m_movementUsed, 60);
        EXPECT_EQ(m_game.m_airStrikes.At(2, 2), 3);
        EXPECT_EQ(m_game.m_airAvailabilityEvents.GetCount(), 1);
    }
    // Cleared on every unit by an advance into a Movement Phase, phased or
    // not.
    for (bool phased : {true, false}) {
        m_game.SetOptionalRules(phased ? RULE_PHASED_TURNS : 0);
        // Both starting points lead to side 1's Movement Phase: the end of side 0's assault in
        // phased play, the end of its single phase otherwise.
        SetClock(0, phased ? PHASE_ASSAULT : PHASE_MOVEMENT, 2, 12);
        prepare();
        ASSERT_TRUE(m_game.AdvancePhase());
        ASSERT_EQ(m_game.m_turnRecord.m_phase, PHASE_MOVEMENT);
        const CStackList& stack = m_game.GetStackAt(1, 1);
        const CPlacedUnit& moved = stack.GetHead()->value;
        EXPECT_EQ(moved.m_status, kKept | ACTIVE) << "a unit that used points is marked, phased " << phased;
        EXPECT_EQ(moved.m_movementUsed, 0);
        EXPECT_EQ(stack.GetTail()->value.m_status, 0u) << "a unit that did not move stays unmarked";
        EXPECT_EQ(m_game.GetStackAt(5, 5).GetHead()->value.m_status, kKept) << "the other side's units too";
        EXPECT_EQ(m_game.m_deceptionUnits.At(3, 3).GetHead()->value.m_movementUsed, 0);
        EXPECT_EQ(m_game.m_airStrikes.At(2, 2), 0);
        EXPECT_TRUE(m_game.m_airAvailabilityEvents.IsEmpty());
        EXPECT_FALSE(m_game.m_airUnits.GetHead()->value.HasStatus(FIXED)) << "the due air unit is available";
    }
}

// An objective of positive value keeps play going while the side that does not hold it has forces
// to take it. One of zero or negative value, an exit hex, counts for its owner instead. Forces may
// be on the map, scheduled or waiting to be placed. Without any objective play goes on, even with
// no units.
TEST_F(TurnTest, PlayEndsWhenNoSideHasBothForcesAndAnObjective)
{
    constexpr int kAmerican = NATIONALITY_AMERICAN;
    struct Case {
        const char* what;
        int value;      // of the objective at (6, 6); 0 with owner -1 for none
        int owner;      // nationality
        bool side0Units, side1Units, side1Scheduled, side1Waiting;
        bool continues;
    } cases[] = {
        {"no objectives, side 1 without units", 0, -1, true, false, false, false, true},
        {"no objectives, no units at all", 0, -1, false, false, false, false, true},
        {"an objective held by side 0 is side 1's to take", 20, kAmerican, true, true, false, false, true},
        {"side 1 has nothing left to take it", 20, kAmerican, true, false, false, false, false},
        {"side 1's scheduled group still counts", 20, kAmerican, true, false, true, false, true},
        {"side 1's group waiting to be placed counts", 20, kAmerican, true, false, false, true, true},
        {"an exit hex is its owner's", -1, kAmerican, true, false, false, false, true},
        {"the exit hex's owner has no units", -1, kAmerican, false, true, false, false, false},
        {"a value of 0 counts for the owner", 0, kAmerican, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        m_game.ClearBattle();
        SetClock(0, PHASE_MOVEMENT, 2, 12);
        if (c.owner != -1)
            SetObjective(6, 6, c.value, c.owner);
        if (c.side0Units)
            Place(RIFLES, 1, 1);
        if (c.side1Units)
            Place(ENEMY_RIFLES, 4, 4);
        CReinforcementGroup group;
        group.m_units.Append(Unit(ENEMY_RIFLES));
        if (c.side1Scheduled) {
            CScheduledReinforcement scheduled;
            scheduled.m_group = group;
            m_game.m_scheduledReinforcements.Append(scheduled);
        }
        if (c.side1Waiting)
            m_game.m_availableReinforcements[1].Append(group);
        // A copy, because AdvancePhase works on m_turnRecord itself and a reference would compare
        // equal whatever happened.
        const CTurnRecord before = m_game.m_turnRecord;
        EXPECT_EQ(m_game.CanPlayContinue(), c.continues) << c.what;
        EXPECT_EQ(m_game.AdvancePhase(), c.continues) << c.what;
        if (!c.continues) {
            EXPECT_EQ(m_game.m_turnRecord, before) << "the clock stays: " << c.what;
        }
    }
}

// A positive value counts in full when the first side owns it and not at all otherwise. A negative
// value v gives (-v - 1) / 100 points, rounded down, added for the first side and subtracted for
// the other: -201 gives 200 / 100 = 2, -250 gives 249 / 100 = 2, and -100 gives 99 / 100 = 0.
TEST_F(TurnTest, VictoryPointsCountOwnObjectivesAndExitHexesForOrAgainstTheFirstSide)
{
    constexpr int kOwn = NATIONALITY_AMERICAN;
    constexpr int kOther = NATIONALITY_EAST_GERMAN;
    struct Case {
        int value, owner, points;
    } cases[] = {
        {30, kOwn, 30},   {30, kOther, 0},    {-1, kOwn, 0},      {-1, kOther, 0},    {-201, kOwn, 2},
        {-201, kOther, -2}, {-250, kOwn, 2},  {-250, kOther, -2}, {-101, kOther, -1}, {-100, kOwn, 0},
    };
    int sum = 0;
    int placed = 0;
    for (const Case& c : cases) {
        // Leaves one objective on the map at a time, so the result is that of this case alone.
        m_game.m_objectives.Fill(CObjective());
        SetObjective(3, 3, c.value, c.owner);
        EXPECT_EQ(m_game.GetVictoryPoints(), c.points) << c.value << " owned by " << c.owner;
        sum += c.points;
    }
    m_game.m_objectives.Fill(CObjective());
    for (const Case& c : cases) {
        // Gives every case a hex of its own, since a second objective in the same hex would
        // replace the first: the ten cases fill columns 0 to 7 of row 5, then 0 and 1 of row 6.
        // The total must be 29.
        SetObjective(placed % 8, 5 + placed / 8, c.value, c.owner);
        ++placed;
    }
    EXPECT_EQ(m_game.GetVictoryPoints(), sum);
    // From side 1's view when it moves first.
    m_game.m_objectives.Fill(CObjective());
    // The constants are named from side 0's view, so their roles now swap: -201 of kOther adds 2,
    // its 30 adds 30, and the 40 of kOwn counts nothing.
    m_game.m_firstSide = 1;
    SetObjective(1, 1, -201, kOther);
    SetObjective(2, 2, 30, kOther);
    SetObjective(3, 3, 40, kOwn);
    EXPECT_EQ(m_game.GetVictoryPoints(), 32);
}

// The score tested is the first side's victory points plus the other side's shown losses minus its
// own. Play stops when it is at or above the third threshold or at or below the second, here 10
// and -10; the outer two play no part. In phased play the test waits for the second side's Assault
// Phase, the end of the turn.
TEST_F(TurnTest, SuddenDeathIsTestedFromTheSecondSidesTurnOfTheMiddleTurn)
{
    m_game.m_victoryThresholds[0] = -20;
    m_game.m_victoryThresholds[1] = -10;
    m_game.m_victoryThresholds[2] = 10;
    m_game.m_victoryThresholds[3] = 20;
    struct Case {
        const char* what;
        unsigned int rules;
        int side, turn, phase;
        int objective;    // own objective value for side 0, the first side
        int otherLoss;    // loss points of side 1, class 4 (shown unscaled)
        // Dividing by a hundred drops the remainder: 1000 is shown as 10 and brings the score to
        // -10, while 999 is shown as 9 and stops short at -9.
        int firstLoss;    // loss points of side 0, class 0 (shown in hundreds)
        bool reached;
    } cases[] = {
        {"the rule is off", 0, 1, 5, 0, 50, 0, 0, false},
        {"the first side moves", RULE_NUCLEAR_TERMINATION, 0, 5, 0, 50, 0, 0, false},
        {"before the middle turn", RULE_NUCLEAR_TERMINATION, 1, 4, 0, 50, 0, 0, false},
        {"at the third threshold", RULE_NUCLEAR_TERMINATION, 1, 5, 0, 10, 0, 0, true},
        {"just below it", RULE_NUCLEAR_TERMINATION, 1, 5, 0, 9, 0, 0, false},
        {"the other side's losses count for the first", RULE_NUCLEAR_TERMINATION, 1, 5, 0, 0, 10, 0, true},
        {"the first side's losses against it", RULE_NUCLEAR_TERMINATION, 1, 5, 0, 0, 0, 1000, true},
        {"shown losses only", RULE_NUCLEAR_TERMINATION, 1, 5, 0, 0, 0, 999, false},
        {"just above the second threshold", RULE_NUCLEAR_TERMINATION, 1, 9, 0, 0, 0, 900, false},
        {"later turns too", RULE_NUCLEAR_TERMINATION, 1, 10, 0, 30, 0, 0, true},
        {"phased, outside the assault phase", RULE_NUCLEAR_TERMINATION | RULE_PHASED_TURNS, 1, 5,
         PHASE_OFFENSIVE_FIRE, 50, 0, 0, false},
        {"phased, in the assault phase", RULE_NUCLEAR_TERMINATION | RULE_PHASED_TURNS, 1, 5, PHASE_ASSAULT, 50, 0, 0,
         true},
    };
    for (const Case& c : cases) {
        m_game.SetOptionalRules(c.rules);
        SetClock(c.side, c.phase, c.turn, 12);
        m_game.m_objectives.Fill(CObjective());
        if (c.objective)
            SetObjective(2, 2, c.objective, NATIONALITY_AMERICAN);
        // Indexed by loss class, then side. Both cells are written in every case, zero included,
        // so no losses carry over.
        m_game.m_lossPoints[4][1] = c.otherLoss;
        m_game.m_lossPoints[0][0] = c.firstLoss;
        EXPECT_EQ(m_game.IsSuddenDeathReached(), c.reached) << c.what;
        if (c.reached) {
            const CTurnRecord before = m_game.m_turnRecord;
            EXPECT_FALSE(m_game.AdvancePhase()) << c.what;
            EXPECT_EQ(m_game.m_turnRecord, before) << "nothing changes: " << c.what;
        }
    }
    // A last turn of 9 makes turn 5 the middle one as well.
    m_game.SetOptionalRules(RULE_NUCLEAR_TERMINATION);
    // The objective of 50 left by the last case still stands, so the turn alone decides here. The
    // middle turn is rounded up: (9 + 1) / 2 = 5, where 9 / 2 would already allow turn 4.
    m_game.m_turnRecord.m_lastTurn = 9;
    SetClock(1, PHASE_MOVEMENT, 4, 12);
    EXPECT_FALSE(m_game.IsSuddenDeathReached());
    SetClock(1, PHASE_MOVEMENT, 5, 12);
    EXPECT_TRUE(m_game.IsSuddenDeathReached());
}

// The score is seen from the first side, while the winner is a side number. At or below the second
// threshold the other side wins, at or above the third the first side does, and between them
// nobody, given as -1. When the limits overlap, a score of 3 meets both 3 <= 10 and 3 >= 0, and
// the defeat test decides for side 1.
TEST_F(TurnTest, TheScoreNamesTheWinnerByTheMinorThresholds)
{
    struct Case {
        const char* what;
        int firstSide;
        int thresholds[4];
        int objective;  // own objective value for the first side
        int otherLoss;  // loss points of the other side, class 4 (shown unscaled)
        int firstLoss;  // loss points of the first side, class 4
        long long score;
        int winner;
    } cases[] = {
        {"exactly the minor victory", 0, {-20, -10, 10, 20}, 10, 0, 0, 10, 0},
        {"just below it", 0, {-20, -10, 10, 20}, 5, 4, 0, 9, -1},
        {"exactly the minor defeat", 0, {-20, -10, 10, 20}, 0, 0, 10, -10, 1},
        {"just above it", 0, {-20, -10, 10, 20}, 0, 0, 9, -9, -1},
        {"far beyond the major victory", 0, {-20, -10, 10, 20}, 0, 300, 0, 300, 0},
        {"side 1 moves first and wins", 1, {-20, -10, 10, 20}, 0, 12, 0, 12, 1},
        {"side 1 moves first and loses", 1, {-20, -10, 10, 20}, 0, 0, 12, -12, 0},
        {"overlapping limits: the defeat test comes first", 0, {-5, 10, 0, 5}, 3, 0, 0, 3, 1},
    };
    for (const Case& c : cases) {
        std::copy(std::begin(c.thresholds), std::end(c.thresholds), m_game.m_victoryThresholds);
        m_game.m_firstSide = c.firstSide;
        m_game.m_objectives.Fill(CObjective());
        if (c.objective)
            SetObjective(2, 2, c.objective, c.firstSide == 0 ? NATIONALITY_AMERICAN : NATIONALITY_EAST_GERMAN);
        // The two cells swap roles with firstSide, and writing both each time keeps the earlier
        // cases out of the score.
        m_game.m_lossPoints[4][OtherSide(c.firstSide)] = c.otherLoss;
        m_game.m_lossPoints[4][c.firstSide] = c.firstLoss;
        EXPECT_EQ(m_game.GetVictoryScore(), c.score) << c.what;
        EXPECT_EQ(m_game.GetWinningSide(), c.winner) << c.what;
    }
}

TEST_F(TurnTest, TurnTextAddsTheTimeOfDay)
{
    // The qualified call runs the base class's version, giving the text without the time of day to
    // compare against.
    const std::string base = m_game.CGameCore::TurnText().GetText();
    EXPECT_EQ(std::string(m_game.TurnText().GetText()), base + ", Day");
    struct Case {
        int hour;
        bool dawnAndDusk;
        const char* time;
    } cases[] = {{5, true, "Dawn"}, {19, true, "Dusk"}, {12, true, "Day"}, {20, true, "Night"}, {4, true, "Night"},
                 {5, false, "Day"}, {19, false, "Night"}};
    for (const Case& c : cases) {
        SetClock(0, PHASE_MOVEMENT, 1, c.hour);
        // Without dawn and dusk the two hours fall to their neighbours: 5 becomes day and 19
        // becomes night.
        m_game.m_parameters.m_hasDawnAndDusk = c.dawnAndDusk;
        const std::string text = m_game.TurnText().GetText();
        // Takes what follows the last comma, as the text before it may hold commas of its own.
        EXPECT_EQ(text.substr(text.rfind(", ") + 2), c.time) << c.hour << " " << text;
    }
}

// The window of hours 0 to 2 is as wide as a night turn is long. Three-hour steps from 21, 22 or
// 23 land on 0, 1 or 2 and the next one lands past the window, so one turn a night qualifies
// whatever hour the battle began.
TEST_F(TurnTest, CorpsAttachmentsWaitForTheMidnightTurnsMovementPhase)
{
    m_game.SetOptionalRules(RULE_PHASED_TURNS);
    struct Case {
        int hour, phase;
        bool possible;
    } cases[] = {{0, PHASE_MOVEMENT, true},       {2, PHASE_MOVEMENT, true}, {3, PHASE_MOVEMENT, false},
                 {12, PHASE_MOVEMENT, false},     {0, PHASE_DEFENSIVE_FIRE, false}, {1, PHASE_ASSAULT, false}};
    for (const Case& c : cases) {
        SetClock(0, c.phase, 2, c.hour);
        EXPECT_EQ(m_game.AreCorpsAttachmentsPossible(), c.possible) << c.hour << " " << GetPhaseName(c.phase);
    }
}

// A null node means all units on the map. The two empty results differ: (0, 0) for the whole map,
// (-1, -1) for an organisation, whose caller can thus tell that it has no unit placed.
TEST_F(TurnTest, TheUnitsCentreIsTheMeanHexOrAFreeNeighbourOfIt)
{
    EXPECT_EQ(m_game.GetUnitsCentreHex(nullptr), CHexPair(0, 0)) << "no units at all";
    EXPECT_EQ(m_game.GetUnitsCentreHex(Node(BATTALION_1)), CHexPair(-1, -1)) << "the organisation has none";

    Place(RIFLES, 2, 2);
    Place(TANKS, 4, 5);
    EXPECT_EQ(m_game.GetUnitsCentreHex(nullptr), CHexPair(3, 3)) << "integer means of 6/2 and 7/2";

    Place(ENEMY_RIFLES, 3, 3);
    Place(ENEMY_RIFLES, 3, 2);
    // Shares a hex with the rifles and must not weigh in the mean. Counted per hex the rows give
    // 12 / 4 = 3; counted per unit they would give 14 / 5 = 2 and another centre.
    Place(ENEMY_DECOY, 3, 2);
    // The mean of (2,2), (4,5), (3,3), (3,2) is (3,3), occupied; Up (3,2) is
    // too, so Up Right (4,2) is taken.
    EXPECT_EQ(m_game.GetUnitsCentreHex(nullptr), CHexPair(4, 2));
    // An organisation's mean hex is kept even when occupied.
    EXPECT_EQ(m_game.GetUnitsCentreHex(Node(BATTALION_1)), CHexPair(3, 2)) << "mean of (3,3) and (3,2), counted per hex";
    EXPECT_EQ(m_game.GetUnitsCentreHex(Node(TANKS)), CHexPair(4, 5)) << "a unit counts as its own organisation";
}

// With no free neighbour the search gives up and returns the occupied mean instead of looking
// farther out. Both coordinates average 2 / 4 = 0 in integers, so the centre stays in the corner.
TEST_F(TurnTest, ACentreHexWhoseNeighboursAreAllTakenIsKept)
{
    // Corner (0, 0): Up and the left side are off the map; fill the rest.
    Place(RIFLES, 0, 0);
    Place(RIFLES, 0, 1);
    Place(RIFLES, 1, 0);
    Place(RIFLES, 1, 1);
    // The mean of the four is (0, 0) again, whose neighbours on the map are
    // all taken.
    EXPECT_EQ(m_game.GetUnitsCentreHex(nullptr), CHexPair(0, 0));
}

TEST_F(TurnTest, FindUnitInHexNamesTheNodeOfTheId)
{
    Place(RIFLES, 2, 2);
    // Second in the stack, so the search has to go past the rifles. The result is compared by
    // address: it must be the stack's own node, not a copy of the unit.
    CStackNode* tanks = Place(TANKS, 2, 2);
    EXPECT_EQ(m_game.FindUnitInHex(2, 2, TANKS), tanks);
    EXPECT_EQ(m_game.FindUnitInHex(2, 2, ENEMY_RIFLES), nullptr);
    EXPECT_EQ(m_game.FindUnitInHex(3, 2, TANKS), nullptr);
    // A hex off the map gives null like an empty one, so the coordinates need no check beforehand.
    EXPECT_EQ(m_game.FindUnitInHex(-1, 2, TANKS), nullptr);
    EXPECT_EQ(m_game.FindUnitInHex(2, 8, TANKS), nullptr);
}
