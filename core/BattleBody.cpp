/*
 * Saves and loads the changing part of a battle as tagged text lines. The writer walks the game's
 * lists and hex grids in tag order, leaves out hexes that hold the default and closes with 0. The
 * reader takes one tag at a time and hands the rest of the record to the method for that tag,
 * which checks it and stores it in the game. Both classes spell out the same field order, so a
 * change to a record in one needs the matching change in the other. Since defaults are not
 * written, the game must hold them before it is read into.
 */
#include "BattleBody.h"

#include "CGameCore.h"
#include "CObOrganization.h"
#include "RecordText.h"

#include <istream>
#include <ostream>
#include <type_traits>

namespace {

// Used only by the reader's switch, while the writer passes 27 itself, so a new tag needs an edit
// in both classes.
constexpr int LAST_TAG = 27;

// Every hex, column by column.
template <typename Visit>
void ForEachHex(const CHexMap& map, Visit visit)
{
    // The fixed order gives equal grids equal text. On a map 2 wide and 3 high it runs (0,0),
    // (0,1), (0,2), (1,0), (1,1), (1,2).
    for (int x = 0; x < map.GetWidth(); ++x)
        for (int y = 0; y < map.GetHeight(); ++y)
            visit(x, y);
}

// Keeps references to the game and the stream, so both must outlive it. Write does not look at the
// stream's state, which WriteBattleBody checks once at the end.
class CBodyWriter {
public:
    CBodyWriter(const CGameCore& game, std::ostream& out) : m_game(game), m_out(out) {}

    void Write()
    {
        WriteStacks();
        // The calls work from the inside out: Tag puts the number and a blank, the record's Write
        // adds its fields, and EndRecord closes the line.
        for (const CScheduledReinforcement& scheduled : m_game.m_scheduledReinforcements)
            EndRecord(scheduled.Write(Tag(2)));
        // A release writes its own line end.
        for (const CReleaseEvent& release : m_game.m_releaseEvents)
            release.Write(Tag(3));
        // The side stands between the tag and the group, because a group is stored under its side
        // and ReadAvailableGroup needs it to pick the list.
        for (int side = 0; side < 2; ++side)
            for (const CReinforcementGroup& group : m_game.m_availableReinforcements[side])
                EndRecord(group.Write(Tag(4) << side << ' '));
        WriteIntGrid(5, m_game.m_turnCounters);
        WriteObjectives();
        WriteSpotLevels();
        WriteUnitList(8, m_game.m_exitedUnits);
        WriteUnitList(9, m_game.m_eliminatedUnits);
        ForEachHex(m_game.m_map, [&](int x, int y) {
            if (const unsigned int flags = m_game.m_hexFlags.At(x, y))
                EndRecord(HexTag(10, x, y) << flags);
        });
        WriteUnitList(11, m_game.m_airUnits);
        WriteSideValueGrid(12, m_game.m_supplySources);
        WriteHexsideGrid(13, m_game.m_damagedHexsides);
        WriteList(14, m_game.m_airAvailabilityEvents);
        WriteList(15, m_game.m_corpsAttachments);
        WriteList(16, m_game.m_supplyVariations);
        WriteList(17, m_game.m_withdrawalEvents);
        WriteList(18, m_game.m_scenarioAIOrders);
        WriteHexsideGrid(19, m_game.m_antiTankDitches);
        WriteSideValueGrid(20, m_game.m_samCover);
        WriteIntGrid(21, m_game.m_fireCounts);
        ForEachHex(m_game.m_map, [&](int x, int y) {
            for (const CPlacedUnit& unit : m_game.m_deceptionUnits.At(x, y))
                EndRecord(WriteUnit(HexTag(22, x, y), unit));
        });
        WriteList(23, m_game.m_aiEngineerActions);
        for (const CHexPair& hex : m_game.m_aiDeceptionHexes)
            EndRecord(hex.Write(Tag(24)));
        // A hex can yield two records, one for each side with a countdown. Side 1 with 3 turns
        // left at (4, 7) becomes "25 4 7 1 3".
        ForEachHex(m_game.m_map, [&](int x, int y) {
            for (int side = 0; side < 2; ++side)
                if (const int turns = m_game.m_pontoonCountdown[side].At(x, y))
                    EndRecord(HexTag(25, x, y) << side << ' ' << turns);
        });
        WriteIntGrid(26, m_game.m_airStrikes);
        WriteList(27, m_game.m_strategyDecisions);
        // Lets the reader stop without reaching the end of the stream, so other text can follow
        // the body.
        m_out << "0\n";
    }

private:
    std::ostream& Tag(int tag) { return m_out << tag << ' '; }
    std::ostream& HexTag(int tag, int x, int y) { return Tag(tag) << x << ' ' << y << ' '; }
    // A plain newline instead of std::endl, which would flush the stream after every record.
    static void EndRecord(std::ostream& out) { out << '\n'; }
    // Hands the stream back so that the call can be nested inside EndRecord.
    static std::ostream& WriteUnit(std::ostream& out, const CPlacedUnit& unit)
    {
        unit.Write(out);
        return out;
    }

