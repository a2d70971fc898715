// The phase-start report and the start-of-turn processes on a small board.

#include "CRandom.h"
#include "TurnFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Holds the output lists of one ReportPhaseStart call, so a test can declare them together and
// look only at those it cares about.
struct CPhaseLists {
    CHexList changed;
    CIntList arrivals, releases, supplyEvents, restored, airUnits, withdrawals;
};

} // namespace

class PhaseStartTest : public TurnTest {
protected:
    // Runs the whole phase-start report on the current board and clock. Five of the six integer
    // lists follow one another in the call and all six share a type, so the compiler would not
    // notice two swapped arguments; keep the order the same as in ReportPhaseStart.
    std::string Report(CPhaseLists& lists)
    {
        CStr result;
        m_game.ReportPhaseStart(result, lists.changed, lists.arrivals, lists.releases, lists.supplyEvents,
                                lists.restored, lists.airUnits, lists.withdrawals);
        // The conversion to std::string copies the characters before the local result is
        // destroyed.
        return result.GetText();
    }
    // Schedules a withdrawal of the first battalion. The event stores an absolute date reckoned
    // from the clock at the time of the call, so a test that sets the clock must do so first; 0
    // hours makes the event due at once.
    void AddWithdrawal(int hoursFromNow, int chance = 100)
    {
        CWithdrawalEvent event;
        event.m_date = m_game.m_turnRecord.m_date;
        event.m_date.AdvanceHours(hoursFromNow);
        event.m_chance = chance;
        event.m_node = Node(BATTALION_0);
        m_game.m_withdrawalEvents.Append(event);
    }
};

TEST_F(PhaseStartTest, ADefensiveFirePhaseReportsOnlyAmmunitionAndSpottingReleases)
{
    // Phased turns are switched on so that Defensive Fire is a phase of its own, apart from
    // Movement.
    m_game.SetOptionalRules(RULE_PHASED_TURNS);
    SetClock(1, PHASE_DEFENSIVE_FIRE, 2, 1); // a midnight night turn
    Place(ENEMY_RIFLES, 3, 3);
    Place(RIFLES, 4, 3, DIGGING_IN | TOOK_FIRE);
    // Six hours ahead lies inside the 24-hour notice window, so a withdrawal notice would show up
    // here if the phase ran the movement events.
    AddWithdrawal(6);
    CPhaseLists lists;
    EXPECT_EQ(Report(lists), "");
    // Index 1 is the side the clock was set to, whose ammunition the report names.
    m_game.m_chemicalAmmo[1] = 3;
    m_game.m_artilleryMineAmmo[1] = 2;
    EXPECT_EQ(Report(lists), "Chemical ammunition available: 3\nArtillery mine ammunition available: 2\n");
    // Both status bits must survive: a start-of-turn pass would have turned the digging-in into an
    // improved position, as the midnight report below shows.
    EXPECT_EQ(m_game.GetStackAt(4, 3).GetHead()->value.m_status, DIGGING_IN | TOOK_FIRE)
        << "no start-of-turn process ran";
    EXPECT_TRUE(lists.withdrawals.IsEmpty());
}

// Checks the notice window from both sides. At 30 hours nothing is said, at exactly 24 the first
// notice appears, and an event that is due but has no chance of success is reported as pending. In
// none of these cases may the unit leave the board.
TEST_F(PhaseStartTest, WithdrawalNoticesStartTwentyFourHoursAhead)
{
    struct Case {
        int hours;
        int chance;
        const char* text;
    };
    const Case cases[] = {
        {30, 100, ""},
        {24, 100, "*** Withdrawal in 24 hours for ***\n    1st Battalion\n"},
        {2, 100, "*** Withdrawal in 2 hours for ***\n    1st Battalion\n"},
        {0, 0, "*** Withdrawal is pending for ***\n    1st Battalion\n"},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty board. The clock is set before AddWithdrawal, because the
        // date of the event is counted from it.
        m_game.ClearBattle();
        SetClock(0, PHASE_MOVEMENT, 1, 12);
        Place(RIFLES, 2, 2);
        AddWithdrawal(c.hours, c.chance);
        CIntList withdrawals;
        CHexList changed;
        const CStr text = m_game.ProcessWithdrawals(withdrawals, changed);
        // The list takes withdrawals that were carried out, not notices, so it stays empty even
        // when a text is returned.
        EXPECT_TRUE(withdrawals.IsEmpty());
        EXPECT_EQ(std::string(text.GetText()), c.text) << c.hours << " hours";
        EXPECT_FALSE(m_game.GetStackAt(2, 2).IsEmpty());
    }
}

