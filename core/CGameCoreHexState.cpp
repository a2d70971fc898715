// The texts that the play modes send for single hexes and for the loss
// tallies; they are parsed by the version of the battle that was loaded.

#include "CGameCore.h"

#include "CHexState.h"

#include "LossTallyText.h"
#include "RecordText.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace {

// Version from which each field of a hex state text is present.
constexpr int ANTI_TANK_DITCH_VERSION = 4;
constexpr int FIRE_COUNT_VERSION = 7;
constexpr int DECEPTION_VERSION = 8;
constexpr int PONTOON_VERSION = 9;
constexpr int AIR_STRIKE_VERSION = 11;
constexpr int AMMUNITION_VERSION = 12;

// Writes the count first and then one blank before each unit, so ReadUnits knows how many to
// expect; an empty list is just "0". No blank follows the last unit, so the caller has to write
// the separator before its next field.
void WriteUnits(std::ostream& out, const CStackList& units)
{
    out << units.GetCount();
    for (const CPlacedUnit& unit : units) {
        out << ' ';
        unit.Write(out);
    }
}

// Units are appended as they are read, so after a failure the list holds those that came before
// the bad one. Callers must throw the list away on false, as ReadHexState does with its local
// state.
bool ReadUnits(std::istream& in, const COrderOfBattle& ob, CStackList& units)
{
    int count = 0;
    if (!ReadCount(in, count))
        return false;
    for (int i = 0; i < count; ++i) {
        CPlacedUnit unit;
        if (!ReadNamedUnit(in, ob, unit))
            return false;
        units.Append(unit);
    }
    return true;
}

// Accepts -1 besides the nationality indexes from 0 to NATIONALITY_COUNT - 1.
bool IsOwner(int nationality)
{
    return nationality >= -1 && nationality < NATIONALITY_COUNT;
}

} // namespace

// The order of the fields is the format: ParseHexState extracts them in this same order, so a
// change here needs the same change there. An off-map hex returns false before anything is
// written.
bool CGameCore::WriteHexState(std::ostream& out, int x, int y) const
{
    if (!m_map.IsOnMap(x, y))
        return false;
    WriteUnits(out, m_stacks.At(x, y));
    out << ' ' << m_spotLevels[0].At(x, y) << ' ' << m_spotLevels[1].At(x, y) << ' '
        << m_objectives.At(x, y).m_owner << ' ' << m_turnCounters.At(x, y) << ' '
        << m_damagedHexsides.At(x, y) << ' ' << m_hexFlags.At(x, y) << ' '
        << m_antiTankDitches.At(x, y) << ' ' << m_fireCounts.At(x, y) << ' ';
    WriteUnits(out, m_deceptionUnits.At(x, y));
    out << ' ' << m_pontoonCountdown[0].At(x, y) << ' ' << m_pontoonCountdown[1].At(x, y) << ' '
        << m_airStrikes.At(x, y);
    return static_cast<bool>(out);
}

// Parsing goes into a local state and only a complete, checked text is applied, so a bad text
// leaves the hex as it was. The map test comes first, so an off-map hex takes nothing from the
// stream.
bool CGameCore::ReadHexState(std::istream& in, int x, int y, bool withSpotting)
{
    CHexState state;
    if (!m_map.IsOnMap(x, y) || !ParseHexState(in, state))
        return false;
    ApplyHexState(state, x, y, withSpotting);
    return true;
}

