// What the readers answer the frame, and the full state's view of the
// sides.

#include "RecordFields.h"
#include "RecordGame.h"

#include <sstream>
#include <string>

namespace {

class RecordReaderTest : public RecordGameTest {
protected:
    RecordReaderTest() { SyncB(); }

    CRecordOutcome Read(const std::string& record, const CRecordContext& context)
    {
        CRecordOutcome outcome;
        EXPECT_TRUE(ReadActionRecord(*m_b, record.c_str(), context, outcome)) << record.substr(0, 60);
        return outcome;
    }
    CRecordOutcome Read(const std::string& record) { return Read(record, m_context); }

    // An empty hex of the map.
    CHexPair FindEmptyHex() const
    {
        for (int x = 0; x < m_a->m_map.GetWidth(); ++x)
            for (int y = 0; y < m_a->m_map.GetHeight(); ++y)
                if (m_a->GetStackAt(x, y).IsEmpty())
                    return {x, y};
        return {};
    }
};

TEST_F(RecordReaderTest, RubbleAppearingRedrawsTheWholeMapOnce)
{
    const CHexPair hex = FindEmptyHex();
    ASSERT_FALSE(hex.IsNone());
    m_a->SetHexFlags(hex.GetX(), hex.GetY(), HEX_RUBBLE);
    const std::string record = WriteHexStateRecord(*m_a, 'g', hex.GetX(), hex.GetY()).GetText();
    const CRecordOutcome first = Read(record);
    EXPECT_TRUE(first.redrawAll);
    EXPECT_TRUE(first.changed);
    EXPECT_EQ(first.hex, hex);
    EXPECT_TRUE(m_b->TestHexFlags(hex.GetX(), hex.GetY(), HEX_RUBBLE));
    EXPECT_FALSE(Read(record).redrawAll); // the rubble was there already
}

TEST_F(RecordReaderTest, OnlyTheSpottingRecordTakesTheSpotLevelsOfItsText)
{
    const CHexPair hex = FindEmptyHex();
    m_a->m_spotLevels[0].At(hex.GetX(), hex.GetY()) = SPOT_DETECTED;
    const int before = m_b->m_spotLevels[0].At(hex.GetX(), hex.GetY());
    Read(WriteHexStateRecord(*m_a, 'g', hex.GetX(), hex.GetY()).GetText());
    EXPECT_EQ(m_b->m_spotLevels[0].At(hex.GetX(), hex.GetY()), before);
    Read(WriteHexStateRecord(*m_a, 'h', hex.GetX(), hex.GetY()).GetText());
    EXPECT_EQ(m_b->m_spotLevels[0].At(hex.GetX(), hex.GetY()), SPOT_DETECTED);
}

TEST_F(RecordReaderTest, AFireRecordChangesNoUnitAndItsKindDefaultsToZero)
{
    const CHexPair hex = FindEmptyHex();
    const CStackList::Node* airUnit = m_a->m_airUnits.GetHead();
    ASSERT_TRUE(airUnit);
    std::ostringstream unit;
    airUnit->value.Write(unit);
    const std::string fire = "f" + unit.str() + " 3 4 8 " + std::to_string(hex.GetX()) + " " +
                             std::to_string(hex.GetY());
    const std::string battle = BattleText(*m_b);
    CRecordOutcome outcome = Read(fire);
    EXPECT_EQ(outcome.animation, 0);
    EXPECT_EQ(outcome.unit.m_unit->m_id, airUnit->value.m_unit->m_id);
    EXPECT_EQ(outcome.from, CHexPair(3, 4));
    EXPECT_EQ(outcome.marker.GetValue(), 8);
    EXPECT_EQ(outcome.hex, hex);
    EXPECT_EQ(BattleText(*m_b), battle);
    EXPECT_EQ(Read(fire + " 1").animation, 1);
    EXPECT_EQ(Read("f" + unit.str() + " 3 4 64 3 5").marker.GetValue(), CHexDirection::NONE);
}

TEST_F(RecordReaderTest, AnAssaultMarksTheHexSpottedForTheSideNotToMove)
{
    const CHexPair hex = FindEmptyHex();
    const int watcher = 1 - m_b->m_turnRecord.m_side;
    m_b->m_spotLevels[watcher].At(hex.GetX(), hex.GetY()) = SPOT_UNSEEN;
    const CRecordOutcome outcome =
        Read(WriteHexRecord('a', hex.GetX(), hex.GetY()).GetText());
    EXPECT_TRUE(outcome.hexVisible); // no side is hidden
    EXPECT_NE(m_b->m_spotLevels[watcher].At(hex.GetX(), hex.GetY()), SPOT_UNSEEN);

    // A side hidden by the fog of war shows the action only where the
    // other side has seen the hex.
    m_b->SetAIFogOfWar(m_b->m_turnRecord.m_side, true);
    m_b->m_spotLevels[watcher].At(hex.GetX(), hex.GetY()) = SPOT_UNSEEN;
    EXPECT_FALSE(Read(WriteHexRecord('a', hex.GetX(), hex.GetY()).GetText()).hexVisible);
    EXPECT_TRUE(IsActionVisible(*m_b, hex.GetX(), hex.GetY()));
}

TEST_F(RecordReaderTest, APositiveObjectiveValueIsTakenLikeAnExitHexs)
{
    const CHexPair hex = FindEmptyHex();
    for (int value : {-4, 30}) {
        Read("b" + std::to_string(hex.GetX()) + " " + std::to_string(hex.GetY()) + " " + std::to_string(value));
        EXPECT_EQ(m_b->m_objectives.At(hex.GetX(), hex.GetY()).m_value, value);
    }
}

TEST_F(RecordReaderTest, TheFullStateGivesEachPlayerItsOwnSide)
{
    const struct {
        const char* who;
        CRecordContext context;
        int localSide;
        bool hidden[2];
    } cases[] = {
        // The other player takes the other side and sees from it.
        {"the other player", {0, false, false}, 1, {true, false}},
        // A player on the sender's side keeps the side and the flags.
        {"a player on the sender's side", {1, true, false}, 0, {false, true}},
        // A replay makes both sides manual, and sees from the other side.
        {"a replay", {0, false, true}, 1, {true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        // The sender plays side 0 and hides side 1; side 0's computer has
        // its orders.
        m_a->SetSideManual(1);
        m_a->SetSideAutomatic(0, false);
        m_a->SetAIFogOfWar(1, true);
        const CRecordOutcome outcome = Read(WriteFullStateRecord(*m_a, 0).GetText(), c.context);
        EXPECT_EQ(outcome.side, c.localSide);
        for (int side = 0; side < 2; ++side)
            EXPECT_EQ(m_b->IsSideHiddenAi(side), c.hidden[side]) << side;
        EXPECT_EQ(m_b->IsSideComputerRun(0), !c.context.replaying);
    }
}

} // namespace
