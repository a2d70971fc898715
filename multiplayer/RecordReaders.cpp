/*
 * Carries out one action record on a game. ReadActionRecord picks a reader by the record's first
 * letter and hands it the rest as a stream, bundled with the game, the context and the outcome.
 * The reader parses the fields, changes the game where the record calls for it and notes in the
 * outcome what happened and where. Several records name their target by its place in a list or
 * depend on whose turn it is, so records must be applied in the order they were made. After a
 * false return the outcome may be partly filled.
 */
#include "RecordReaders.h"

#include "CGame.h"
#include "CHexState.h"
#include "CObOrganization.h"
#include "PbemFile.h"
#include "RecordFields.h"
#include "RecordText.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

// One record being read: its payload as a stream, and where it goes.
struct CReading {
    CGame& game;
    // A string stream and not a plain one, because the report and full-state readers fetch the
    // whole payload with str(), however much has been extracted.
    std::istringstream& in;
    const CRecordContext& context;
    CRecordOutcome& outcome;
};

bool ReadHex(CReading& r, CHexPair& hex)
{
    int x = 0;
    int y = 0;
    // Readers index the map's arrays with this hex, so it is checked before it is stored; on
    // refusal the old hex stays.
    if (!(r.in >> x >> y) || !r.game.m_map.IsOnMap(x, y))
        return false;
    hex = CHexPair(x, y);
    return true;
}

// A record naming a hex, on the map.
bool ReadHexOnly(CReading& r)
{
    return ReadHex(r, r.outcome.hex);
}

// The entry of a list index, refusing a negative index; past the end the
// entry is null and the answer true.
template <typename T>
bool ReadListEntry(CReading& r, const CLinkedList<T>& list, typename CLinkedList<T>::Node*& entry)
{
    int index = 0;
    if (!ReadCount(r.in, index))
        return false;
    // In a list of three, 1 gives the first entry, 3 and 0 both the last, and 4 gives null. Each
    // caller decides what null means: removals, withdrawals and arrivals then do nothing, while
    // supply changes, strategy decisions and placed reinforcements refuse.
    entry = FindListEntry(list, index);
    return true;
}

// "g" and "h".
bool ReadHexStateRecord(CReading& r, bool withSpotting)
{
    CHexPair& hex = r.outcome.hex;
    if (!ReadHex(r, hex))
        return false;
    // Asked before the new state overwrites the flags. Only rubble that appears with this record
    // calls for a full redraw, not rubble that was there already.
    const bool hadRubble = r.game.TestHexFlags(hex.GetX(), hex.GetY(), HEX_RUBBLE);
    if (!r.game.ReadHexState(r.in, hex.GetX(), hex.GetY(), withSpotting))
        return false;
    r.outcome.redrawAll = !hadRubble && r.game.TestHexFlags(hex.GetX(), hex.GetY(), HEX_RUBBLE);
    r.outcome.changed = true;
    return true;
}

bool ReadCommandHexState(CReading& r)
{
    // This refers to the outcome's own hex, so it shows the new value once ReadHex has filled it.
    const CHexPair& hex = r.outcome.hex;
    if (!ReadHex(r, r.outcome.hex) || !r.game.ReadHexState(r.in, hex.GetX(), hex.GetY(), false))
        return false;
    // The spotting is brought up to date before the visibility is asked for, since IsActionVisible
    // decides by the spot levels.
    r.game.UpdateHexSpotting(hex.GetX(), hex.GetY());
    r.outcome.hexVisible = IsActionVisible(r.game, hex.GetX(), hex.GetY());
    r.outcome.changed = true;
    return true;
}

// "x": both hexes and both states are read before either is applied.
bool ReadMove(CReading& r)
{
    CHexPair& from = r.outcome.from;
    CHexPair& to = r.outcome.hex;
    // Both states are parsed into these copies, so a record that breaks off in its second half
    // leaves the origin hex untouched.
    CHexState origin;
    CHexState destination;
    if (!ReadHex(r, from) || !r.game.ParseHexState(r.in, origin) || !ReadHex(r, to) ||
        !r.game.ParseHexState(r.in, destination))
        return false;
    r.game.ApplyHexState(origin, from.GetX(), from.GetY(), false);
    r.game.ApplyHexState(destination, to.GetX(), to.GetY(), false);
    // Both visibility answers come after this update, so they reflect the position after the move.
    r.game.UpdateHexSpotting(to.GetX(), to.GetY());
    r.outcome.hexVisible = IsActionVisible(r.game, to.GetX(), to.GetY());
    r.outcome.fromVisible = IsActionVisible(r.game, from.GetX(), from.GetY());
    r.outcome.objectiveAtHex = r.game.m_objectives.At(to.GetX(), to.GetY()).m_value > 0;
    r.outcome.changed = true;
    return true;
}

