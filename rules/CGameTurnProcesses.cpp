// The start-of-turn processes of the side to move and the air units' update
// at the start of its Movement Phase.

#include "CGameTurn.h"

#include "CHexMap.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "CRandom.h"
#include "CommandReportText.h"
#include "HexGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The bits of a unit at work: it recovers nothing.
constexpr unsigned int WORK_BITS = TOOK_FIRE | ACTED | DIGGING_IN | BUILDING_BRIDGE | LAYING_MINES | CLEARING;
// One flag per level of a mine field. Code that changes a level has to clear the old flag and set
// the new one.
constexpr unsigned int MINE_LEVELS = HEX_MINES_1 | HEX_MINES_2 | HEX_MINES_3;

bool IsFit(const CPlacedUnit& unit)
{
    return !unit.HasStatus(BROKEN | DISRUPTED);
}

// The factors by quality F, E, D, B, A; C and X count 1.
double QualityFactor(const CPlacedUnit& unit, const double (&byQuality)[5])
{
    switch (unit.m_unit->m_quality) {
    case QUALITY_F: return byQuality[0];
    case QUALITY_E: return byQuality[1];
    case QUALITY_D: return byQuality[2];
    case QUALITY_B: return byQuality[3];
    case QUALITY_A: return byQuality[4];
    default: return 1.0;
    }
}

constexpr double BRIDGE_FACTORS[5] = {0.25, 0.5, 0.75, 1.1, 1.2};
constexpr double RECOVERY_FACTORS[5] = {0.25, 0.5, 0.75, 1.5, 2.0};

// The share a unit below full strength works at.
double StrengthShare(const CPlacedUnit& unit)
{
    const int full = unit.GetFullStrength();
    return full > 0 && unit.m_strength < full ? static_cast<double>(unit.m_strength) / full : 1.0;
}

// floor(Random x (R + 1) x 2): the fatigue a turn's rest takes off (or
// night work adds).
int RollFatigueRest(int recovery)
{
    // With recovery 4 and a draw of 0.5 this is floor(0.5 x 5 x 2) = 5. The + 1 leaves a chance of
    // rest even at recovery 0.
    return static_cast<int>(std::floor(Random() * (recovery + 1) * 2));
}

CStr UnitLine(const CGameParameters& game, const CPlacedUnit& unit, int x, int y)
{
    // The GetText() results point into temporaries that live until this full expression ends; do
    // not store them in local pointers first.
    return FormatItemLine(CleanReportName(game.GetPlacedUnitName(unit).GetText()).GetText(),
                          CHexMap::FormatHexLocation(x, y).GetText());
}

CStr AnchoredLine(const char* text, int x, int y)
{
    return CStr(text) + CHexMap::FormatHexLocation(x, y) + "\n";
}

} // namespace

// The order matters. Bridge work that is completed here drops its work bit before recovery, so
// that unit may already rest this turn, while diggers and mine layers still carry theirs when
// recovery looks at them and get no rest. Recovery also clears TOOK_FIRE and ACTED, and it is left
// out on turn 1.
CStr& CGameTurn::RunStartOfTurnProcesses(CStr& result, CHexList& changed, CIntList& restored, CIntList& airUnits)
{
    result += ProcessBridgeBuilding(changed);
    TraceSupply(result, changed);
    if (m_turnRecord.m_turn >= 2) {
        RunEndTurnChecks(result, changed);
        result += RecoverFatigueAndLosses(changed);
    }
    result += RecoverAirLosses(airUnits);
    result += ProcessDiggingIn(changed);
    result += ProcessMineClearing(changed);
    result += ProcessMineLaying(changed);
    result += RestoreHqUnits(restored, changed);
    result += RegainTransportation(changed);
    result += ProcessDeception(changed);
    return result;
}