// Reads just the fields that m_version has; the others keep the initial values of state. Version
// 8, for example, reads the ditches, the fire count and the deception units, but neither pontoon
// countdowns nor air strikes.
bool CGameCore::ParseHexState(std::istream& in, CHexState& state) const
{
    if (!ReadUnits(in, m_ob, state.units)
        || !(in >> state.spotLevels[0] >> state.spotLevels[1] >> state.objectiveOwner
             >> state.turnCounter >> state.damaged >> state.flags)
        || !IsSpotLevel(state.spotLevels[0]) || !IsSpotLevel(state.spotLevels[1])
        || !IsOwner(state.objectiveOwner) || !IsHexsideSet(state.damaged))
        return false;
    if (m_version >= ANTI_TANK_DITCH_VERSION
        && (!(in >> state.antiTankDitch) || !IsHexsideSet(state.antiTankDitch)))
        return false;
    if (m_version >= FIRE_COUNT_VERSION && !(in >> state.fireCount))
        return false;
    if (m_version >= DECEPTION_VERSION && !ReadUnits(in, m_ob, state.deceptionUnits))
        return false;
    if (m_version >= PONTOON_VERSION && !(in >> state.pontoonCountdown[0] >> state.pontoonCountdown[1]))
        return false;
    // Before AIR_STRIKE_VERSION the text ends here and counts as read; from then on the last
    // extraction decides.
    return m_version < AIR_STRIKE_VERSION || static_cast<bool>(in >> state.airStrikes);
}

// Takes over the unit lists by move, so state is spent afterwards. The version tests repeat those
// of ParseHexState: without them, the initial values of unread fields would overwrite what the hex
// holds.
void CGameCore::ApplyHexState(CHexState& state, int x, int y, bool withSpotting)
{
    GetStackAt(x, y) = std::move(state.units);
    // The spot levels are parsed in either case to keep the stream in step; this only decides
    // whether they are stored.
    if (withSpotting) {
        m_spotLevels[0].At(x, y) = state.spotLevels[0];
        m_spotLevels[1].At(x, y) = state.spotLevels[1];
    }
    m_objectives.At(x, y).m_owner = state.objectiveOwner;
    m_turnCounters.At(x, y) = state.turnCounter;
    m_damagedHexsides.At(x, y) = state.damaged;
    ReachHexFlags(x, y) = state.flags;
    if (m_version >= ANTI_TANK_DITCH_VERSION)
        m_antiTankDitches.At(x, y) = state.antiTankDitch;
    if (m_version >= FIRE_COUNT_VERSION)
        m_fireCounts.At(x, y) = state.fireCount;
    if (m_version >= DECEPTION_VERSION)
        m_deceptionUnits.At(x, y) = std::move(state.deceptionUnits);
    if (m_version >= PONTOON_VERSION) {
        m_pontoonCountdown[0].At(x, y) = state.pontoonCountdown[0];
        m_pontoonCountdown[1].At(x, y) = state.pontoonCountdown[1];
    }
    if (m_version >= AIR_STRIKE_VERSION)
        m_airStrikes.At(x, y) = state.airStrikes;
}

bool CGameCore::WriteTalliesAndAmmunition(std::ostream& out) const
{
    WriteLossTallyLines(out, m_losses, m_lossPoints);
    // The order of the three pairs must match the targets array in ReadTalliesAndAmmunition.
    for (const int* pair : {m_guidedMissileAmmo, m_chemicalAmmo, m_artilleryMineAmmo})
        out << ' ' << pair[0] << ' ' << pair[1];
    return static_cast<bool>(out);
}

bool CGameCore::ReadTalliesAndAmmunition(std::istream& in)
{
    CLossTable losses = {};
    CLossTable points = {};
    int ammunition[3][2] = {};
    if (!ReadLossTallyLines(in, m_version, losses, points))
        return false;
    if (m_version >= AMMUNITION_VERSION) {
        for (int* pair : ammunition)
            if (!(in >> pair[0] >> pair[1]))
                return false;
    }
    // Nothing changes unless the whole text read.
    std::copy(&losses[0][0], &losses[0][0] + 2 * TARGET_CLASS_COUNT, &m_losses[0][0]);
    // The two rows of each table are copied as one flat run of 2 * TARGET_CLASS_COUNT values.
    std::copy(&points[0][0], &points[0][0] + 2 * TARGET_CLASS_COUNT, &m_lossPoints[0][0]);
    if (m_version >= AMMUNITION_VERSION) {
        int* targets[3] = {m_guidedMissileAmmo, m_chemicalAmmo, m_artilleryMineAmmo};
        for (int kind = 0; kind < 3; ++kind) {
            targets[kind][0] = ammunition[kind][0];
            targets[kind][1] = ammunition[kind][1];
        }
    }
    return true;
}