// "f": the firing unit is read into a scratch unit; nothing of the game
// changes.
bool ReadFire(CReading& r)
{
    CRecordOutcome& outcome = r.outcome;
    int marker = 0;
    if (!ReadNamedUnit(r.in, r.game.m_ob, outcome.unit) || !ReadHex(r, outcome.from) || !(r.in >> marker))
        return false;
    // A side's place in the hex, or none.
    const bool place = marker == CHexDirection::NONE || (marker > 0 && marker < 64 && (marker & (marker - 1)) == 0);
    // The marker must be none or a single bit from 1 to 32. Clearing its lowest bit has to leave
    // nothing: 4 & 3 is 0 and passes, 6 & 5 is 4 and refuses.
    if (!place || !ReadHex(r, outcome.hex))
        return false;
    outcome.marker = CHexDirection(marker);
    // The animation field is optional. Blanks are skipped first so that a trailing one is not
    // taken for a field; at the end of the record the outcome keeps the value it came with.
    r.in >> std::ws;
    if (!r.in.eof() && (!(r.in >> outcome.animation) || (outcome.animation != 0 && outcome.animation != 1)))
        return false;
    outcome.hexVisible = IsActionVisible(r.game, outcome.hex.GetX(), outcome.hex.GetY());
    outcome.changed = true;
    return true;
}

bool ReadAssault(CReading& r)
{
    const CHexPair& hex = r.outcome.hex;
    if (!ReadHexOnly(r))
        return false;
    // Asked before the hex is marked as spotted for the other side, since that same side's spot
    // levels decide the answer and the mark could turn it.
    r.outcome.hexVisible = IsActionVisible(r.game, hex.GetX(), hex.GetY());
    r.game.MarkHexSpotted(hex.GetX(), hex.GetY(), 1 - r.game.m_turnRecord.m_side);
    r.outcome.changed = true;
    return true;
}

bool ReadMineAttack(CReading& r)
{
    if (!ReadHexOnly(r))
        return false;
    // Only the outcome is filled; the game stays as it was.
    r.outcome.hexVisible = IsActionVisible(r.game, r.outcome.hex.GetX(), r.outcome.hex.GetY());
    return true;
}

bool ReadRailDamage(CReading& r)
{
    if (!ReadHexOnly(r))
        return false;
    r.game.SetHexFlags(r.outcome.hex.GetX(), r.outcome.hex.GetY(), HEX_RAIL_OUT);
    r.outcome.redrawAll = true;
    return true;
}

bool ReadObjectiveValue(CReading& r)
{
    int value = 0;
    if (!ReadHexOnly(r) || !(r.in >> value))
        return false;
    r.game.m_objectives.At(r.outcome.hex.GetX(), r.outcome.hex.GetY()).m_value = value;
    r.outcome.changed = true;
    return true;
}

// The text of air unit n, which must name that same unit.
bool ReadAirUnit(CReading& r, int index)
{
    CStackList::Node* entry = FindListEntry(r.game.m_airUnits, index);
    CPlacedUnit& unit = r.outcome.unit;
    // The index alone is not trusted: the record must name the very unit that stands at that
    // place, or another unit's entry would be overwritten. A negative index or one past the end
    // gives no entry and refuses as well.
    if (!entry || !ReadNamedUnit(r.in, r.game.m_ob, unit) || unit.m_unit != entry->value.m_unit)
        return false;
    entry->value = unit;
    return true;
}

// "B": a hex off the map says that the air unit was intercepted.
bool ReadAirUnitPlaced(CReading& r)
{
    int x = 0;
    int y = 0;
    int index = 0;
    // ReadHex would refuse the hex off the map that this record may carry, so the numbers are read
    // directly. Whoever uses the outcome's hex must test it before indexing the map.
    if (!(r.in >> x >> y >> index))
        return false;
    r.outcome.hex = CHexPair(x, y);
    return ReadAirUnit(r, index);
}

bool ReadAirUnitState(CReading& r)
{
    int index = 0;
    return static_cast<bool>(r.in >> index) && ReadAirUnit(r, index);
}