// The event names the battalion, so it applies to both companies on the board, but the isolated
// tanks stay behind. The battalion still counts as withdrawn and is reported by name once.
TEST_F(PhaseStartTest, ADueWithdrawalRemovesTheOrganisationsUnitsButIsolatedOnes)
{
    Place(RIFLES, 2, 2);
    Place(TANKS, 5, 5, ISOLATED);
    AddWithdrawal(0, 100);
    CIntList withdrawals;
    CHexList changed;
    const CStr text = m_game.ProcessWithdrawals(withdrawals, changed);
    EXPECT_STREQ(text.GetText(), "*** Units that have been withdrawn ***\n    1st Battalion\n");
    EXPECT_TRUE(m_game.GetStackAt(2, 2).IsEmpty());
    EXPECT_FALSE(m_game.GetStackAt(5, 5).IsEmpty());
    ASSERT_EQ(withdrawals.GetCount(), 1);
    // The list holds positions counted from 1, so the first event is 1 and not 0.
    EXPECT_EQ(withdrawals.GetHead()->value, 1);
    // Only the hex that lost a unit is listed; (5, 5) kept its isolated tanks and needs no redraw
    // entry.
    ASSERT_EQ(changed.GetCount(), 1);
    EXPECT_EQ(changed.GetHead()->value, CHexPair(2, 2));
}

// Laying mines in a bare hex creates a level 1 field, while a hex that already has a field keeps
// its level. The work makes the field known in either case and ends the order.
TEST_F(PhaseStartTest, MineLayingKeepsTheLevelOfAField)
{
    m_game.m_parameters.m_diggingIn = 20000; // a sure success
    for (const unsigned int level : {0u, unsigned(HEX_MINES_1), unsigned(HEX_MINES_2), unsigned(HEX_MINES_3)}) {
        m_game.ClearBattle();
        Place(RIFLES, 3, 3, LAYING_MINES);
        // Level 0 stands for a hex without mines, so its flags are left as ClearBattle leaves
        // them.
        if (level)
            m_game.SetHexFlags(3, 3, level);
        CHexList changed;
        EXPECT_STREQ(m_game.ProcessMineLaying(changed).GetText(), "Unit laying mine field at (3, 3)\n");
        // For level 0 the result is HEX_MINES_1 with HEX_MINES_KNOWN; for HEX_MINES_2 it is
        // HEX_MINES_2 with HEX_MINES_KNOWN, neither raised to the next level nor reset to the
        // first.
        const unsigned int expected = (level ? level : unsigned(HEX_MINES_1)) | HEX_MINES_KNOWN;
        EXPECT_EQ(m_game.GetHexFlags(3, 3), expected) << "level " << level;
        // The status must go once the field is laid, or the unit would report the same work again
        // next turn.
        EXPECT_FALSE(m_game.GetStackAt(3, 3).GetHead()->value.HasStatus(LAYING_MINES));
    }
}

// Measures the restore chance by repetition: 600 trials for each quality, with a fixed seed so
// that the counts are the same in every run.
TEST_F(PhaseStartTest, HqRestoreFollowsTheQualityScale)
{
    // An A-quality HQ (value 6) passes RandomInt(12) about half the time,
    // an F-quality one (value 1) one time in twelve.
    const CObUnit* decoy = Node(DECOY)->AsUnit();
    // The rifles give the HQ a place to come back to; the expected text names their hex.
    Place(RIFLES, 2, 2);
    int restoredA = 0;
    int restoredF = 0;
    SetRandomSeed(7);
    for (int i = 0; i < 600; ++i) {
        for (const int quality : {int(QUALITY_A), int(QUALITY_F)}) {
            // The quality belongs to the shared order-of-battle record, which the game hands out
            // as const. It is set before Unit builds the placed copy, so the copy and its record
            // agree.
            const_cast<CObUnit*>(decoy)->m_quality = quality;
            m_game.m_eliminatedUnits.Append(Unit(DECOY));
            CIntList restored;
            CHexList changed;
            const CStr text = m_game.RestoreHqUnits(restored, changed);
            if (!restored.IsEmpty()) {
                EXPECT_STREQ(text.GetText(), "Restore Decoy at (2, 2)\n");
                EXPECT_EQ(restored.GetHead()->value, 1);
                (quality == QUALITY_A ? restoredA : restoredF) += 1;
                // The restored HQ is the last unit of the stack. Taking it off leaves the rifles
                // alone again, so the trials do not pile up units in the hex.
                m_game.GetStackAt(2, 2).Remove(m_game.GetStackAt(2, 2).GetTail());
            }
            // After a failed roll the HQ is still on the list. Without this it would meet the next
            // trial's HQ there, and the position would no longer be 1.
            m_game.m_eliminatedUnits.Clear();
        }
    }
    // 600 * 6/12 is 300 and 600 * 1/12 is 50. The margins are several standard deviations wide
    // (about 12 and 7), so a changed draw order should not upset the test, while a wrong scale
    // would.
    EXPECT_NEAR(restoredA, 300, 60);
    EXPECT_NEAR(restoredF, 50, 25);
}