    template <typename List>
    void WriteList(int tag, const List& list)
    {
        // Suits records whose Write returns the stream and leaves the line open. Releases end
        // their own line, so they go through a separate loop in Write; here they would be followed
        // by a blank line.
        for (const auto& record : list)
            EndRecord(record.Write(Tag(tag)));
    }

    void WriteStacks()
    {
        ForEachHex(m_game.m_map, [&](int x, int y) {
            for (const CPlacedUnit& unit : m_game.m_stacks.At(x, y))
                EndRecord(WriteUnit(HexTag(1, x, y), unit));
        });
    }

    void WriteUnitList(int tag, const CStackList& units)
    {
        for (const CPlacedUnit& unit : units)
            EndRecord(WriteUnit(Tag(tag), unit));
    }

    // A cell with 0 has no record, so a grid comes back correctly only when it held 0 there before
    // reading.
    void WriteIntGrid(int tag, const CHexGrid<int>& grid)
    {
        ForEachHex(m_game.m_map, [&](int x, int y) {
            if (const int value = grid.At(x, y))
                EndRecord(HexTag(tag, x, y) << value);
        });
    }

    void WriteObjectives()
    {
        ForEachHex(m_game.m_map, [&](int x, int y) {
            const CObjective& objective = m_game.m_objectives.At(x, y);
            // The value alone decides: an objective worth 0 is left out whatever its owner is.
            if (objective.m_value != 0)
                EndRecord(HexTag(6, x, y) << objective.m_value << ' '
                                          << GetNationalityToken(objective.m_owner));
        });
    }

    void WriteSpotLevels()
    {
        ForEachHex(m_game.m_map, [&](int x, int y) {
            for (int side = 0; side < 2; ++side)
                if (const int level = m_game.m_spotLevels[side].At(x, y))
                    EndRecord(HexTag(7, x, y) << side << ' ' << level);
        });
    }

    void WriteSideValueGrid(int tag, const CHexGrid<CHexSideValue>& grid)
    {
        ForEachHex(m_game.m_map, [&](int x, int y) {
            const CHexSideValue& cell = grid.At(x, y);
            // Side -1 marks an empty cell. The value is not tested, so a side with value 0 is
            // still written.
            if (cell.m_side != -1)
                EndRecord(HexTag(tag, x, y) << cell.m_side << ' ' << cell.m_value);
        });
    }

    void WriteHexsideGrid(int tag, const CHexGrid<CHexDirection>& grid)
    {
        ForEachHex(m_game.m_map, [&](int x, int y) {
            // All hexsides of a hex go into one record as a set. HexTag ends with a single blank,
            // which is the one character ReadHexsideGrid skips before the set.
            if (!grid.At(x, y).IsEmpty())
                EndRecord(HexTag(tag, x, y) << grid.At(x, y));
        });
    }

    const CGameCore& m_game;
    std::ostream& m_out;
};

// Stores records in the game as they are read and undoes nothing, so after a failure the game
// holds all that came before the bad record. The version matters only to supply variations.
class CBodyReader {
public:
    CBodyReader(CGameCore& game, std::istream& in, int version)
        : m_game(game), m_in(in), m_version(version)
    {
    }

    bool Read()
    {
        for (;;) {
            // Skipping blanks before the end test makes a text that ends in empty lines, without a
            // closing 0, count as a clean end. Without it the tag read would fail there and the
            // load with it.
            m_in >> std::ws;
            if (m_in.eof())
                return true;
            int tag = 0;
            if (!(m_in >> tag))
                return false;
            if (tag == 0)
                return true;
            if (!ReadRecord(tag))
                return false;
        }
    }

private:
    // Nothing is remembered between records, so tags may repeat and come in another order than the
    // writer's. A repeated list record is appended, while a repeated grid record replaces the
    // earlier value of its hex.
    bool ReadRecord(int tag)
    {
        switch (tag) {
        case 1: return ReadStackUnit();
        case 2: return ReadScheduledReinforcement();
        case 3: return ReadListRecord(m_game.m_releaseEvents);
        case 4: return ReadAvailableGroup();
        case 5: return ReadIntGrid(m_game.m_turnCounters);
        case 6: return ReadObjective();
        case 7: return ReadSpotLevel();
        case 8: return ReadUnitInto(m_game.m_exitedUnits);
        case 9: return ReadUnitInto(m_game.m_eliminatedUnits);
        case 10: return ReadHexFlags();
        case 11: return ReadUnitInto(m_game.m_airUnits);
        case 12: return ReadSideValueGrid(m_game.m_supplySources);
        case 13: return ReadHexsideGrid(m_game.m_damagedHexsides);
        case 14: return ReadListRecord(m_game.m_airAvailabilityEvents);
        case 15: return ReadCorpsAttachment();
        case 16: return ReadSupplyVariation();
        case 17: return ReadListRecord(m_game.m_withdrawalEvents);
        case 18: return ReadScenarioAIOrder();
        case 19: return ReadHexsideGrid(m_game.m_antiTankDitches);
        case 20: return ReadSideValueGrid(m_game.m_samCover);
        case 21: return ReadIntGrid(m_game.m_fireCounts);
        case 22: return ReadDeceptionUnit();
        case 23: return ReadEngineerAction();
        case 24: return ReadDeceptionHex();
        case 25: return ReadPontoonCountdown();
        case 26: return ReadIntGrid(m_game.m_airStrikes);
        case LAST_TAG: return ReadStrategyDecision();
        default: return false;
        }
    }