// Returns a copied list of coordinates, so callers may change flags and stacks while they loop
// over it. Its order, column by column, fixes the order of the report lines and of the random
// draws.
std::vector<CHexPair> CGameTurn::ListHexesOfSideToMove() const
{
    std::vector<CHexPair> hexes;
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            if (GetHexSide(x, y) == m_turnRecord.m_side)
                hexes.emplace_back(x, y);
        }
    }
    return hexes;
}

// Never returns more than the missing strength. With 9 missing, a recovery value of 50, factor 1
// and a draw of 0.5, the result is 0.5 x 10 x 50 x 2 / 100 = 5. The cast drops the fraction, so
// small shares give 0 and callers must expect that.
int CGameTurn::RollRecovery(const CPlacedUnit& unit, int side) const
{
    const int missing = unit.GetFullStrength() - unit.m_strength;
    const double share = Random() * (missing + 1) * m_parameters.m_unitRecovery[side]
        * QualityFactor(unit, RECOVERY_FACTORS) * 2 / 100;
    return std::min(missing, static_cast<int>(share));
}

// A fit builder first works off the countdown of the water hex it faces. Where none is running it
// rolls for completion, and success either toggles the wiring of an intact bridge or toggles the
// unit's MAINTAINING_BRIDGE status.
CStr CGameTurn::ProcessBridgeBuilding(CHexList& changed)
{
    const int side = m_turnRecord.m_side;
    CStr text;
    for (const CHexPair& hex : ListHexesOfSideToMove()) {
        const int x = hex.GetX();
        const int y = hex.GetY();
        for (CPlacedUnit& unit : GetStackAt(x, y)) {
            if (!unit.HasStatus(BUILDING_BRIDGE) || !IsFit(unit))
                continue;
            int nx = -1;
            int ny = -1;
            const bool across = m_map.GetNeighbour(unit.m_facing, x, y, nx, ny);
            // Each builder facing the hex takes one off, without a roll: two of them bring a
            // countdown of 3 down to 1 in one turn. After this the unit is finished for the turn,
            // so it cannot complete anything as well.
            if (across && GetTerrain(nx, ny) == KIND_WATER && GetBridgeCountdown(nx, ny, side) > 0) {
                SetBridgeCountdown(nx, ny, side, GetBridgeCountdown(nx, ny, side) - 1);
                continue;
            }
            // A bridge value of 80, a unit at 75 percent strength and quality D give 0.8 x 0.75 x
            // 0.75 = 0.45.
            const double chance = m_parameters.m_bridgeValue[side] / 100.0 * StrengthShare(unit)
                * QualityFactor(unit, BRIDGE_FACTORS);
            if (!(Random() < chance))
                continue;
            unit.ClearStatus(BUILDING_BRIDGE);
            // At the map edge across is false and nx, ny name no hex, so the test of across has to
            // come before they are used. The wiring flag is kept on the builder's own hex, not on
            // the one it faces.
            if (across && HasIntactBridge(x, y, nx, ny)) {
                if (TestHexFlags(x, y, HEX_BRIDGE_WIRED))
                    ClearHexFlags(x, y, HEX_BRIDGE_WIRED);
                else
                    SetHexFlags(x, y, HEX_BRIDGE_WIRED);
            } else if (unit.HasStatus(MAINTAINING_BRIDGE)) {
                unit.ClearStatus(MAINTAINING_BRIDGE);
            } else {
                unit.SetStatus(MAINTAINING_BRIDGE);
            }
            changed.Append(hex);
            if (across)
                changed.Append(CHexPair(nx, ny));
            text += AnchoredLine("Bridge operations completed", x, y);
        }
    }
    return text;
}