// Walks through the conditions one at a time: no such unit on the board, then an unphased turn,
// then a phased turn in Movement and in the Assault Phase, and finally the removal itself.
TEST_F(PhaseStartTest, SingleUseRemovalIsDueOnlyWhenThePlayerTurnEnds)
{
    const_cast<CObUnit*>(Node(TANKS)->AsUnit())->m_abilities |= ABILITY_SINGLE_USE;
    // The ability alone is not enough; the tanks are not yet on the board.
    EXPECT_FALSE(m_game.IsSingleUseRemovalDue());
    Place(TANKS, 4, 4);
    EXPECT_TRUE(m_game.IsSingleUseRemovalDue()) << "unphased: every advance ends the player turn";
    m_game.SetOptionalRules(RULE_PHASED_TURNS);
    // With phased turns the player turn goes on after Movement, so the same unit is not due until
    // the Assault Phase.
    EXPECT_FALSE(m_game.IsSingleUseRemovalDue());
    m_game.m_turnRecord.m_phase = PHASE_ASSAULT;
    EXPECT_TRUE(m_game.IsSingleUseRemovalDue());
    CHexList changed;
    EXPECT_STREQ(m_game.RemoveSingleUseUnits(changed).GetText(), "*** Single Use units have been removed ***\n");
    EXPECT_TRUE(m_game.GetStackAt(4, 4).IsEmpty());
    // With the unit gone there is nothing left to remove, although the phase has not changed.
    EXPECT_FALSE(m_game.IsSingleUseRemovalDue());
}

namespace {

// The ids tie the order-of-battle text to the units SetUp places. The enum is unscoped with an int
// base, so its values pass straight to the int parameters of Unit, Place and FindById.
enum MidnightUnit : int {
    RIFLES_A = 2,   // fatigued and below strength: recovers
    TANKS_B = 3,    // digging in; withdrawn in 24 hours
    BRIGADE_HQ = 4, // eliminated, quality A: restored
    SAPPERS = 5,    // laying mines
    ROCKETS = 6,    // Single Use
    TRUCKS = 7,     // gone on foot: regains transport
    DUMMIES = 8,    // a deception unit
    FIGHTERS = 9,   // an air unit
    ARRIVING = 10,  // in a scheduled group
    FIXED_COY = 11, // fixed, released by its event
};

// Builds the order of battle for the midnight report. Fields left out of an entry take the
// defaults of the record type. The names are part of the test, because the expected report prints
// several of them, and the strength of 100 is the full strength A Coy can recover towards.
std::string MidnightOobText()
{
    return TwoSideOobText(
        {{.id = RIFLES_A, .strength = 100, .name = "A Coy"},
         {.id = TANKS_B, .type = "ARM", .movement = "TRK", .name = "B Coy", .component = "Tank"},
         {.id = BRIGADE_HQ, .type = "HQ", .movement = "MOT", .quality = QUALITY_A, .softRange = 6,
          .name = "Brigade HQ"},
         {.id = SAPPERS, .type = "ENG", .strength = 100, .name = "Sappers"},
         {.id = ROCKETS, .type = "ROC", .movement = "MOT", .abilities = ABILITY_SINGLE_USE, .name = "Rockets"},
         {.id = TRUCKS, .movement = "MOT", .name = "C Coy", .component = "Trucks"},
         {.id = DUMMIES, .type = "REC", .movement = "MOT", .abilities = ABILITY_DECEPTION_UNIT, .name = "Decoy"},
         {.id = FIGHTERS, .type = "FI", .movement = "AIR", .strength = 20, .name = "Fighter Sqn"},
         {.id = ARRIVING, .name = "D Coy"},
         {.id = FIXED_COY, .name = "E Coy"}},
        {{.id = 501, .name = "1st Coy"}});
}

} // namespace

