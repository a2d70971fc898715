/*
 * Reads reinforcement, air availability and strategy decision records from text, checks their
 * fields, and writes them back to compare with the input. The records name units by id, so SetUp
 * loads the order of battle first and every read is given m_oob to look them up in. Damaged texts
 * must make the read answer false. A record's side comes from its units, except for a strategy
 * decision, which stores its own.
 */
#include "CAirAvailabilityEvent.h"
#include "CObUnit.h"
#include "CScheduledReinforcement.h"
#include "CStrategyDecision.h"
#include "ScheduleFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ScheduleRecordsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The Russian side is a setting outside the fixture that other tests change too. Set here,
        // it puts the Russian units 12 and 13 on side 1 whatever ran before.
        SetRussianSide(1);
        ReadScheduleOob(m_oob);
    }

    std::vector<int> UnitIds(const CStackList& units) const
    {
        std::vector<int> ids;
        // An entry without a unit shows up as -1 in the comparison and is not dereferenced.
        for (const CPlacedUnit& unit : units)
            ids.push_back(unit.m_unit ? unit.m_unit->m_id : -1);
        return ids;
    }

    COrderOfBattle m_oob;
};

// The first line holds the date (1944 6 6 6), chance 50, strike radius 2, scatter tries 3, arrival
// flags 9, position 3 2 and the unit count 2. Each unit line starts with the unit's id. No newline
// ends the text, because the written form is compared exactly.
const char* const kScheduledText = "1944 6 6 6 50 2 3 9 3 2 2\n"
                                   "    4 1 1 10 0 0 0\n"
                                   "    9 8 16 15 5 3 16777216 5 -1";

TEST_F(ScheduleRecordsTest, ScheduledReinforcementTextRoundTrips)
{
    CScheduledReinforcement scheduled;
    ASSERT_TRUE(ReadRecordText(scheduled, kScheduledText, m_oob));
    EXPECT_EQ(scheduled.m_date, (CGameDate{1944, 6, 6, 6}));
    EXPECT_EQ(scheduled.m_chance, 50);
    const CReinforcementGroup& group = scheduled.m_group;
    EXPECT_EQ(group.m_strikeRadius, 2);
    EXPECT_EQ(group.m_scatterTries, 3);
    EXPECT_EQ(group.m_arrivalFlags, ARRIVAL_PARA | ARRIVAL_HELI);
    EXPECT_EQ(group.m_x, 3);
    EXPECT_EQ(group.m_y, 2);
    // Unit 4 stands directly in the division and 9 in the brigade below it, so the lookup has to
    // reach every depth.
    EXPECT_EQ(UnitIds(group.m_units), (std::vector<int>{4, 9}));
    EXPECT_EQ(group.GetSide(), 0);
    EXPECT_EQ(WriteRecordText(scheduled), kScheduledText);
}

TEST_F(ScheduleRecordsTest, GroupReadFailsOnUnitsThatNameNoRecord)
{
    // A group has no date or chance of its own, so these texts start at the strike radius. The
    // sixth number is the unit count: -1 is refused, and the last text ends before it.
    const char* const cases[] = {
        "0 0 0 1 1 1\n    99 1 1 10 0 0 0", // no such unit
        "0 0 0 1 1 1\n    3 1 1 10 0 0 0",  // an organisation
        "0 0 0 1 1 2\n    4 1 1 10 0 0 0",  // fewer units than counted
        "0 0 0 1 1 -1",
        "0 0 0 1 1",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        CReinforcementGroup group;
        EXPECT_FALSE(ReadRecordText(group, text, m_oob));
    }
    // A count of 0 is valid, but then no unit can tell the side, hence -1.
    CReinforcementGroup empty;
    ASSERT_TRUE(ReadRecordText(empty, "0 0 0 1 1 0", m_oob));
    EXPECT_EQ(empty.GetSide(), -1);
}