// Handles fatigue, losses and the reset of TOOK_FIRE and ACTED in one pass. The summary counts
// units, not points, and the unit lines name those that regained strength. Hexes with chemicals or
// mines are passed over entirely.
CStr CGameTurn::RecoverFatigueAndLosses(CHexList& changed)
{
    const int side = m_turnRecord.m_side;
    int recoveredFatigue = 0;
    int gainedFatigue = 0;
    int recoveredLosses = 0;
    CStr lines;
    for (const CHexPair& hex : ListHexesOfSideToMove()) {
        const int x = hex.GetX();
        const int y = hex.GetY();
        if (TestHexFlags(x, y, HEX_CHEMICALS | MINE_LEVELS))
            continue;
        // Night doubles the base, and the optional rule multiplies it again, by less in an enemy
        // zone of control. A parameter of 2 becomes 4 at night and 12 with the rule outside such a
        // zone.
        int base = m_parameters.m_fatigueRecovery * (IsDaylight() ? 1 : 2);
        if (HasOptionalRule(RULE_HIGHER_FATIGUE_RECOVERY))
            base *= IsInEnemyZoc(x, y, side) ? 2 : 3;
        bool hexChanged = false;
        for (CPlacedUnit& unit : GetStackAt(x, y)) {
            // Read once, before anything is changed, because both the fatigue and the loss
            // branches depend on it.
            const bool atWork = unit.HasStatus(WORK_BITS);
            if (!atWork && unit.m_fatigue > 0) {
                const int before = unit.m_fatigue;
                unit.m_fatigue = std::max(0, unit.m_fatigue - RollFatigueRest(base));
                recoveredFatigue += unit.m_fatigue < before ? 1 : 0;
                hexChanged = hexChanged || unit.m_fatigue < before;
            } else if (atWork && HasOptionalRule(RULE_NIGHT_FATIGUE) && IsMidnightTurn()) {
                const int before = unit.m_fatigue;
                // The gain is judged by comparing the fatigue before and after, so a roll of 0
                // neither counts the unit nor marks the hex.
                AddFatigue(unit, RollFatigueRest(base));
                gainedFatigue += unit.m_fatigue > before ? 1 : 0;
                hexChanged = hexChanged || unit.m_fatigue > before;
            }
            // A broken unit can rest off fatigue above, but it regains no strength; SUP units
            // never do here.
            if (!atWork && !unit.HasStatus(BROKEN) && unit.m_unit->m_type != SUP
                && unit.m_strength < unit.GetFullStrength()) {
                const int regained = RollRecovery(unit, side);
                if (regained > 0) {
                    unit.m_strength += regained;
                    ++recoveredLosses;
                    hexChanged = true;
                    lines += UnitLine(*this, unit, x, y);
                }
            }
            // Must stay behind the tests above: cleared earlier, a unit that took fire or acted
            // would pass as resting.
            unit.ClearStatus(TOOK_FIRE | ACTED);
        }
        if (hexChanged)
            changed.Append(hex);
    }
    CStr text;
    if (recoveredFatigue)
        text += FormatCountLine(recoveredFatigue, " unit recovered fatigue\n", " units recovered fatigue\n");
    if (gainedFatigue)
        text += FormatCountLine(gainedFatigue, " unit gained fatigue\n", " units gained fatigue\n");
    if (recoveredLosses)
        text += FormatCountLine(recoveredLosses, " unit recovered losses\n", " units recovered losses\n");
    return text + lines;
}

// Positions count from 1 over the air units of both sides, so the counter has to advance before a
// unit is skipped.
CStr CGameTurn::RecoverAirLosses(CIntList& airUnits)
{
    const int side = m_turnRecord.m_side;
    int recovered = 0;
    int position = 0;
    for (CPlacedUnit& unit : m_airUnits) {
        ++position;
        if (unit.GetSide() != side || unit.HasStatus(BROKEN) || unit.m_strength >= unit.GetFullStrength())
            continue;
        const int regained = RollRecovery(unit, side);
        if (regained > 0) {
            unit.m_strength += regained;
            ++recovered;
            ListAirUnit(airUnits, position);
        }
    }
    return recovered ? FormatCountLine(recovered, " air unit recovered losses\n", " air units recovered losses\n")
                     : CStr("");
}