// One of every event and process due at the start of the first side's
// Movement Phase at midnight of turn 2, every chance made sure.
class MidnightReportTest : public ::testing::Test {
protected:
    // Builds the board in a fixed order: the order of battle, the map, LoadData, the parameters,
    // the clock, then units and events. Units and event nodes are looked up in the order of
    // battle, so it has to be read first.
    void SetUp() override
    {
        std::istringstream in(MidnightOobText());
        ASSERT_TRUE(m_game.m_ob.Read(in));
        m_game.m_map = CHexMap(8, 8);
        ASSERT_TRUE(m_game.LoadData());
        CParameterData& p = m_game.m_parameters;
        // Replaces whatever parameters are in force after LoadData with the type's defaults, so
        // the tests depend on the values set here. It must come before the assignments below,
        // which it would otherwise wipe out.
        p = CParameterData();
        p.m_dawnHour = 5;
        p.m_duskHour = 19;
        p.m_nightTurnHours = 3;
        p.m_diggingIn = 200;       // digging in and mine laying succeed
        p.m_unitRecovery[0] = 100; // every loss comes back
        p.m_fatigueRecovery = 100;
        p.m_terrainMovementCost[KIND_CLEAR][MOVEMENT_MOTORIZED] = 1; // the trucks may drive here
        CTurnRecord& clock = m_game.m_turnRecord;
        // Hour 0 is both before dawn and the start of a day, which brings on the night turn as
        // well as the supply changes tied to midnight.
        clock.m_date = {1985, 6, 19, 0};
        clock.m_side = 0;
        clock.m_phase = PHASE_MOVEMENT;
        clock.m_turn = 2;
        clock.m_lastTurn = 10;
        m_game.m_firstSide = 0;
        // Equal limits leave no room for the visibility to vary during the report.
        m_game.m_visibilityMin = m_game.m_visibilityMax = m_game.m_visibility = 3;
        m_game.m_chemicalAmmo[0] = 2;

        // The reference leads into the stack, so the two assignments change the unit on the board
        // and not a copy. 40 against a full strength of 100 leaves losses to recover.
        CPlacedUnit& rifles = Place(RIFLES_A, 1, 1);
        rifles.m_fatigue = 150;
        rifles.m_strength = 40;
        Place(TANKS_B, 2, 1, DIGGING_IN);
        Place(SAPPERS, 3, 1, LAYING_MINES);
        Place(ROCKETS, 4, 1);
        Place(TRUCKS, 5, 1, ON_FOOT);
        Place(DUMMIES, 1, 2);
        Place(FIXED_COY, 2, 2, FIXED);
        // The one enemy unit is there for the spotting step; its hex is the last in the expected
        // list of changed hexes.
        Place(501, 6, 6);
        m_game.m_eliminatedUnits.Append(Unit(BRIGADE_HQ));
        // Air units are kept in their own list and not in a hex, so this one goes round Place.
        CPlacedUnit fighters = Unit(FIGHTERS);
        fighters.m_fatigue = 100;
        m_game.m_airUnits.Append(fighters);

        CScheduledReinforcement group;
        // Two hours before the clock, so the group is already due, and the chance of 100 makes its
        // arrival certain.
        group.m_date = {1985, 6, 18, 22};
        group.m_chance = 100;
        group.m_group.m_units.Append(Unit(ARRIVING));
        m_game.m_scheduledReinforcements.Append(group);
        CSupplyVariation supply;
        supply.m_date = {1985, 6, 18, 12};
        supply.m_side = 0;
        // A change to the current level and not a new level: 100 - 15 gives the 85 checked later.
        supply.m_amount = -15;
        m_game.m_supplyVariations.Append(supply);
        CReleaseEvent release;
        release.m_date = {1985, 6, 18, 12};
        release.m_node = m_game.m_ob.FindById(FIXED_COY);
        m_game.m_releaseEvents.Append(release);
        CWithdrawalEvent withdrawal;
        // Exactly 24 hours after the clock, the earliest moment at which a notice is given; the
        // unit itself stays.
        withdrawal.m_date = {1985, 6, 20, 0};
        withdrawal.m_node = m_game.m_ob.FindById(TANKS_B);
        m_game.m_withdrawalEvents.Append(withdrawal);
    }