bool ReadWeather(CReading& r)
{
    CGame& game = r.game;
    int ground = 0;
    int visibility = 0;
    int trend = 0;
    // All three values are checked against the game's own limits before the first is stored, so a
    // refused record leaves the weather as it was.
    if (!(r.in >> ground >> visibility >> trend) || ground < game.m_lowestGroundCondition ||
        ground > game.m_highestGroundCondition || visibility < game.m_visibilityMin ||
        visibility > game.m_visibilityMax || trend < -1 || trend > 1)
        return false;
    game.m_groundCondition = ground;
    game.m_visibility = visibility;
    game.m_visibilityTrend = trend;
    return true;
}

bool ReadTallies(CReading& r)
{
    r.outcome.changed = r.game.ReadTalliesAndAmmunition(r.in);
    return r.outcome.changed;
}

bool ReadEliminatedUnit(CReading& r)
{
    CPlacedUnit unit;
    if (!ReadNamedUnit(r.in, r.game.m_ob, unit))
        return false;
    r.game.m_eliminatedUnits.Append(unit);
    r.outcome.changed = true;
    return true;
}

// "F", "w": an entry leaves its list; an index past the end changes nothing.
template <typename T>
bool ReadRemovedEntry(CReading& r, CLinkedList<T>& list)
{
    typename CLinkedList<T>::Node* entry = nullptr;
    if (!ReadListEntry(r, list, entry))
        return false;
    if (entry)
        list.Remove(entry);
    r.outcome.changed = true;
    return true;
}

bool ReadWithdrawalDue(CReading& r)
{
    CWithdrawalEventList::Node* entry = nullptr;
    if (!ReadListEntry(r, r.game.m_withdrawalEvents, entry))
        return false;
    // The entry stays in the list, so the indexes of later records do not shift.
    if (entry)
        entry->value.m_chance = 100;
    r.outcome.changed = true;
    return true;
}

bool ReadArrival(CReading& r)
{
    CScheduledReinforcementList::Node* entry = nullptr;
    if (!ReadListEntry(r, r.game.m_scheduledReinforcements, entry))
        return false;
    if (entry)
        r.game.ArriveReinforcementGroup(entry);
    r.outcome.changed = true;
    return true;
}

bool ReadSupplyChange(CReading& r)
{
    CSupplyVariationList::Node* entry = nullptr;
    // Unlike withdrawals and arrivals, an index past the end refuses the record here.
    if (!ReadListEntry(r, r.game.m_supplyVariations, entry) || !entry)
        return false;
    r.game.ApplySupplyChange(entry);
    r.outcome.changed = true;
    return true;
}

bool ReadStrategyDecisionTaken(CReading& r)
{
    CStrategyDecisionList::Node* entry = nullptr;
    if (!ReadListEntry(r, r.game.m_strategyDecisions, entry) || !entry)
        return false;
    r.game.m_strategyDecisions.Remove(entry);
    r.outcome.changed = true;
    return true;
}

bool ReadReinforcementPlaced(CReading& r)
{
    // The list is that of the side whose turn the game shows, so the turn record must already be
    // right when this is applied.
    CReinforcementGroupList& groups = r.game.GetAvailableReinforcements(r.game.m_turnRecord.m_side);
    CReinforcementGroupList::Node* entry = nullptr;
    if (!ReadListEntry(r, groups, entry) || !entry)
        return false;
    // The group is taken over before its entry leaves the list.
    r.outcome.group = entry->value;
    groups.Remove(entry);
    r.outcome.changed = true;
    return true;
}

// An organisation of the order of battle, or null for an id that names
// none (such a record is skipped).
bool ReadOrganization(CReading& r, const CObNode*& organization)
{
    int id = 0;
    if (!(r.in >> id))
        return false;
    organization = r.game.m_ob.FindById(id);
    // An id that names a unit counts as naming no organisation.
    if (organization && organization->IsUnit())
        organization = nullptr;
    return true;
}

bool ReadAIOrder(CReading& r)
{
    const CObNode* organization = nullptr;
    int x = 0;
    int y = 0;
    int replace = 0;
    // The remaining fields are read and checked even when the organisation is unknown, so a
    // malformed record still refuses and only a well-formed one is skipped.
    if (!ReadOrganization(r, organization) || !(r.in >> x >> y >> replace) || (replace != 0 && replace != 1))
        return false;
    // The pair -1, -1 is the one place off the map that is accepted; -1, 5 refuses.
    if (!r.game.m_map.IsOnMap(x, y) && !(x == -1 && y == -1))
        return false;
    if (organization)
        r.game.CreateAIOrder(organization, x, y, replace == 1);
    return true;
}