// Keeps the list free of repeats, since one air unit can be listed for its turn-start update, for
// being grounded and for regained strength.
void CGameTurn::ListAirUnit(CIntList& airUnits, int position)
{
    for (int listed : airUnits)
        if (listed == position)
            return;
    airUnits.Append(position);
}

// At most one improvement per hex and turn, however many units dig. Success ends the digging of
// the whole stack; failure leaves the status in place for another try next turn.
CStr CGameTurn::ProcessDiggingIn(CHexList& changed)
{
    if (m_groundCondition == CONDITION_FROZEN)
        return "";
    int improved = 0;
    CStr lines;
    for (const CHexPair& hex : ListHexesOfSideToMove()) {
        const int x = hex.GetX();
        const int y = hex.GetY();
        CStackList& stack = GetStackAt(x, y);
        // An unimproved hex is four times as easy, and each fit engineer unit in the stack doubles
        // the chance, digging or not. With a parameter of 10, a plain hex starts at 0.4 and one
        // engineer makes it 0.8; an improved hex would have 0.1 and 0.2.
        double chance = m_parameters.m_diggingIn / 100.0 * (TestHexFlags(x, y, HEX_IMPROVED) ? 1 : 4);
        for (const CPlacedUnit& unit : stack)
            if (unit.m_unit->m_type == ENG && IsFit(unit))
                chance *= 2;
        const CPlacedUnit* digger = nullptr;
        // Each digger gets its own roll until one succeeds, so more diggers mean a better chance.
        // The one that succeeds is named in the report.
        for (const CPlacedUnit& unit : stack) {
            if (unit.HasStatus(DIGGING_IN) && Random() < chance) {
                digger = &unit;
                break;
            }
        }
        if (!digger)
            continue;
        // One step per success: a known fortification loses its known flag first, then an improved
        // position becomes a trench, and a hex without fortifications becomes improved. If none of
        // these applies, the flags stay as they are, yet the work still counts as finished.
        if (TestHexFlags(x, y, HEX_FORTIFICATION_KNOWN)) {
            ClearHexFlags(x, y, HEX_FORTIFICATION_KNOWN);
        } else if (TestHexFlags(x, y, HEX_IMPROVED)) {
            ClearHexFlags(x, y, HEX_IMPROVED);
            SetHexFlags(x, y, HEX_TRENCH);
        } else if (!TestHexFlags(x, y, HEX_FORTIFICATIONS)) {
            SetHexFlags(x, y, HEX_IMPROVED);
        }
        lines += UnitLine(*this, *digger, x, y);
        for (CPlacedUnit& unit : stack)
            unit.ClearStatus(DIGGING_IN);
        ++improved;
        changed.Append(hex);
    }
    return improved ? FormatCountLine(improved, " improved position\n", " improved positions\n") + lines : CStr("");
}

// Takes one step per hex and turn, however many clearers stand there. Mines go before obstacles
// and obstacles before rubble, so a level 3 field needs three turns before the obstacles under it
// are touched.
CStr CGameTurn::ProcessMineClearing(CHexList& changed)
{
    CStr text;
    for (const CHexPair& hex : ListHexesOfSideToMove()) {
        const int x = hex.GetX();
        const int y = hex.GetY();
        const bool rubble = TestHexFlags(x, y, HEX_RUBBLE) && !TestHexFlags(x, y, HEX_RUBBLE_CLEARED);
        if (!(TestHexFlags(x, y, HEX_MINES_OR_OBSTACLES) || rubble) || !HasActiveMineClearer(x, y))
            continue;
        bool done = false;
        // Mines and obstacles go down without a roll. The highest level has to be tested first and
        // the branches must exclude each other, or a field could drop several levels at once.
        if (TestHexFlags(x, y, HEX_MINES_3)) {
            ClearHexFlags(x, y, HEX_MINES_3);
            SetHexFlags(x, y, HEX_MINES_2);
        } else if (TestHexFlags(x, y, HEX_MINES_2)) {
            ClearHexFlags(x, y, HEX_MINES_2);
            SetHexFlags(x, y, HEX_MINES_1);
        } else if (TestHexFlags(x, y, HEX_MINES_1)) {
            ClearHexFlags(x, y, HEX_MINES_1 | HEX_MINES_KNOWN);
        } else if (TestHexFlags(x, y, HEX_OBSTACLES)) {
            ClearHexFlags(x, y, HEX_OBSTACLES | HEX_MINES_KNOWN);
        } else if (Random() < m_parameters.m_diggingIn * 0.005) {
            SetHexFlags(x, y, HEX_RUBBLE_CLEARED);
            done = true;
        } else {
            continue;
        }
        done = done || !TestHexFlags(x, y, HEX_MINES_OR_OBSTACLES | HEX_RUBBLE);
        if (done) {
            for (CPlacedUnit& unit : GetStackAt(x, y))
                unit.ClearStatus(CLEARING);
        }
        changed.Append(hex);
        text += AnchoredLine("Unit clearing mines, obstacles,\n    or rubble", x, y);
    }
    return text;
}