    bool ReadHex(int& x, int& y)
    {
        // The map test runs only when both numbers were read. Callers go on to index grids with x
        // and y, so they must stop when this is false.
        return static_cast<bool>(m_in >> x >> y) && m_game.m_map.IsOnMap(x, y);
    }
    bool IsOnMap(int x, int y) const { return m_game.m_map.IsOnMap(x, y); }

    // The leading :: is needed because the member's own name hides the free function.
    bool ReadNamedUnit(CPlacedUnit& unit) { return ::ReadNamedUnit(m_in, m_game.m_ob, unit); }

    template <typename List>
    bool ReadListRecord(List& list)
    {
        // Takes the record type from the list itself: dereferencing an iterator gives a reference,
        // and decay strips that and any const. The type must have a Read that takes the stream and
        // the order of battle.
        std::decay_t<decltype(*list.begin())> record;
        if (!record.Read(m_in, m_game.m_ob))
            return false;
        list.Append(record);
        return true;
    }

    bool ReadStackUnit()
    {
        int x = 0, y = 0;
        CPlacedUnit unit;
        if (!ReadHex(x, y) || !ReadNamedUnit(unit))
            return false;
        // The rule is looked up while loading, so the game's optional rules have to be set before
        // the body is read.
        if (m_game.HasOptionalRule(RULE_NO_LOW_FUEL))
            unit.ClearStatus(LOW_FUEL);
        m_game.GetStackAt(x, y).Append(unit);
        return true;
    }

    bool ReadScheduledReinforcement()
    {
        CScheduledReinforcement scheduled;
        if (!scheduled.Read(m_in, m_game.m_ob)
            || !IsOnMap(scheduled.m_group.m_x, scheduled.m_group.m_y))
            return false;
        // A group without units is well formed but pointless to schedule, so it is skipped and
        // loading goes on.
        if (!scheduled.m_group.m_units.IsEmpty())
            m_game.m_scheduledReinforcements.Append(scheduled);
        return true;
    }

    bool ReadAvailableGroup()
    {
        int side = -1;
        CReinforcementGroup group;
        // The side is checked before the group is read and before it is used as an index into the
        // two lists.
        if (!(m_in >> side) || !IsSide(side) || !group.Read(m_in, m_game.m_ob)
            || !IsOnMap(group.m_x, group.m_y))
            return false;
        if (!group.m_units.IsEmpty())
            m_game.m_availableReinforcements[side].Append(group);
        return true;
    }

    bool ReadIntGrid(CHexGrid<int>& grid)
    {
        int x = 0, y = 0, value = 0;
        if (!ReadHex(x, y) || !(m_in >> value))
            return false;
        grid.At(x, y) = value;
        return true;
    }

    bool ReadObjective()
    {
        int x = 0, y = 0, value = 0;
        CStr owner;
        if (!ReadHex(x, y) || !(m_in >> value) || !owner.ReadWord(m_in))
            return false;
        m_game.m_objectives.At(x, y) = CObjective{value, NationalityFromToken(owner.GetText())};
        return true;
    }

    bool ReadSpotLevel()
    {
        int x = 0, y = 0, side = 0, level = 0;
        // An unknown level fails the record, whereas an odd side number is accepted and mapped
        // below: 0 stays 0, and 2 or -1 becomes 1.
        if (!ReadHex(x, y) || !(m_in >> side >> level) || !IsSpotLevel(level))
            return false;
        // Any side but 0 is side 1.
        m_game.m_spotLevels[side == 0 ? 0 : 1].At(x, y) = level;
        return true;
    }

    bool ReadUnitInto(CStackList& units)
    {
        CPlacedUnit unit;
        if (!ReadNamedUnit(unit))
            return false;
        units.Append(unit);
        return true;
    }