    // Makes a fresh placed unit from its order-of-battle record. The given status replaces the
    // whole status word, and the id must be that of a unit in the order of battle.
    CPlacedUnit Unit(int id, unsigned int status = 0) const
    {
        CPlacedUnit unit = CPlacedUnit::FromUnit(m_game.m_ob.FindById(id)->AsUnit());
        unit.m_status = status;
        return unit;
    }
    // Adds the unit to the hex and returns the last unit of the stack by reference, so SetUp can
    // adjust fatigue and strength where the unit stands.
    CPlacedUnit& Place(int id, int x, int y, unsigned int status = 0)
    {
        m_game.AddUnitToHex(Unit(id, status), x, y);
        return m_game.GetStackAt(x, y).GetTail()->value;
    }

    CGameTurn m_game;
};

// Compares the complete text, the lists and the resulting board. The wording, the counts and the
// order of the steps are all fixed here, so a step that moves or a new draw ahead of the HQ's roll
// can fail this test even when each rule still works.
TEST_F(MidnightReportTest, GoldenReportAndLists)
{
    // A seed at which the A-quality HQ passes its roll.
    SetRandomSeed(21);
    CStr report;
    CHexList changed;
    CIntList arrivals, releases, supplyEvents, restored, airUnits, withdrawals;
    m_game.ReportPhaseStart(report, changed, arrivals, releases, supplyEvents, restored, airUnits, withdrawals);
    EXPECT_STREQ(report.GetText(),
                 "*** Night Turn ***\n"
                 "*** Corps Attachments are possible ***\n"
                 "*** Deception Units can be redeployed ***\n"
                 "*** Supply levels have changed by -15 ***\n"
                 "*** Reinforcements have arrived ***\n"
                 "*** Units that have been released ***\n"
                 "    E Coy\n"
                 "*** Withdrawal in 24 hours for ***\n"
                 "    B Coy\n"
                 "*** Single Use units have been removed ***\n"
                 "Chemical ammunition available: 2\n"
                 "1 unit recovered fatigue\n"
                 "1 unit recovered losses\n"
                 "    A Coy at (1, 1)\n"
                 "1 improved position\n"
                 "    B Coy at (2, 1)\n"
                 "Unit laying mine field at (3, 1)\n"
                 "Restore Brigade HQ at (2, 1)\n"
                 "1 unit regained transportation\n");
    // Copies a list into a vector so that it can be compared as a whole and printed by the test
    // library when it differs.
    const auto positions = [](const CIntList& list) {
        std::vector<int> values;
        for (const int value : list)
            values.push_back(value);
        return values;
    };
    // The braces make a one-element vector holding 1, the first position in a list counted from 1.
    // Parentheses would make one element holding 0.
    EXPECT_EQ(positions(arrivals), std::vector<int>{1});
    EXPECT_EQ(positions(releases), std::vector<int>{1});
    EXPECT_EQ(positions(supplyEvents), std::vector<int>{1});
    EXPECT_EQ(positions(restored), std::vector<int>{1});
    EXPECT_EQ(positions(airUnits), std::vector<int>{1}) << "the fighters rested";
    EXPECT_TRUE(withdrawals.IsEmpty()) << "a notice withdraws nothing";
    // The comparison keeps order and duplicates. (2, 1) is touched both by digging in and by the
    // HQ's return, yet it may appear once only.
    std::vector<std::pair<int, int>> hexes;
    for (const CHexPair& hex : changed)
        hexes.emplace_back(hex.GetX(), hex.GetY());
    // In the order the steps listed them: the release, the removal, the
    // checks and recovery, digging-in, mines, transport, then spotting.
    const std::vector<std::pair<int, int>> expected = {{2, 2}, {4, 1}, {1, 1}, {1, 2}, {2, 1}, {3, 1}, {5, 1}, {6, 6}};
    EXPECT_EQ(hexes, expected);

    // What the report says happened.
    EXPECT_EQ(m_game.m_supplyLevel[0], 85);
    // The due group has moved from the schedule to the side's available reinforcements; it is not
    // put on the map by the report.
    EXPECT_EQ(m_game.GetAvailableReinforcements(0).GetCount(), 1);
    EXPECT_TRUE(m_game.m_scheduledReinforcements.IsEmpty());
    EXPECT_FALSE(m_game.GetStackAt(2, 2).GetHead()->value.HasStatus(FIXED));
    EXPECT_TRUE(m_game.GetStackAt(4, 1).IsEmpty());
    const CPlacedUnit& rifles = m_game.GetStackAt(1, 1).GetHead()->value;
    // The amounts recovered are not pinned down, only the direction of the change and the full
    // strength of 100 as the ceiling.
    EXPECT_LT(rifles.m_fatigue, 150);
    EXPECT_GT(rifles.m_strength, 40);
    EXPECT_LE(rifles.m_strength, 100);
    EXPECT_EQ(m_game.GetHexFlags(2, 1) & HEX_FORTIFICATIONS, unsigned(HEX_IMPROVED));
    EXPECT_EQ(m_game.GetHexFlags(3, 1) & (HEX_MINES_1 | HEX_MINES_KNOWN), unsigned(HEX_MINES_1 | HEX_MINES_KNOWN));
    EXPECT_TRUE(m_game.m_eliminatedUnits.IsEmpty());
    // The tanks and the HQ restored beside them.
    EXPECT_EQ(m_game.GetStackAt(2, 1).GetCount(), 2);
    EXPECT_FALSE(m_game.GetStackAt(5, 1).GetHead()->value.HasStatus(ON_FOOT));
    EXPECT_LT(m_game.m_airUnits.GetHead()->value.m_fatigue, 100);
}