CStr CGameTurn::ProcessMineLaying(CHexList& changed)
{
    if (m_groundCondition == CONDITION_FROZEN)
        return "";
    CStr text;
    for (const CHexPair& hex : ListHexesOfSideToMove()) {
        const int x = hex.GetX();
        const int y = hex.GetY();
        bool laid = false;
        for (const CPlacedUnit& unit : GetStackAt(x, y)) {
            if (!unit.HasStatus(LAYING_MINES))
                continue;
            // Strength counts against a fixed 100, not against the unit's full strength. With a
            // parameter of 40, a unit of strength 50 has a chance of 40 x 0.005 x 0.5 = 0.1, and
            // strength above 100 adds nothing.
            const double strength = unit.m_strength < 100 ? unit.m_strength / 100.0 : 1.0;
            if (Random() < m_parameters.m_diggingIn * 0.005 * strength) {
                laid = true;
                break;
            }
        }
        if (!laid)
            continue;
        // A field of level 2 or 3 keeps its level.
        if (!TestHexFlags(x, y, MINE_LEVELS))
            SetHexFlags(x, y, HEX_MINES_1);
        SetHexFlags(x, y, HEX_MINES_KNOWN);
        // One success ends the work of all layers in the stack, so a hex gains at most one field
        // per turn.
        for (CPlacedUnit& unit : GetStackAt(x, y))
            unit.ClearStatus(LAYING_MINES);
        changed.Append(hex);
        text += AnchoredLine("Unit laying mine field", x, y);
    }
    return text;
}

// Each eliminated HQ of the side to move gets one roll against its quality. It returns as a new
// placed unit at the centre of its parent's units, provided that hex is on the map and not held by
// the enemy; otherwise it stays on the list and can try again.
CStr CGameTurn::RestoreHqUnits(CIntList& restored, CHexList& changed)
{
    const int side = m_turnRecord.m_side;
    CStr text;
    int position = 1;
    for (auto* node = m_eliminatedUnits.GetHead(); node;) {
        auto* next = node->next;
        const CObUnit* record = node->value.m_unit;
        bool back = false;
        if (record && record->IsHQ() && node->value.GetSide() == side) {
            // The quality scale F, E, D, B, A, with C and X as F.
            const int quality = record->m_quality;
            const int value = quality == QUALITY_C || quality == QUALITY_X ? 1 : quality;
            if (value >= RandomInt(12)) {
                const CHexPair hex = GetUnitsCentreHex(record->m_parent);
                const int x = hex.GetX();
                const int y = hex.GetY();
                if (m_map.IsOnMap(x, y) && GetHexSide(x, y) != 1 - side) {
                    AddUnitToHex(CPlacedUnit::FromUnit(record), x, y);
                    // The position is the one in the list as it stands after earlier removals, and
                    // it does not advance past a removed entry. If the first two entries both
                    // return, 1 is recorded twice, so a reader has to apply the removals in order.
                    restored.Append(position);
                    changed.Append(hex);
                    text += CStr("Restore ") + CleanReportName(record->m_name.GetText())
                        + CHexMap::FormatHexLocation(x, y) + "\n";
                    m_eliminatedUnits.Remove(node);
                    back = true;
                }
            }
        }
        if (!back)
            ++position;
        node = next;
    }
    return text;
}

