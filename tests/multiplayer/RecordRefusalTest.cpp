// Records that a reader refuses leave the battle as it was.

#include "RecordFields.h"
#include "RecordGame.h"

#include <string>

namespace {

// Feeds B records that must be refused and compares its battle text before and after. A serves
// only as the source of valid texts, which the cases then spoil.
class RecordRefusalTest : public RecordGameTest {
protected:
    RecordRefusalTest()
    {
        // B starts as an empty CGame and gets its battle from A's record, so this has to come
        // before MakeCorps, which looks up organisation 310 in both games.
        SyncB();
        MakeCorps();
        // B holds a corps attachment of the attacker's, so that a refused
        // "K" must put it back.
        CRecordOutcome outcome;
        // The record names side 1 and one attachment: organisation 320 goes from parent 300 to
        // parent 310.
        EXPECT_TRUE(ReadActionRecord(*m_b, "K1 1 320 300 310", m_context, outcome));
        EXPECT_EQ(m_b->m_ob.FindById(320)->m_parent, m_b->m_ob.FindById(310));
    }

    // A's full state with one text replaced.
    std::string FullStateWith(const char* from, const char* to) const
    {
        std::string text = WriteFullStateRecord(*m_a, 0).GetText();
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, std::string(from).size(), to);
    }

    std::string HexState(int x, int y) const
    {
        std::ostringstream out;
        m_a->WriteHexState(out, x, y);
        return out.str();
    }
};