bool ReadAIOrderDeleted(CReading& r)
{
    const CObNode* organization = nullptr;
    if (!ReadOrganization(r, organization))
        return false;
    if (organization)
        r.game.DeleteAIOrder(organization);
    return true;
}

// Applies the attachments in order; false, having taken back those it
// applied, when one cannot be carried out.
bool ApplyAll(CGame& game, const std::vector<CCorpsAttachment>& attachments)
{
    for (std::size_t i = 0; i < attachments.size(); ++i) {
        if (game.ApplyCorpsAttachment(attachments[i]))
            continue;
        // Steps back from the one that failed: a failure at index 2 takes back 1, then 0. The
        // counter wraps at the end, so the function must return here and not go on with the outer
        // loop.
        while (i-- > 0)
            game.RevertCorpsAttachment(attachments[i]);
        return false;
    }
    return true;
}

// Takes the attachments back, last first; false, having put back those it
// took, when one cannot be taken back.
bool RevertAll(CGame& game, const std::vector<CCorpsAttachment>& attachments)
{
    for (std::size_t i = attachments.size(); i-- > 0;) {
        if (game.RevertCorpsAttachment(attachments[i]))
            continue;
        // Puts back those after the failed one in their first order: with four attachments and a
        // failure at index 1, it applies 2 and then 3.
        for (++i; i < attachments.size(); ++i)
            game.ApplyCorpsAttachment(attachments[i]);
        return false;
    }
    return true;
}

// "K": the side's attachments are replaced by those of the record, or, when
// any of them cannot be read or carried out, the side keeps its own.
bool ReadCorpsAttachments(CReading& r)
{
    CGame& game = r.game;
    int side = 0;
    int count = 0;
    if (!(r.in >> side) || !IsSide(side) || !ReadCount(r.in, count))
        return false;
    std::vector<CCorpsAttachment> attachments;
    for (int i = 0; i < count; ++i) {
        // Only attachments of the side to a corps, as a battle file keeps.
        CCorpsAttachment attachment;
        // Everything is read and checked before the game is touched, so a bad entry late in the
        // record costs nothing.
        if (!attachment.Read(r.in, game.m_ob) || GetAttachmentSide(attachment) != side ||
            !game.IsCorps(attachment.m_newParent))
            return false;
        attachments.push_back(attachment);
    }
    std::vector<CCorpsAttachment> old;
    for (const CCorpsAttachment& attachment : game.m_corpsAttachments)
        if (GetAttachmentSide(attachment) == side)
            old.push_back(attachment);
    // On failure RevertAll has already restored the side, so there is nothing to undo here.
    if (!RevertAll(game, old))
        return false;
    if (!ApplyAll(game, attachments)) {
        // ApplyAll has taken back its own part by now, so the side stands without attachments and
        // the old ones can go on again in their first order.
        ApplyAll(game, old);
        return false;
    }
    // The list is rewritten only once the new attachments are in force. The other side's entries
    // keep their order, and the new ones follow at the end.
    for (auto node = game.m_corpsAttachments.GetHead(); node;) {
        // The next node is fetched first, as this one may be gone after Remove.
        auto next = node->next;
        if (GetAttachmentSide(node->value) == side)
            game.m_corpsAttachments.Remove(node);
        node = next;
    }
    for (const CCorpsAttachment& attachment : attachments)
        game.m_corpsAttachments.Append(attachment);
    r.outcome.redrawAll = true;
    r.outcome.changed = true;
    return true;
}

// "m": the report runs to the end.
bool ReadReport(CReading& r)
{
    // str() gives the payload as written, with the blanks and line ends that extraction would
    // lose.
    r.outcome.text = r.in.str().c_str();
    return true;
}

// "n": side, a blank and the report.
bool ReadSideReport(CReading& r)
{
    const std::string payload = r.in.str();
    // The size is tested before the two characters are looked at. "0 " alone is valid and gives an
    // empty report.
    if (payload.size() < 2 || (payload[0] != '0' && payload[0] != '1') || payload[1] != ' ')
        return false;
    r.outcome.side = payload[0] - '0';
    r.outcome.text = payload.c_str() + 2;
    return true;
}

