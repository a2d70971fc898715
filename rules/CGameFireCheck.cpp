/*
 * Decides whether units may fire, and at what, and turns the firers once a selection is allowed.
 * The tests run from the general to the particular: the unit's own state, the hex's fire limit,
 * the line of sight, the target hex and last the target unit, and the first refusal decides. With
 * report set, a refusal leaves its text in the shared g_fireCheckMessage, which
 * ValidateFireSelection hands to its caller. The blocked hex of the line of sight is also shared
 * state, and is kept only when a blocked line is the reported reason.
 */
#include "CGameFireCheck.h"

#include "CObUnit.h"
#include "HexGeometry.h"

#include <cstdint>
#include <sstream>

namespace {

const char* const kHqCannotFire = "HQ units are not capable of firing";
const char* const kHelicopterOnGround = "Helicopters cannot fire while on ground";
const char* const kOtherSide = "Cannot fire using units from other side";
const char* const kRailMode = "Units in Rail Mode cannot fire";
const char* const kNoAttackFactors = "Unit has no attack factors";
const char* const kOutsideFirePhases = "Can only fire during fire phases";
const char* const kNavalDefensiveFire = "Naval units cannot fire during Defensive Fire Phase";
const char* const kAlreadyFired = "Unit has already fired this phase";
const char* const kNoFirePoints = "Unit does not have enough Movement Points to fire";
const char* const kTravelMode = "Unit cannot fire while in Travel Mode";
const char* const kBridgeWork = "Units building or maintaining bridge cannot fire";
const char* const kDeploying = "Units deploying from Travel Mode cannot fire";
const char* const kLowAmmo = "Unit with insufficient ammunition cannot fire";
const char* const kBroken = "Broken units cannot fire";
const char* const kMineWork = "Units clearing or laying minefields cannot fire";
const char* const kHexFireLimitation = "Fire from current hex exceeds Hex Fire Limitation";
const char* const kNotFacing = "Unit must be facing target to fire";
const char* const kSettingUp = "Artillery unit Setting Up cannot fire indirect";
const char* const kNoSpotter = "Target cannot be spotted by subordinate unit";
const char* const kNoValidTargets = "Unit has no valid targets in hex";
const char* const kHexOutOfRange = "Target hex is out of range";
const char* const kSameSide = "Cannot fire on units from same side";
const char* const kNoSelection = "No units have been selected to fire";
const char* const kNoValidUnits = "No valid units have been selected to fire";

// Answers false in every case, so a test can refuse in a single return. Without report the shared
// message keeps its earlier text, which lets quiet queries run between a refusal and its display.
bool Refuse(bool report, const char* text)
{
    if (report)
        g_fireCheckMessage = text;
    return false;
}

bool Refuse(bool report, const CStr& text)
{
    if (report)
        g_fireCheckMessage = text;
    return false;
}

// "<lead> <n> hex" or "... hexes".
CStr RangeRefusal(const char* lead, int excess)
{
    std::ostringstream out;
    out << lead << " " << excess << " " << (excess == 1 ? "hex" : "hexes");
    return CStr(out);
}

} // namespace

CGameFireCheck::~CGameFireCheck() = default;