TEST_F(RecordRefusalTest, ARefusedRecordLeavesTheBattleUnchanged)
{
    // A hex with units and an empty one.
    int ux = -1, uy = -1, ex = -1, ey = -1;
    // The last hex of each kind found is kept; -1 stays if there is none, which the asserts below
    // catch.
    for (int x = 0; x < m_a->m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_a->m_map.GetHeight(); ++y) {
            if (m_a->GetStackAt(x, y).IsEmpty()) {
                ex = x;
                ey = y;
            } else {
                ux = x;
                uy = y;
            }
        }
    }
    ASSERT_NE(ux, -1);
    ASSERT_NE(ex, -1);
    const std::string units = std::to_string(ux) + " " + std::to_string(uy);
    const std::string emptyState = HexState(ex, ey);
    std::ostringstream airUnit2;
    // The text of entry 2 is paired with index 1 in the cases below, so that index and text
    // disagree.
    FindListEntry(m_a->m_airUnits, 2)->value.Write(airUnit2);
    std::ostringstream firer;
    m_a->GetStackAt(ux, uy).GetHead()->value.Write(firer);
    // Columns run from 0 to width - 1, so the width itself is the first x off the map.
    const std::string width = std::to_string(m_a->m_map.GetWidth());

    // Several cases begin with a valid part. The two moves give the hex with units the state of an
    // empty hex before the bad destination, so a reader that applied the first half would remove
    // those units and change the battle text. The full state of side 2 reuses A's text after its
    // first three characters, "s0\n".
    const struct {
        const char* why;
        std::string record;
    } refused[] = {
        {"a hex off the map", "g" + width + " 3 " + emptyState},
        {"a negative hex", "o-1 3 " + emptyState},
        {"a move whose destination is off the map", "x" + units + " " + emptyState + "\n" + width + " 0 " + emptyState},
        {"a move whose destination's state does not read", "x" + units + " " + emptyState + "\n" + std::to_string(ex) + " " + std::to_string(ey) + " 1 9999"},
        {"a one-character report of a side", "n1"},
        {"a side report without its blank", "n1text"},
        {"a side report of side 2", "n2 text"},
        {"a ground condition outside the scenario's", "D9 3 0"},
        {"a visibility outside the scenario's", "D" + std::to_string(m_a->m_groundCondition) + " 99 0"},
        {"a visibility trend of 2", "D" + std::to_string(m_a->m_groundCondition) + " " + std::to_string(m_a->m_visibility) + " 2"},
        {"the full state of side 2", "s2\n" + std::string(WriteFullStateRecord(*m_a, 0).GetText() + 3)},
        {"corps attachments of side 2", "K2 0"},
        {"an index of -1", "F-1"},
        {"a release index of -1", "w-1"},
        {"an air unit index of -1", "J-1 " + airUnit2.str()},
        {"an air unit text naming another air unit", "J1 " + airUnit2.str()},
        {"a placed air unit naming another air unit", "B3 4 1 " + airUnit2.str()},
        {"a reinforcement group that is not waiting", "r1"},
        {"a strategy decision past the end", "N99"},
        {"a fire marker that is no side's place", "f" + firer.str() + " " + units + " 3 " + units + " 0"},
        {"a fire animation of 2", "f" + firer.str() + " " + units + " 1 " + units + " 2"},
        {"an A/I order off the map", "H310 " + width + " 0 0"},
        {"an A/I order with a replace flag of 2", "H310 3 3 2"},
        {"a full state naming a missing map", FullStateWith("Marrach.map", "Missing.map")},
        {"a full state naming a map above the data folder", FullStateWith("Marrach.map", "../Marrach.map")},
        {"a full state naming an absolute map", FullStateWith("Marrach.map", "/Marrach.map")},
        {"a full state cut short", FullStateWith("Marrach.pdt", "Marrach.pdt\n1 x")},
        {"corps attachments of which one cannot be carried out", "K1 2 331 300 310 320 310 310"},
        {"a corps attachment to an organisation that is no corps", "K1 1 331 300 320"},
        {"a corps attachment of the other side", "K1 1 110 100 310"},
        {"corps attachments of which one does not read", "K1 2 331 300 310 9999 300 320"},
        {"an unknown letter", "Q3 4"},
        {"an empty record", ""},
    };
    // Taken once, before the loop, so a change left by one record would show in the later cases as
    // well.
    const std::string battle = BattleText(*m_b);
    for (const auto& c : refused) {
        SCOPED_TRACE(c.why);
        CRecordOutcome outcome;
        EXPECT_FALSE(ReadActionRecord(*m_b, c.record.c_str(), m_context, outcome)) << c.record.substr(0, 80);
        EXPECT_EQ(BattleText(*m_b), battle);
    }
    // The refused attachments left the order of battle as it stood.
    EXPECT_EQ(m_b->m_ob.FindById(320)->m_parent, m_b->m_ob.FindById(310));
    // Two of the refused "K" records start with a valid move of 331 from 300 to 310. Finding it
    // under 300 shows that the first attachment was not kept when the second failed.
    EXPECT_EQ(m_b->m_ob.FindById(331)->m_parent, m_b->m_ob.FindById(300));
    EXPECT_EQ(m_b->m_ob.FindById(310)->m_parent, m_b->m_ob.FindById(300));
}

TEST_F(RecordRefusalTest, IndexesPastTheEndOfTheirListChangeNothingAndAreTaken)
{
    const std::string battle = BattleText(*m_b);
    // An index past the end is accepted without effect, unlike -1, which the test above expects to
    // be refused for "F" and "w".
    for (const char* record : {"F99", "M99", "i99", "w99"}) {
        SCOPED_TRACE(record);
        CRecordOutcome outcome;
        EXPECT_TRUE(ReadActionRecord(*m_b, record, m_context, outcome));
        EXPECT_EQ(BattleText(*m_b), battle);
    }
}

TEST_F(RecordRefusalTest, AnAttachmentRecordForASideWithoutAttachmentsRemovesThemAll)
{
    CRecordOutcome outcome;
    // Side 1 with a count of 0: the record replaces the side's list rather than adding to it, so
    // the attachment made in the constructor goes.
    ASSERT_TRUE(ReadActionRecord(*m_b, "K1 0", m_context, outcome));
    EXPECT_TRUE(m_b->m_corpsAttachments.IsEmpty());
    // Removing the attachment returns 320 to 300, the parent it was taken from.
    EXPECT_EQ(m_b->m_ob.FindById(320)->m_parent, m_b->m_ob.FindById(300));
    EXPECT_TRUE(outcome.redrawAll);
}

} // namespace