// Isolated units stay on foot, and so do those for which the hex would be closed once mounted.
CStr CGameTurn::RegainTransportation(CHexList& changed)
{
    int regained = 0;
    for (const CHexPair& hex : ListHexesOfSideToMove()) {
        bool hexChanged = false;
        for (CPlacedUnit& unit : GetStackAt(hex.GetX(), hex.GetY())) {
            if (!unit.HasStatus(ON_FOOT) || unit.HasStatus(ISOLATED))
                continue;
            // The entry cost is asked for a copy without ON_FOOT, so the real unit stays unchanged
            // if the answer is 0.
            CPlacedUnit carried = unit;
            carried.ClearStatus(ON_FOOT);
            if (GetTerrainEntryCost(carried, hex.GetX(), hex.GetY()) == 0)
                continue;
            unit.ClearStatus(ON_FOOT);
            ++regained;
            hexChanged = true;
        }
        if (hexChanged)
            changed.Append(hex);
    }
    return regained ? FormatCountLine(regained, " unit regained transportation\n", " units regained transportation\n")
                    : CStr("");
}

// Enemy deception units in hexes the side can see may be exposed by a roll; the side's own units
// that stand in enemy-held hexes are moved to its nearest hex.
CStr CGameTurn::ProcessDeception(CHexList& changed)
{
    const int side = m_turnRecord.m_side;
    const int enemy = 1 - side;
    CStr text;
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            CStackList& deployed = m_deceptionUnits.At(x, y);
            for (auto* node = deployed.GetHead(); node;) {
                auto* next = node->next;
                const int owner = node->value.GetSide();
                if (owner == enemy && IsHexSeenBySide(x, y, side)
                    && Random() < m_parameters.m_deceptionDetect[side] / 100.0) {
                    deployed.Remove(node);
                    changed.Append(CHexPair(x, y));
                    text += AnchoredLine("Deception Unit detected", x, y);
                } else if (owner == side && GetHexSide(x, y) == enemy) {
                    const CHexPair home = FindNearestHexOfSide(x, y, side);
                    if (!home.IsNone()) {
                        // Copied before the removal, because the value belongs to the node. The
                        // target hex is held by its owner, so a later visit of the loop there does
                        // not move the unit again. With no hex of its side left, the unit stays
                        // where it is.
                        m_deceptionUnits.At(home.GetX(), home.GetY()).Append(node->value);
                        deployed.Remove(node);
                        changed.Append(CHexPair(x, y));
                        changed.Append(home);
                        text += AnchoredLine("Deception Unit recalled", home.GetX(), home.GetY());
                    }
                }
                node = next;
            }
        }
    }
    return text;
}

// Scans the whole map. The strict comparison keeps the first hex found among equals, and best
// means nothing until nearest is set. Returns a none pair when the side holds no hex.
CHexPair CGameTurn::FindNearestHexOfSide(int x, int y, int side) const
{
    CHexPair nearest;
    int best = 0;
    for (int hx = 0; hx < m_map.GetWidth(); ++hx) {
        for (int hy = 0; hy < m_map.GetHeight(); ++hy) {
            if (GetHexSide(hx, hy) != side)
                continue;
            const int distance = HexDistance(x, y, hx, hy);
            if (nearest.IsNone() || distance < best) {
                nearest = CHexPair(hx, hy);
                best = distance;
            }
        }
    }
    return nearest;
}