// The order of the tests settles which text the player reads when several reasons apply, so moving
// a test changes the message even where the answer stays the same.
bool CGameFireCheck::CanUnitFire(const CPlacedUnit& unit, bool report) const
{
    const CObUnit* record = unit.m_unit;
    const int phase = m_turnRecord.m_phase;
    if (IsHQ(unit))
        return Refuse(report, kHqCannotFire);
    // Travel Mode works the other way round for helicopters: it lets them pass here, while the
    // towed-gun test below refuses a unit for the same status. The record may still be null at
    // this point.
    if (record && record->m_movementClass == MOVEMENT_HELICOPTER && !unit.HasStatus(TRAVEL_MODE)
        && !IsDismounted(unit))
        return Refuse(report, kHelicopterOnGround);
    if (IsPhased() && unit.GetSide() != m_turnRecord.m_side)
        return Refuse(report, kOtherSide);
    if (unit.HasStatus(RAIL_MODE))
        return Refuse(report, kRailMode);
    // Past this test the record is known to exist, and the lines below read it unguarded.
    if (!record || !record->HasAttackFactors())
        return Refuse(report, kNoAttackFactors);
    if (IsPhased() && phase != PHASE_DEFENSIVE_FIRE && phase != PHASE_OFFENSIVE_FIRE)
        return Refuse(report, kOutsideFirePhases);
    if (record->m_movementClass == MOVEMENT_NAVAL && phase == PHASE_DEFENSIVE_FIRE)
        return Refuse(report, kNavalDefensiveFire);
    if (IsPhased() && unit.HasStatus(FIRED))
        return Refuse(report, kAlreadyFired);
    if (!CanAffordFireCost(unit))
        return Refuse(report, kNoFirePoints);
    if (record->IsTowedGun() && unit.HasStatus(TRAVEL_MODE))
        return Refuse(report, kTravelMode);
    if (unit.HasStatus(BUILDING_BRIDGE | MAINTAINING_BRIDGE))
        return Refuse(report, kBridgeWork);
    if (unit.HasStatus(DEPLOYING))
        return Refuse(report, kDeploying);
    // Low ammunition bars artillery only; other units pass this test.
    if (unit.HasStatus(LOW_AMMO) && IsArtilleryUnit(unit))
        return Refuse(report, kLowAmmo);
    if (unit.HasStatus(BROKEN))
        return Refuse(report, kBroken);
    if (unit.HasStatus(CLEARING | LAYING_MINES))
        return Refuse(report, kMineWork);
    return true;
}

bool CGameFireCheck::CanUnitFireAtHex(const CPlacedUnit& unit, int x1, int y1, int x2, int y2, int kind,
                                      bool report) const
{
    if (!CanUnitFire(unit, report))
        return false;
    // The limit is tested with this unit's stacking alone, on top of what the hex has already
    // fired. A group is summed in CanUnitsFireAtHex instead.
    if (ExceedsHexFireLimitation(GetStackingStrength(unit), x1, y1))
        return Refuse(report, kHexFireLimitation);
    const bool lineOfSight = HasLineOfSight(x1, y1, x2, y2, report);
    return CheckTargetHexForUnit(unit, x1, y1, x2, y2, lineOfSight, kind, report);
}

bool CGameFireCheck::CanUnitFireAtUnit(const CPlacedUnit& unit, int x1, int y1, const CPlacedUnit& target, int x2,
                                       int y2, bool report) const
{
    if (!CanUnitFire(unit, report))
        return false;
    if (ExceedsHexFireLimitation(GetStackingStrength(unit), x1, y1))
        return Refuse(report, kHexFireLimitation);
    const bool lineOfSight = HasLineOfSight(x1, y1, x2, y2, report);
    // The hex test comes first because facing, line of sight and spotting are checked only there.
    // The second test then takes the given target alone, so another valid unit in the hex does not
    // help.
    return CheckTargetHex(unit, x1, y1, x2, y2, lineOfSight, FIRE_NORMAL, report)
        && CheckTargetUnit(unit, x1, y1, target, x2, y2, report);
}

// All or nothing: one selected unit that cannot fire refuses the whole selection. HQs are the
// exception and are passed over without a refusal.
bool CGameFireCheck::CanUnitsFireAtHex(const int* positions, int count, int x1, int y1, int x2, int y2, int kind,
                                       bool report) const
{
    if (ExceedsHexFireLimitation(SumSelectionStacking(x1, y1, positions, count), x1, y1))
        return Refuse(report, kHexFireLimitation);
    // Traced once for the selection, since all its units fire from the same hex.
    const bool lineOfSight = HasLineOfSight(x1, y1, x2, y2, report);
    CStackNodes nodes;
    GetSelectedNodes(x1, y1, positions, count, nodes);
    int firers = 0;
    for (const CStackNode* node : nodes) {
        const CPlacedUnit& unit = node->value;
        if (IsHQ(unit))
            continue;
        if (!CanUnitFire(unit, report)) {
            // The line was traced before this unit's own state was tested, so a blocked hex from
            // it would have nothing to do with this refusal. CheckTargetHex, used below, settles
            // the blocked hex itself.
            ResetBlockedHex();
            return false;
        }
        if (!CheckTargetHexForUnit(unit, x1, y1, x2, y2, lineOfSight, kind, report))
            return false;
        ++firers;
    }
    if (firers > 0)
        return true;
    // Reached when the selection is empty or holds nothing but HQs.
    ResetBlockedHex();
    return Refuse(report, kNoValidUnits);
}