// "s": the whole battle, read first into a scratch game state so that only
// a text that reads whole replaces the battle.
bool ReadFullState(CReading& r)
{
    CGame& game = r.game;
    const CRecordContext& context = r.context;
    int side = 0;
    if (!(r.in >> side) || !IsSide(side))
        return false;
    SkipRestOfLine(r.in);
    const std::streamoff start = r.in.tellg();
    // A failed stream answers -1, which as an unsigned start would lie far past the end and make
    // substr throw.
    if (start < 0)
        return false;
    const std::string battle = r.in.str().substr(static_cast<std::size_t>(start));
    if (!IsReadableBattle(battle))
        return false;
    std::istringstream text(battle);
    if (!game.ReadBattle(text, !context.replaying))
        return false;
    // The side in the record is the sender's: with side 0 sent and a receiver on the other side,
    // local is 1.
    const int local = context.onSendersSide ? side : 1 - side;
    // Taken before the calls below change the settings of the sides.
    const bool localHidden = game.IsSideHiddenAi(local);
    if (context.replaying) {
        game.SetSideManual(0);
        game.SetSideManual(1);
    }
    if (!context.onSendersSide) {
        // The receiver's own side is no longer hidden, and the other side takes over the setting
        // that the receiver's side had in the text.
        game.SetAIFogOfWar(local, false);
        game.SetAIFogOfWar(1 - local, localHidden);
    }
    r.outcome.side = local;
    r.outcome.changed = true;
    return true;
}

bool ReadEndOfPhase(CReading&)
{
    return true;
}

using CReader = bool (*)(CReading&);

CReader FindReader(char letter)
{
    // Case matters: "M" is a withdrawal and "m" a report. A letter without a case here, and the
    // terminator of an empty record, give null.
    switch (letter) {
    case 'B': return ReadAirUnitPlaced;
    case 'C': return ReadRailDamage;
    case 'D': return ReadWeather;
    case 'E': return ReadHexOnly;
    // A lambda without a capture converts to the plain function pointer, which lets one template
    // serve several lists; with a capture it would not compile.
    case 'F': return [](CReading& r) { return ReadRemovedEntry(r, r.game.m_eliminatedUnits); };
    case 'G': return ReadEliminatedUnit;
    case 'H': return ReadAIOrder;
    case 'I': return ReadAIOrderDeleted;
    case 'J': return ReadAirUnitState;
    case 'K': return ReadCorpsAttachments;
    case 'L': return ReadSupplyChange;
    case 'M': return ReadWithdrawalDue;
    case 'N': return ReadStrategyDecisionTaken;
    case 'a': return ReadAssault;
    case 'b': return ReadObjectiveValue;
    case 'f': return ReadFire;
    case 'g': return [](CReading& r) { return ReadHexStateRecord(r, false); };
    case 'h': return [](CReading& r) { return ReadHexStateRecord(r, true); };
    case 'i': return ReadArrival;
    case 'l': return ReadMineAttack;
    case 'm': return ReadReport;
    case 'n': return ReadSideReport;
    case 'o': return ReadCommandHexState;
    case 'p': return ReadEndOfPhase;
    case 'r': return ReadReinforcementPlaced;
    case 's': return ReadFullState;
    case 'v': return ReadTallies;
    case 'w': return [](CReading& r) { return ReadRemovedEntry(r, r.game.m_releaseEvents); };
    case 'x': return ReadMove;
    default: return nullptr;
    }
}

} // namespace

bool ReadActionRecord(CGame& game, const char* record, const CRecordContext& context, CRecordOutcome& outcome)
{
    // An empty record finds no reader and is refused here, before record + 1 would point past its
    // terminator.
    const CReader reader = FindReader(record[0]);
    if (!reader)
        return false;
    std::istringstream in(record + 1);
    // The outcome is not reset here: fields the reader does not set keep what the caller passed
    // in.
    CReading reading{game, in, context, outcome};
    return reader(reading);
}

bool IsActionVisible(const CGame& game, int x, int y)
{
    const int side = game.m_turnRecord.m_side;
    // When the side to move is not a hidden A/I, everything counts as visible, even a hex off the
    // map.
    if (!game.IsSideHiddenAi(side))
        return true;
    // The other side's spot levels decide: while a hidden side 0 moves, side 1 must have spotted
    // the hex. The map test comes first because At needs a hex on the map.
    return game.m_map.IsOnMap(x, y) && game.m_spotLevels[1 - side].At(x, y) != SPOT_UNSEEN;
}