// Same board and seed as the golden report, but on turn 1. Fatigue and strength must keep the
// exact values SetUp gave them, while digging in still succeeds.
TEST_F(MidnightReportTest, TurnOneRunsNoChecksAndNoRecovery)
{
    m_game.m_turnRecord.m_turn = 1;
    SetRandomSeed(21);
    CStr report;
    CHexList changed;
    CIntList arrivals, releases, supplyEvents, restored, airUnits, withdrawals;
    m_game.ReportPhaseStart(report, changed, arrivals, releases, supplyEvents, restored, airUnits, withdrawals);
    const std::string text = report.GetText();
    EXPECT_EQ(text.find("out of command"), std::string::npos) << text;
    EXPECT_EQ(text.find("recovered"), std::string::npos) << text;
    const CPlacedUnit& rifles = m_game.GetStackAt(1, 1).GetHead()->value;
    EXPECT_EQ(rifles.m_fatigue, 150);
    EXPECT_EQ(rifles.m_strength, 40);
    EXPECT_NE(text.find("1 improved position\n"), std::string::npos) << "the other processes still run";
}

// The supply variation is hours overdue, yet at eight in the morning it must neither be reported
// nor change the level.
TEST_F(MidnightReportTest, SupplyAndGroundChangesWaitForMidnight)
{
    m_game.m_turnRecord.m_date = {1985, 6, 19, 8};
    CStr report;
    CHexList changed;
    CIntList arrivals, releases, supplyEvents, restored, airUnits, withdrawals;
    // SetUp does not choose a ground condition, so the value is noted before the call and compared
    // afterwards.
    const int condition = m_game.m_groundCondition;
    m_game.ReportMovementPhaseEvents(report, false, arrivals, releases, supplyEvents, withdrawals, changed);
    EXPECT_TRUE(supplyEvents.IsEmpty());
    EXPECT_EQ(m_game.m_supplyLevel[0], 100);
    EXPECT_EQ(m_game.m_groundCondition, condition);
    EXPECT_EQ(std::string(report.GetText()).find("Supply levels"), std::string::npos);
}