// An empty answer means the fire is allowed. Only then are the units turned, so a refused
// selection keeps its facings.
CStr CGameFireCheck::ValidateFireSelection(const int* positions, int count, int x1, int y1, int x2, int y2,
                                           int kind)
{
    if (count <= 0)
        return kNoSelection;
    if (GetHexSide(x1, y1) != m_turnRecord.m_side)
        return kOtherSide;
    // Report must be true here, since the text returned is the one the refusal has just left
    // behind.
    if (!CanUnitsFireAtHex(positions, count, x1, y1, x2, y2, kind, true))
        return g_fireCheckMessage;
    TurnFirersToTarget(positions, count, x1, y1, x2, y2);
    return "";
}

void CGameFireCheck::TurnFirersToTarget(const int* positions, int count, int x1, int y1, int x2, int y2)
{
    CStackNodes nodes;
    GetSelectedNodes(x1, y1, positions, count, nodes);
    // Every selected unit is turned, HQs included, although they take no part in the fire.
    for (CStackNode* node : nodes)
        TurnUnitToTarget(node->value, x1, y1, x2, y2);
}

void CGameFireCheck::TurnUnitToTarget(CPlacedUnit& unit, int x1, int y1, int x2, int y2) const
{
    // A target in the unit's own hex gives no direction to turn to.
    if ((x1 == x2 && y1 == y2) || unit.HasStatus(FIXED_FACING))
        return;
    CHexDirection first;
    CHexDirection second;
    DirectionsToward(x1, y1, x2, y2, first, second);
    // When the target lies between two directions, the one nearer the present facing is taken, so
    // the unit turns no further than it must.
    unit.m_facing = first == second ? first : NearerDirection(first, second, unit.m_facing);
}

bool CGameFireCheck::NeedsTargetChoiceForStack(const int* positions, int count, int x1, int y1, int x2, int y2,
                                               int kind) const
{
    // Special ammunition goes at the hex, and a hex with at most one unit leaves nothing to
    // choose.
    if (kind != FIRE_NORMAL || CountUnitsInHex(x2, y2) <= 1)
        return false;
    CStackNodes nodes;
    GetSelectedNodes(x1, y1, positions, count, nodes);
    // A single firer that is neither HQ nor artillery is enough to need a choice. With artillery
    // alone, the alternative indirect fire rule does away with it.
    for (const CStackNode* node : nodes)
        if (!IsHQ(node->value) && !IsArtilleryUnit(node->value))
            return true;
    return !HasOptionalRule(RULE_ALT_INDIRECT_FIRE);
}

bool CGameFireCheck::NeedsTargetChoiceForUnit(const CPlacedUnit& airUnit, int x2, int y2) const
{
    if (CountUnitsInHex(x2, y2) <= 1 || HasOptionalRule(RULE_ALT_AIR_STRIKE))
        return false;
    // An air unit without a record still needs a choice, because the type cannot be read.
    return !(airUnit.m_unit && airUnit.m_unit->m_type == HBO);
}

// Looks at the abilities in the records only, and one such unit is enough. Whether any ammunition
// is left is the question of CanFireSpecialAmmunition.
bool CGameFireCheck::HasAlternateFireUnits(int x, int y, const int* positions, int count) const
{
    CStackNodes nodes;
    GetSelectedNodes(x, y, positions, count, nodes);
    for (const CStackNode* node : nodes) {
        const CObUnit* record = node->value.m_unit;
        if (record && (record->HasAbility(ABILITY_INDIRECT_FIRE) || record->HasAbility(ABILITY_CHEMICAL)))
            return true;
    }
    return false;
}