CStr CGameTurn::ReportSigint(CHexList& changed)
{
    const int side = m_turnRecord.m_side;
    const int enemy = 1 - side;
    CStr text;
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            const int holder = GetHexSide(x, y);
            if (holder < 0)
                continue;
            for (CPlacedUnit& unit : GetStackAt(x, y)) {
                if (!unit.m_unit->IsHQ())
                    continue;
                // Uses the side's own rating, and a detection raises the spot level of the hex, so
                // a second HQ in the same stack is not reported again.
                if (holder == enemy && m_spotLevels[side].At(x, y) == SPOT_UNSEEN
                    && Random() < m_parameters.m_electronicWarfare[side] / 100.0) {
                    m_spotLevels[side].At(x, y) = SPOT_DETECTED;
                    changed.Append(CHexPair(x, y));
                    // Jamming of an own HQ is rolled against the enemy's rating instead.
                    text += AnchoredLine("SIGINT detects enemy HQ", x, y);
                } else if (holder == side && Random() < m_parameters.m_electronicWarfare[enemy] / 100.0) {
                    unit.SetStatus(LOW_AMMO);
                    changed.Append(CHexPair(x, y));
                    text += CStr("Enemy jamming affects HQ\n") + UnitLine(*this, unit, x, y);
                }
            }
        }
    }
    return text;
}

// A unit that acted only loses ACTED this turn; the others rest, may rally and may become ready to
// fly again. With the low visibility rule, some of those able to fly are then grounded at random.
void CGameTurn::UpdateAirUnitsAtTurnStart(CIntList& airUnits)
{
    const int side = m_turnRecord.m_side;
    const int recovery = m_parameters.m_fatigueRecovery * (IsDaylight() ? 1 : 2);
    // Holds pointers into m_airUnits together with the positions, which works as long as that list
    // is not changed in this method.
    std::vector<std::pair<CPlacedUnit*, int>> available;
    int position = 0;
    for (CPlacedUnit& unit : m_airUnits) {
        ++position;
        if (unit.GetSide() != side)
            continue;
        const CPlacedUnit before = unit;
        if (unit.HasStatus(ACTED)) {
            unit.ClearStatus(ACTED);
        } else {
            unit.m_fatigue = std::max(0, unit.m_fatigue - RollFatigueRest(recovery));
            // A successful roll moves one step: broken becomes disrupted, and disrupted becomes
            // clear on a later turn.
            if (unit.HasStatus(BROKEN | DISRUPTED) && RandomInt(6) <= GetMoraleValue(unit)) {
                if (unit.HasStatus(BROKEN)) {
                    unit.ClearStatus(BROKEN);
                    unit.SetStatus(DISRUPTED);
                } else {
                    unit.ClearStatus(DISRUPTED);
                }
            }
            if (unit.HasStatus(FLOWN) && Random() < m_parameters.m_airAvailability[side] / 100.0)
                unit.ClearStatus(FLOWN);
        }
        if (!unit.HasStatus(FIXED | FLOWN))
            available.emplace_back(&unit, position);
        // The copy taken before the changes tells whether anything differs, so a unit whose roll
        // changed nothing is not listed.
        if (unit.m_status != before.m_status || unit.m_fatigue != before.m_fatigue)
            ListAirUnit(airUnits, position);
    }
    if (!HasOptionalRule(RULE_LOW_VISIBILITY_AIR))
        return;
    // Visibility counts from 1, the table from 0, and the clamp keeps odd values inside it. The
    // division rounds down: 7 units at 50 percent leave 3 allowed, so 4 are grounded.
    const int level = std::clamp(m_visibility, 1, CParameterData::AIR_LIMITATION_COUNT) - 1;
    const int allowed = static_cast<int>(available.size()) * m_parameters.m_airLimitation[level] / 100;
    // Grounds uniformly chosen units until only the allowed number may fly.
    while (static_cast<int>(available.size()) > allowed) {
        const int pick = RandomInt(static_cast<int>(available.size())) - 1;
        available[pick].first->SetStatus(FLOWN);
        ListAirUnit(airUnits, available[pick].second);
        available.erase(available.begin() + pick);
    }
}
