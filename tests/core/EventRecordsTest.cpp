/*
 * Reads single schedule records from text, checks their fields and, for most types, writes them
 * back. The fixture loads a small order of battle, which the records that name a node need in
 * order to turn an id into a pointer. Supply variations take a file version instead, because their
 * layout depends on it. The tables mix accepted and refused texts, and fields are checked only
 * after a successful read.
 */
#include "CAIEngineerAction.h"
#include "CReleaseEvent.h"
#include "CScenarioAIOrder.h"
#include "CSupplyVariation.h"
#include "CWithdrawalEvent.h"
#include "ScheduleFixture.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so no test sees nodes changed by another.
class EventRecordsTest : public testing::Test {
protected:
    void SetUp() override { ReadScheduleOob(m_oob); }
    COrderOfBattle m_oob;
};

TEST_F(EventRecordsTest, ReleaseChanceBelowOneMeansReleaseWhenSpotted)
{
    // The sign carries the flag: -30 is kept as chance 30 with release when spotted, and is
    // written as -30 again. Zero has no sign to carry, so 0 itself sets the flag.
    const struct {
        const char* text;
        int chance;
        bool whenSpotted;
        const char* written;
    } cases[] = {
        {"1944 6 5 6 50 3", 50, false, "1944 6 5 6 50 3\n"},
        {"1944 6 5 6 -30 3", 30, true, "1944 6 5 6 -30 3\n"},
        {"1944 6 5 6 0 4", 0, true, "1944 6 5 6 0 4\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CReleaseEvent release;
        ASSERT_TRUE(ReadRecordText(release, c.text, m_oob));
        EXPECT_EQ(release.m_chance, c.chance);
        EXPECT_EQ(release.m_releaseWhenSpotted, c.whenSpotted);
        EXPECT_EQ(WriteRecordText(release), c.written);
    }
}

TEST_F(EventRecordsTest, ReleaseAndWithdrawalNameANodeOfTheOrderOfBattle)
{
    CReleaseEvent release;
    ASSERT_TRUE(ReadRecordText(release, "1944 6 5 6 100 4", m_oob));
    // The last number is a node id, and the record must point at the very node in the order of
    // battle, not at a copy.
    EXPECT_EQ(release.m_node, m_oob.FindById(4));
    CWithdrawalEvent withdrawal;
    ASSERT_TRUE(ReadRecordText(withdrawal, "1944 6 7 18 60 6", m_oob));
    EXPECT_EQ(withdrawal.m_node, m_oob.FindById(6));
    EXPECT_EQ(withdrawal.m_chance, 60);
    // This form has no line end, unlike the written release event.
    EXPECT_EQ(WriteRecordText(withdrawal), "1944 6 7 18 60 6");

    // Both records share the layout of date, chance and id, so one list serves both: an unknown
    // id, no id, month 13 and no number at all.
    for (const char* bad : {"1944 6 5 6 100 99", "1944 6 5 6 100", "1944 13 5 6 100 4", "x"}) {
        SCOPED_TRACE(bad);
        CReleaseEvent badRelease;
        EXPECT_FALSE(ReadRecordText(badRelease, bad, m_oob));
        CWithdrawalEvent badWithdrawal;
        EXPECT_FALSE(ReadRecordText(badWithdrawal, bad, m_oob));
    }
}

TEST_F(EventRecordsTest, SupplyVariationCarriesADateFromVersionThree)
{
    // From version 3 four date numbers come before chance, once-only flag, side and amount. "40 1
    // 0 15" is thus complete for version 2, where the date keeps its default, but too short for
    // version 3.
    const struct {
        const char* text;
        int version;
        bool reads;
        CGameDate date;
        int side;
        int amount;
    } cases[] = {
        {"1944 6 8 0 40 1 1 -20", 12, true, {1944, 6, 8, 0}, 1, -20},
        {"1944 6 8 0 40 1 0 15", 3, true, {1944, 6, 8, 0}, 0, 15},
        {"40 1 0 15", 2, true, CGameDate(), 0, 15},
        {"40 1 0 15", 3, false, {}, 0, 0},
        // The side picks a supply level: nothing but 0 or 1 is one.
        {"1944 6 8 0 40 1 2 15", 12, false, {}, 0, 0},
        {"1944 6 8 0 40 1 -1 15", 12, false, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CSupplyVariation variation;
        ASSERT_EQ(ReadRecordText(variation, c.text, c.version), c.reads);
        if (!c.reads)
            continue;
        EXPECT_EQ(variation.m_date, c.date);
        EXPECT_EQ(variation.m_chance, 40);
        EXPECT_TRUE(variation.m_onceOnly);
        EXPECT_EQ(variation.m_side, c.side);
        EXPECT_EQ(variation.m_amount, c.amount);
    }
}

TEST_F(EventRecordsTest, SupplyVariationWritesTheDatedLayout)
{
    CSupplyVariation variation;
    ASSERT_TRUE(ReadRecordText(variation, "40 0 1 15", 2));
    // Writing does not return to the old layout: four numbers were read, and eight are written
    // with the default date in front.
    EXPECT_EQ(WriteRecordText(variation), "1939 1 1 12 40 0 1 15");
}

TEST_F(EventRecordsTest, ScenarioAIOrderNeedsANodeAndReadsAnyUnsetCoordinateAsHold)
{
    // One coordinate of -1 is enough to unset both, so "3 -1 4" reads as (-1, -1) and the 4 is
    // dropped.
    const struct {
        const char* text;
        bool reads;
        int x;
        int y;
    } cases[] = {
        {"3 5 6", true, 5, 6},
        {"3 -1 -1", true, -1, -1},
        {"3 -1 4", true, -1, -1},
        {"99 5 6", false, 0, 0},
        {"3 5", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CScenarioAIOrder order;
        ASSERT_EQ(ReadRecordText(order, c.text, m_oob), c.reads);
        if (!c.reads)
            continue;
        EXPECT_EQ(order.m_node, m_oob.FindById(3));
        EXPECT_EQ(order.m_x, c.x);
        EXPECT_EQ(order.m_y, c.y);
    }
}

TEST_F(EventRecordsTest, EngineerActionRefusesValuesOutsideItsTables)
{
    // The fourth number is a direction held as a single bit. The values 2 and 32 pass, 3 has two
    // bits set (1 + 2), and 64 lies above the accepted range. The fifth, the kind, passes as 1 or
    // 2 but not as 3.
    const struct {
        const char* text;
        bool reads;
    } cases[] = {
        {"1 3 4 2 1 5", true},
        {"0 0 0 32 2 1", true},
        {"2 3 4 2 1 5", false},  // side
        {"1 3 4 3 1 5", false},  // two directions
        {"1 3 4 64 1 5", false}, // no direction
        {"1 3 4 2 3 5", false},  // kind
        {"1 3 4 2 1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CAIEngineerAction action;
        ASSERT_EQ(ReadRecordText(action, c.text), c.reads);
        if (c.reads) {
            EXPECT_EQ(WriteRecordText(action), c.text);
        }
    }
}

} // namespace