bool CGameFireCheck::CanFireSpecialAmmunition(int x, int y, const int* positions, int count, int kind) const
{
    // After this guard there are just two kinds, so the choices below can treat whatever is not
    // chemical as mines.
    if (kind != FIRE_CHEMICAL && kind != FIRE_MINES)
        return false;
    const EAbility ability = kind == FIRE_CHEMICAL ? ABILITY_CHEMICAL : ABILITY_INDIRECT_FIRE;
    CStackNodes nodes;
    GetSelectedNodes(x, y, positions, count, nodes);
    for (const CStackNode* node : nodes) {
        const CPlacedUnit& unit = node->value;
        const int side = unit.GetSide();
        // The side is used as an index into the ammunition counts, so a unit of any side but 0 and
        // 1 must be passed over first.
        if (!unit.m_unit || !unit.m_unit->HasAbility(ability) || (side != 0 && side != 1))
            continue;
        const int ammunition = kind == FIRE_CHEMICAL ? m_chemicalAmmo[side] : m_artilleryMineAmmo[side];
        if (ammunition > 0)
            return true;
    }
    return false;
}

// The hex may fire up to three times the maximum stacking, the limit itself included. With a
// maximum of 10 and 24 already fired, a size of 6 makes 30 and passes, while 7 is refused. The
// sums are made in 64 bits so that large values cannot overflow.
bool CGameFireCheck::ExceedsHexFireLimitation(int size, int x, int y) const
{
    const std::int64_t fired = static_cast<std::int64_t>(m_fireCounts.At(x, y)) + size;
    return fired > 3 * static_cast<std::int64_t>(m_parameters.m_maximumStacking);
}

bool CGameFireCheck::CheckTargetHex(const CPlacedUnit& unit, int x1, int y1, int x2, int y2, bool lineOfSight,
                                    int kind, bool report) const
{
    // Only a fixed facing can refuse here; other units are free to be turned to the target once
    // the fire is allowed.
    if (unit.HasStatus(FIXED_FACING) && !IsInFacingArc(x1, y1, unit.m_facing, x2, y2)) {
        ResetBlockedHex();
        return Refuse(report, kNotFacing);
    }
    const bool indirect = FiresIndirectly(unit);
    if (!lineOfSight && !indirect) {
        // A reported refusal keeps the blocked hex, so that it can accompany the line of sight
        // message. A quiet query clears it.
        if (!report)
            ResetBlockedHex();
        return Refuse(report, GetLosMessage());
    }
    ResetBlockedHex();
    // Without a line of sight only indirect fire gets this far. A unit setting up is therefore
    // still allowed to fire at a hex it can see itself.
    if (!lineOfSight && unit.m_unit && unit.m_unit->m_type != ENG && unit.HasStatus(SETTING_UP))
        return Refuse(report, kSettingUp);
    const bool byTheMap = HasOptionalRule(RULE_BY_THE_MAP) && unit.GetSide() == m_turnRecord.m_side;
    // Spotting is asked of normal indirect fire only. The by-the-map rule lifts it for the side to
    // move, not for the other side.
    if (indirect && kind == FIRE_NORMAL && !IsHexSpottedForUnit(unit, x2, y2) && !byTheMap)
        return Refuse(report, kNoSpotter);
    if (IsHexOccupied(x2, y2))
        return true;
    if (!indirect)
        return Refuse(report, kNoValidTargets);
    // The record exists here, because FiresIndirectly answers true only for a unit that has one.
    const CObUnit& record = *unit.m_unit;
    const int d = HexDistance(x1, y1, x2, y2);
    // An empty hex gives no target kind to choose a range by, so one suitable range is enough.
    // With a hard range of 10 and a soft range of 15, distance 12 passes and 16 is refused. The
    // minimum ranges work alike: with 3 and 2, distance 2 passes and 1 is refused.
    const bool beyond = d > record.m_hardRange && d > record.m_softRange;
    const bool within = d < record.m_hardMinRange && d < record.m_softMinRange;
    if (beyond || within)
        return Refuse(report, kHexOutOfRange);
    return true;
}