// Spotting one fixed unit releases its whole battalion ahead of the event's date. The tanks, which
// nobody has spotted, are freed along with the rifles, and the spotted enemy is not, since its
// side is not the one to move.
TEST_F(PhaseStartTest, ASpottedFixedUnitIsReleasedWithItsOrganisationsEvents)
{
    Place(RIFLES, 2, 2, FIXED);
    Place(TANKS, 6, 6, FIXED);
    Place(ENEMY_RIFLES, 4, 4, FIXED);
    // The first index is the side that sees: here side 1 has identified the rifles of side 0.
    m_game.m_spotLevels[1].At(2, 2) = SPOT_IDENTIFIED;
    m_game.m_spotLevels[0].At(4, 4) = SPOT_IDENTIFIED; // the side not to move stays fixed
    CReleaseEvent later;
    later.m_date = m_game.m_turnRecord.m_date;
    // Two days ahead, so a release now cannot come from the date being reached.
    later.m_date.AdvanceHours(48);
    later.m_node = Node(BATTALION_0);
    CReleaseEvent other = later;
    other.m_node = Node(BATTALION_1);
    // The other side's event goes in first, which puts the matching one at position 2. A result
    // that merely named the first event would fail.
    m_game.m_releaseEvents.Append(other);
    m_game.m_releaseEvents.Append(later);
    CIntList releases;
    CHexList changed;
    EXPECT_STREQ(m_game.ReleaseSpottedFixedUnits(releases, changed).GetText(),
                 "*** Units that have been released ***\n    1st Battalion\n");
    EXPECT_FALSE(m_game.GetStackAt(2, 2).GetHead()->value.HasStatus(FIXED));
    EXPECT_FALSE(m_game.GetStackAt(6, 6).GetHead()->value.HasStatus(FIXED)) << "released with its battalion";
    EXPECT_TRUE(m_game.GetStackAt(4, 4).GetHead()->value.HasStatus(FIXED));
    ASSERT_EQ(releases.GetCount(), 1);
    EXPECT_EQ(releases.GetHead()->value, 2);
    // The event that was used is taken off the list; the other side's event remains.
    ASSERT_EQ(m_game.m_releaseEvents.GetCount(), 1);
    EXPECT_EQ(changed.GetCount(), 2);
}

// Steps one air unit through three states: ordinary, Single Use and flown. Each changes the line,
// and once no unit is left to fly the line is empty.
TEST_F(MidnightReportTest, TheAirLineNamesSingleUseAirUnitsFirst)
{
    // SetUp leaves the clock at midnight; noon lies between its dawn at 5 and its dusk at 19.
    m_game.m_turnRecord.m_date = {1985, 6, 19, 12};
    EXPECT_STREQ(m_game.ReportAirAvailability().GetText(), "*** Air units are available ***\n");
    const_cast<CObUnit*>(m_game.m_airUnits.GetHead()->value.m_unit)->m_abilities |= ABILITY_SINGLE_USE;
    EXPECT_STREQ(m_game.ReportAirAvailability().GetText(), "*** Single Use air units are available ***\n");
    m_game.m_airUnits.GetHead()->value.SetStatus(FLOWN);
    EXPECT_STREQ(m_game.ReportAirAvailability().GetText(), "");
}

// The target and the attacker's mark must outlive the start of a Defensive Fire Phase but not that
// of a Movement Phase.
TEST_F(PhaseStartTest, AMovementPhaseStartForgetsTheAssaultTarget)
{
    Place(ENEMY_RIFLES, 5, 5);
    CStackNode* attacker = Place(RIFLES, 5, 4);
    for (const int phase : {PHASE_DEFENSIVE_FIRE, PHASE_MOVEMENT}) {
        // The target is chosen under the same unphased rules in both passes, and ResetAssault
        // drops what the first pass kept. The rule for the phase under test is switched on
        // afterwards.
        m_game.SetOptionalRules(0);
        m_game.ResetAssault();
        ASSERT_TRUE(m_game.TrySelectDefendingHex(5, 5));
        // The mark is set by hand, so the test needs no real assault to be declared.
        attacker->value.m_marks |= MARK_COMMITTED_TO_ASSAULT;
        m_game.SetOptionalRules(phase == PHASE_MOVEMENT ? 0 : RULE_PHASED_TURNS);
        SetClock(0, phase, 2, 12);
        CPhaseLists lists;
        Report(lists);
        const bool kept = phase != PHASE_MOVEMENT;
        EXPECT_EQ(!m_game.GetDefendingHex().IsNone(), kept) << phase;
        EXPECT_EQ((attacker->value.m_marks & MARK_COMMITTED_TO_ASSAULT) != 0, kept) << phase;
    }
}