    // Flags are kept as written: play makes mines in fortified hexes too.
    bool ReadHexFlags()
    {
        int x = 0, y = 0;
        unsigned int flags = 0;
        if (!ReadHex(x, y) || !(m_in >> flags))
            return false;
        m_game.ReachHexFlags(x, y) = flags;
        return true;
    }

    bool ReadSideValueGrid(CHexGrid<CHexSideValue>& grid)
    {
        int x = 0, y = 0, side = 0, value = 0;
        if (!ReadHex(x, y) || !(m_in >> side >> value) || !IsSide(side))
            return false;
        grid.At(x, y) = CHexSideValue{side, value};
        return true;
    }

    bool ReadHexsideGrid(CHexGrid<CHexDirection>& grid)
    {
        int x = 0, y = 0;
        CHexDirection set;
        if (!ReadHex(x, y))
            return false;
        // Exactly one separator after y.
        m_in.get();
        // The set has to read and pass IsHexsideSet before the grid is touched, so a bad one
        // leaves the cell's old value.
        if (!(m_in >> set) || !IsHexsideSet(set))
            return false;
        grid.At(x, y) = set;
        return true;
    }

    bool ReadCorpsAttachment()
    {
        CCorpsAttachment attachment;
        if (!attachment.Read(m_in, m_game.m_ob))
            return false;
        // Only attachments to a corps are carried out and kept.
        if (!m_game.IsCorps(attachment.m_newParent))
            return true;
        // The attachment takes effect during loading, not merely on the list. If it cannot be
        // applied, the whole load fails, unlike the skipped case above.
        if (!m_game.ApplyCorpsAttachment(attachment))
            return false;
        m_game.m_corpsAttachments.Append(attachment);
        return true;
    }

    bool ReadSupplyVariation()
    {
        CSupplyVariation variation;
        // The one record whose layout depends on the version of the text.
        if (!variation.Read(m_in, m_version))
            return false;
        m_game.m_supplyVariations.Append(variation);
        return true;
    }

    bool ReadScenarioAIOrder()
    {
        // A hold order is kept without a look at its hex. Any other order needs a target on the
        // map, but missing it costs only that order, not the load.
        CScenarioAIOrder order;
        if (!order.Read(m_in, m_game.m_ob))
            return false;
        // An order aimed off the map is dropped.
        if (order.IsHold() || IsOnMap(order.m_x, order.m_y))
            m_game.m_scenarioAIOrders.Append(order);
        return true;
    }

    bool ReadDeceptionUnit()
    {
        int x = 0, y = 0;
        CPlacedUnit unit;
        if (!ReadHex(x, y) || !ReadNamedUnit(unit))
            return false;
        m_game.m_deceptionUnits.At(x, y).Append(unit);
        return true;
    }

    // The action checks its own side, direction and kind, and the map test is added here because
    // the action does not know the map.
    bool ReadEngineerAction()
    {
        CAIEngineerAction action;
        if (!action.Read(m_in) || !IsOnMap(action.m_x, action.m_y))
            return false;
        m_game.m_aiEngineerActions.Append(action);
        return true;
    }

    bool ReadDeceptionHex()
    {
        int x = 0, y = 0;
        if (!ReadHex(x, y))
            return false;
        m_game.m_aiDeceptionHexes.Append(CHexPair(x, y));
        return true;
    }

    bool ReadPontoonCountdown()
    {
        int x = 0, y = 0, side = 0, turns = 0;
        if (!ReadHex(x, y) || !(m_in >> side >> turns))
            return false;
        // Any side but 0 is side 1.
        m_game.m_pontoonCountdown[side == 0 ? 0 : 1].At(x, y) = turns;
        return true;
    }

    // Its groups join the schedule when the decision is taken, so they are
    // held to the schedule's rule: the arrival hex lies on the map.
    bool ReadStrategyDecision()
    {
        CStrategyDecision decision;
        if (!decision.Read(m_in, m_game.m_ob))
            return false;
        // All groups of all options are checked before the decision is appended, so a single bad
        // hex keeps the whole decision out.
        for (const CStrategyOption& option : decision.m_options)
            for (const CScheduledReinforcement& group : option.m_groups)
                if (!IsOnMap(group.m_group.m_x, group.m_group.m_y))
                    return false;
        m_game.m_strategyDecisions.Append(decision);
        return true;
    }

    CGameCore& m_game;
    std::istream& m_in;
    int m_version;
};

} // namespace

bool WriteBattleBody(const CGameCore& game, std::ostream& out)
{
    CBodyWriter(game, out).Write();
    // A stream that has failed stays failed, so this one test covers all the writes before it.
    return static_cast<bool>(out);
}

bool ReadBattleBody(CGameCore& game, std::istream& in, int version)
{
    // On false the game is only partly filled and should not be played on.
    return CBodyReader(game, in, version).Read();
}