bool CGameFireCheck::CheckTargetHexForUnit(const CPlacedUnit& unit, int x1, int y1, int x2, int y2,
                                           bool lineOfSight, int kind, bool report) const
{
    if (!CheckTargetHex(unit, x1, y1, x2, y2, lineOfSight, kind, report))
        return false;
    if (kind != FIRE_NORMAL)
        return true;
    // One valid target is enough. Units refused before it may have left their text in the message
    // even though the answer is true, so the message means something only after a false answer.
    for (const CPlacedUnit& target : GetStackAt(x2, y2))
        if (CheckTargetUnit(unit, x1, y1, target, x2, y2, report))
            return true;
    // No unit here was a valid target. An empty hex is still allowed, and only indirect fire gets
    // past CheckTargetHex to one; for an occupied hex the message is that of the last unit tried.
    return !IsHexOccupied(x2, y2);
}

bool CGameFireCheck::CheckTargetUnit(const CPlacedUnit& unit, int x1, int y1, const CPlacedUnit& target, int x2,
                                     int y2, bool report) const
{
    if (target.GetSide() == unit.GetSide())
        return Refuse(report, kSameSide);
    if (!unit.m_unit)
        return Refuse(report, kNoAttackFactors);
    // Indexed by the attack kind, so the texts must stay in the order of the enumeration's values.
    static const char* const kNoAttack[] = {"Firing unit has no AA value", "Firing unit has no Hard attack value",
                                            "Firing unit has no Soft attack value"};
    const EAttackKind kind = GetAttackKind(target, x2, y2);
    const CObUnit& record = *unit.m_unit;
    if (GetAttack(record, kind) == 0)
        return Refuse(report, kNoAttack[kind]);
    const int d = HexDistance(x1, y1, x2, y2);
    const int range = GetRange(record, kind);
    const int minimum = GetMinimumRange(record, kind);
    // Both limits are inclusive. With a range of 4, distance 4 passes and distance 6 is refused
    // with an excess of 2 hexes; with a minimum of 3, distance 2 falls short by 1 hex.
    if (d > range) {
        ResetBlockedHex();
        return Refuse(report, RangeRefusal("Maximum range exceed by", d - range));
    }
    if (d < minimum) {
        ResetBlockedHex();
        return Refuse(report, RangeRefusal("Range exceeds minimum range by", minimum - d));
    }
    return true;
}

EAttackKind CGameFireCheck::GetAttackKind(const CPlacedUnit& target, int x, int y) const
{
    // Flight is tested before hardness, so a flying helicopter can be hit only by a unit with an
    // anti-aircraft value, however hard it is.
    if (target.IsFlyingHelicopter())
        return ATTACK_AA;
    return IsHardTarget(target, x, y) ? ATTACK_HARD : ATTACK_SOFT;
}

// Any kind other than anti-aircraft and hard reads the soft value; GetRange and GetMinimumRange
// choose in the same way, so the three stay matched for one target.
int CGameFireCheck::GetAttack(const CObUnit& firer, EAttackKind kind)
{
    return kind == ATTACK_AA ? firer.m_aaAttack : kind == ATTACK_HARD ? firer.m_hardAttack : firer.m_softAttack;
}

int CGameFireCheck::GetRange(const CObUnit& firer, EAttackKind kind)
{
    return kind == ATTACK_AA ? firer.m_aaRange : kind == ATTACK_HARD ? firer.m_hardRange : firer.m_softRange;
}

bool CGameFireCheck::IsHQ(const CPlacedUnit& unit)
{
    return unit.m_unit && unit.m_unit->IsHQ();
}

// A unit without a record answers false, so after a true answer the record can be read without
// another test.
bool CGameFireCheck::FiresIndirectly(const CPlacedUnit& unit)
{
    return unit.m_unit && unit.m_unit->HasAbility(ABILITY_INDIRECT_FIRE);
}

int CGameFireCheck::GetMinimumRange(const CObUnit& firer, EAttackKind kind)
{
    return kind == ATTACK_AA ? firer.m_aaMinRange : kind == ATTACK_HARD ? firer.m_hardMinRange : firer.m_softMinRange;
}
