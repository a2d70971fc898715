// Changes made on game A reach game B through their records and leave B
// with A's battle.

#include "RecordFields.h"
#include "RecordGame.h"

#include <functional>

namespace {

// Adds two searches to the record fixture. Both read game A alone, and the test runs them once,
// before the first change, keeping the hexes for all the later steps.
class RecordRoundTripTest : public RecordGameTest {
protected:
    // The hexes holding units of the side, in column order.
    std::vector<CHexPair> FindSideHexes(int side) const
    {
        std::vector<CHexPair> hexes;
        // With x in the outer loop, front() of the result has the lowest x and back() the highest.
        // Units at (2, 7), (4, 1) and (2, 5) come out as (2, 5), (2, 7), (4, 1).
        for (int x = 0; x < m_a->m_map.GetWidth(); ++x)
            for (int y = 0; y < m_a->m_map.GetHeight(); ++y)
                if (m_a->GetHexSide(x, y) == side)
                    hexes.emplace_back(x, y);
        return hexes;
    }
    // An empty neighbour of the hex.
    CHexPair FindEmptyNeighbour(const CHexPair& hex) const
    {
        for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
            int nx = 0;
            int ny = 0;
            // The order of the two conditions matters: nx and ny name a hex of the map once
            // GetNeighbour has accepted the direction, and GetStackAt must not be asked before
            // that.
            if (m_a->m_map.GetNeighbour(d, hex.GetX(), hex.GetY(), nx, ny) && m_a->GetStackAt(nx, ny).IsEmpty())
                return {nx, ny};
        }
        // With every neighbour occupied or off the map the result is a default pair, which the
        // caller detects with IsNone().
        return {};
    }
};