TEST_F(ScheduleRecordsTest, AirAvailabilityNamesUnitRecordsOnly)
{
    CAirAvailabilityEvent event;
    // The unit count comes first, then that many ids, the date and the availability flag, here 0
    // for not available.
    ASSERT_TRUE(ReadRecordText(event, "2 12 13 1944 6 6 6 0", m_oob));
    ASSERT_EQ(event.m_units.GetCount(), 2);
    EXPECT_EQ(event.m_units.GetHead()->value->m_id, 12);
    EXPECT_FALSE(event.m_available);
    EXPECT_EQ(event.GetSide(), 1);
    EXPECT_EQ(WriteRecordText(event), "2 12 13 1944 6 6 6 0");

    // In turn: 99 names no node, 10 is an organisation, the flag is missing, and the count is
    // negative.
    for (const char* bad : {"2 12 99 1944 6 6 6 1", "1 10 1944 6 6 6 1", "1 12 1944 6 6 6", "-1 1944 6 6 6 1"}) {
        SCOPED_TRACE(bad);
        CAirAvailabilityEvent badEvent;
        EXPECT_FALSE(ReadRecordText(badEvent, bad, m_oob));
    }
    CAirAvailabilityEvent none;
    ASSERT_TRUE(ReadRecordText(none, "0 1944 6 6 6 1", m_oob));
    EXPECT_EQ(none.GetSide(), -1);
}

// After the title come side and date, then the number of options. Each option has a name, a group
// count and that many scheduled reinforcements. Option B counts 0, so the name of Option C follows
// at once.
const char* const kDecisionText = "Operation Thunder\n"
                                  "1 1944 6 10 0\n"
                                  "    3\n"
                                  "Option A\n"
                                  "    1\n"
                                  "1944 6 10 0 100 0 0 0 1 1 1\n"
                                  "    12 1 1 10 0 0 0\n"
                                  "Option B\n"
                                  "    0\n"
                                  "Option C\n"
                                  "    2\n"
                                  "1944 6 11 0 60 0 0 0 2 2 1\n"
                                  "    13 1 1 10 0 0 0\n"
                                  "1944 6 12 0 70 0 0 0 0 0 0";

TEST_F(ScheduleRecordsTest, StrategyDecisionKeepsTheOptionAfterAnEmptyOne)
{
    CStrategyDecision decision;
    // Blanks before the title are skipped, and the text after the last group is not part of the
    // record and must not make the read fail.
    ASSERT_TRUE(ReadRecordText(decision, std::string("  ") + kDecisionText + "\n27 more", m_oob));
    EXPECT_EQ(decision.m_title, "Operation Thunder");
    EXPECT_EQ(decision.m_side, 1);
    EXPECT_EQ(decision.m_date, (CGameDate{1944, 6, 10, 0}));
    std::vector<std::string> names;
    std::vector<int> groupCounts;
    for (const CStrategyOption& option : decision.m_options) {
        names.push_back(option.m_name.GetText());
        groupCounts.push_back(option.m_groups.GetCount());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Option A", "Option B", "Option C"}));
    EXPECT_EQ(groupCounts, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(WriteRecordText(decision), kDecisionText);
}

TEST_F(ScheduleRecordsTest, StrategyDecisionWithAnEmptyTitleReadsBack)
{
    CStrategyDecision decision;
    decision.m_side = 0;
    // Title and option name are both empty, so the reader must not take the next line's content
    // for either of them.
    decision.m_options.Append(CStrategyOption("", CScheduledReinforcementList()));
    const std::string text = WriteRecordText(decision);
    CStrategyDecision back;
    ASSERT_TRUE(ReadRecordText(back, text, m_oob));
    EXPECT_EQ(back.m_title, "");
    EXPECT_EQ(back.m_side, 0);
    ASSERT_EQ(back.m_options.GetCount(), 1);
    EXPECT_EQ(WriteRecordText(back), text);
}

TEST_F(ScheduleRecordsTest, StrategyDecisionCutShortFails)
{
    const std::string full = kDecisionText;
    // The cuts fall after an option's name but before its group count, inside the last group after
    // its chance, and after the option count with no option following.
    for (const char* cut : {"Option C\n", "1944 6 12 0 70", "    3\n"}) {
        SCOPED_TRACE(cut);
        CStrategyDecision decision;
        // The matched piece is kept: the text ends right behind it.
        const std::string text = full.substr(0, full.find(cut) + std::string(cut).size());
        EXPECT_FALSE(ReadRecordText(decision, text, m_oob));
    }
}

} // namespace