// Each table entry changes A directly and then passes B the records of that change. The entries
// share the same two games and build on one another: the fire and the mine attack use the unit
// that the move put into the empty hex, and the restored unit is the one eliminated just before.
// Reordering them breaks these links.
TEST_F(RecordRoundTripTest, EveryKindOfChangeOnAGivesBTheBattleOfA)
{
    CGame& a = *m_a;
    // Two of the attacker's scheduled groups are due at the same hour.
    std::vector<CScheduledReinforcement*> groups;
    for (CScheduledReinforcement& scheduled : a.m_scheduledReinforcements)
        if (scheduled.m_group.GetSide() == 1)
            groups.push_back(&scheduled);
    ASSERT_GE(groups.size(), 2u);
    groups[1]->m_date = groups[0]->m_date;
    groups[0]->m_chance = groups[1]->m_chance = 100;
    // The schedule was edited on A without a record, so B has to be brought level here. This first
    // comparison includes the spot levels; the later ones leave them out.
    SyncB();
    ASSERT_EQ(BattleText(*m_b), BattleText(a));

    const std::vector<CHexPair> attackers = FindSideHexes(1);
    const std::vector<CHexPair> defenders = FindSideHexes(0);
    ASSERT_FALSE(attackers.empty());
    // Two hexes are needed so that front() and back() differ: one loses a unit, while the other
    // must still hold a stack for the assault and the air mission.
    ASSERT_GE(defenders.size(), 2u);
    const CHexPair attacker = attackers.front();
    const CHexPair defender = defenders.back();
    const CHexPair lost = defenders.front();
    const CHexPair beside = FindEmptyNeighbour(defender);
    ASSERT_FALSE(beside.IsNone());

    const struct {
        const char* change;
        // The changes return void because ASSERT macros need that. A failed ASSERT leaves just its
        // own lambda, so the comparison after it and the later entries still run.
        std::function<void()> make;
    } changes[] = {
        {"a move next to the enemy",
         [&] {
             int positions[] = {1};
             ASSERT_TRUE(a.MoveUnits(attacker.GetX(), attacker.GetY(), beside.GetX(), beside.GetY(), positions, 1));
             Apply(WriteMoveRecord(a, attacker.GetX(), attacker.GetY(), beside.GetX(), beside.GetY()));
         }},
        {"a fire",
         [&] {
             const int positions[] = {1};
             const CPlacedUnit* target = a.GetStackUnit(defender.GetX(), defender.GetY(), 1);
             ASSERT_TRUE(target);
             // The target's place is copied before the shot, so the record does not depend on what
             // the shot leaves of the target.
             const int marker = target->GetPlaceInHex().GetValue();
             a.FireAtHex(beside.GetX(), beside.GetY(), defender.GetX(), defender.GetY(), positions, 1, 1, 0);
             // The hex was empty before the move, so the head of its stack is the unit that moved
             // in. Its FIRED status proves that a shot took place; otherwise two unchanged battles
             // could match.
             ASSERT_TRUE(a.GetStackAt(beside.GetX(), beside.GetY()).GetHead()->value.HasStatus(FIRED));
             WriteFireRecords(a, 1, beside.GetX(), beside.GetY(), marker, defender.GetX(), defender.GetY(), 0,
                              Sink());
         }},
        {"a unit eliminated",
         [&] {
             a.EliminateUnit(lost.GetX(), lost.GetY(), a.GetStackAt(lost.GetX(), lost.GetY()).GetTail());
             WriteHexAndNeighbourStates(a, lost.GetX(), lost.GetY(), Sink());
             WriteNewlyEliminatedUnits(a, Sink());
             ASSERT_TRUE(a.m_eliminatedUnits.GetTail()->value.HasStatus(ELIMINATION_SENT));
             // The unit now carries ELIMINATION_SENT, so a second call must leave the number of
             // records as it is.
             const std::size_t sent = m_records.size();
             WriteNewlyEliminatedUnits(a, Sink()); // each goes out once
             EXPECT_EQ(m_records.size(), sent);
         }},
        {"the last eliminated unit restored, and an index past the end",
         [&] {
             // Number 0 in the record stands for the tail: A drops its last entry, and B must drop
             // the same one on 'F' 0. A does nothing for 99, so the texts match if B ignores it
             // too.
             a.m_eliminatedUnits.Remove(a.m_eliminatedUnits.GetTail());
             Apply(WriteIndexRecord('F', 0));
             Apply(WriteIndexRecord('F', 99));
         }},
        {"an assault",
         [&] {
             // The result of the assault is set by hand instead of being fought out, which leaves
             // the transfer of strength and losses as the thing under test.
             a.GetStackAt(defender.GetX(), defender.GetY()).GetHead()->value.m_strength /= 2;
             a.m_losses[0][0] += 3;
             WriteAssaultRecords(a, defender.GetX(), defender.GetY(), Sink());
         }},
        {"an air mission",
         [&] {
             // The 2 here and the 2 in the record below must name the same air unit.
             CStackList::Node* airUnit = FindListEntry(a.m_airUnits, 2);
             ASSERT_TRUE(airUnit);
             airUnit->value.SetStatus(ACTIVE | FLOWN);
             airUnit->value.m_strength -= 1;
             Apply(WriteAirUnitPlacedRecord(defender.GetX(), defender.GetY(), 2, airUnit->value));
             a.GetStackAt(defender.GetX(), defender.GetY()).GetHead()->value.m_fatigue += 20;
             WriteHexAndNeighbourStates(a, defender.GetX(), defender.GetY(), Sink());
             // Air units are numbered from the tail as well, so the unit changed here is number 0
             // in the next record.
             a.m_airUnits.GetTail()->value.m_strength = 0;
             Apply(WriteAirUnitStateRecord(a, 0));
         }},
        {"a mine attack",
         [&] {
             a.GetStackAt(beside.GetX(), beside.GetY()).GetHead()->value.m_strength -= 2;
             // This record is built without the game and can name just the hex. The lost strength
             // reaches B through the 'g' record that follows.
             Apply(WriteHexRecord('l', beside.GetX(), beside.GetY()));
             Apply(WriteHexStateRecord(a, 'g', beside.GetX(), beside.GetY()));
         }},
        {"corps attachments",
         [&] {
             MakeCorps();
             CObNode* node = a.m_ob.FindById(320);
             CObNode* corps = a.m_ob.FindById(310);
             ASSERT_TRUE(node && corps && !corps->IsUnit() && node->m_parent);
             const CCorpsAttachment attachment(node, node->m_parent, static_cast<CObOrganization*>(corps));
             ASSERT_TRUE(a.ApplyCorpsAttachment(attachment));
             // The record is written from the game, so the attachment has to be in A's list before
             // the record is made.
             a.m_corpsAttachments.Append(attachment);
             Apply(WriteCorpsAttachmentsRecord(a, 1));
         }},
        {"a phase start with two groups arriving",
         [&] {
             // The limit of 12 phases turns groups that never arrive into a failed assertion below
             // instead of an endless loop.
             for (int turn = 0; turn < 12 && a.GetAvailableReinforcements(1).GetCount() < 2; ++turn) {
                 ASSERT_TRUE(a.AdvancePhase());
                 Apply("p");
                 ASSERT_TRUE(m_b->AdvancePhase()); // what the frame does at "p"
                 CStr report;
                 CHexList changed;
                 CIntList arrivals, releases, supplyEvents, restored, airUnits, withdrawals;
                 // The lists are filled from the phase A has just begun, so this must follow
                 // AdvancePhase. Each list then goes to B under its own letter, after the states
                 // of the changed hexes.
                 a.ReportPhaseStart(report, changed, arrivals, releases, supplyEvents, restored, airUnits,
                                    withdrawals);
                 for (const CHexPair& hex : changed)
                     Apply(WriteHexStateRecord(a, 'h', hex.GetX(), hex.GetY()));
                 for (auto [letter, numbers] : {std::pair{'i', &arrivals}, std::pair{'w', &releases},
                                                std::pair{'M', &withdrawals}, std::pair{'F', &restored},
                                                std::pair{'L', &supplyEvents}})
                     for (int number : *numbers)
                         Apply(WriteIndexRecord(letter, number));
                 for (int number : airUnits)
                     Apply(WriteAirUnitStateRecord(a, number));
                 Apply(WriteWeatherRecord(a));
                 // Comparing inside the loop ties a difference to the phase that caused it, and
                 // the turn text names that phase.
                 EXPECT_EQ(BattleWithoutSpotting(*m_b), BattleWithoutSpotting(a)) << a.TurnText().GetText();
             }
             ASSERT_EQ(a.GetAvailableReinforcements(1).GetCount(), 2);
         }},
        {"a placed reinforcement group",
         [&] {
             CReinforcementGroupList& groups = a.GetAvailableReinforcements(a.m_turnRecord.m_side);
             ASSERT_FALSE(groups.IsEmpty());
             int positions[128];
             int count = 0;
             CHexPair hex;
             CHexList changed;
             EXPECT_STREQ(a.PlaceReinforcements(groups.GetHead()->value, positions, count, hex, changed).GetText(), "");
             // The group leaves the list after the placement, which still reads it through the
             // head node.
             groups.Remove(groups.GetHead());
             for (const CHexPair& struck : changed)
                 Apply(WriteHexStateRecord(a, 'h', struck.GetX(), struck.GetY()));
             Apply(WriteHexStateRecord(a, 'h', hex.GetX(), hex.GetY()));
             WriteReinforcementPlacedRecords(a, 1, Sink());
         }},
        // The orders last: a phase start brings the orders of the side to move
        // up to date where it runs, which no record carries.
        {"an A/I order and its deletion",
         [&] {
             const CObNode* first = a.m_ob.FindById(310);
             const CObNode* second = a.m_ob.FindById(320);
             ASSERT_TRUE(first && second);
             for (const CObNode* organization : {first, second}) {
                 a.CreateAIOrder(organization, defender.GetX(), defender.GetY(), true);
                 Apply(WriteAIOrderRecord(organization, defender.GetX(), defender.GetY(), true));
             }
             ASSERT_EQ(a.GetOrderList(1).GetCount(), 2);
             // With two orders in the list, deleting the second shows whether B removes the right
             // one.
             a.DeleteAIOrder(second);
             Apply(WriteAIOrderDeletedRecord(second));
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        c.make();
        // B is not synchronised again between entries, so one difference can show up in all the
        // entries after it. The first trace reported is the one to look at.
        EXPECT_EQ(BattleWithoutSpotting(*m_b), BattleWithoutSpotting(a));
    }
    // The groups that arrived together are the same groups on B.
    std::ostringstream groupsA;
    std::ostringstream groupsB;
    for (const CReinforcementGroup& group : a.GetAvailableReinforcements(1))
        group.Write(groupsA);
    for (const CReinforcementGroup& group : m_b->GetAvailableReinforcements(1))
        group.Write(groupsB);
    // The groups are written in list order, so B must hold them in the same order too.
    EXPECT_EQ(groupsB.str(), groupsA.str());
}

} // namespace
