/*
 * Picks at random an enemy hex, and a unit in it, to answer a ground action or an air mission, and
 * holds that choice until it is resolved. SelectReactionFire and SelectAntiAircraftFire share the
 * same pending fields, so setting up one replaces the other. After a successful selection the
 * matching Resolve method clears the choice and hands the shot to the inherited fire code. Stack
 * positions are 1-based, with 0 for none.
 */
#include "CGameReactionFire.h"

#include "CObUnit.h"
#include "CRandom.h"
#include "HexGeometry.h"

#include <sstream>
#include <vector>

CGameReactionFire::~CGameReactionFire() = default;

void CGameReactionFire::ClearPendingFire()
{
    // A firing column of -1 is what IsReactionFirePending tests. The target hex is left alone,
    // because both Resolve methods still read it after clearing.
    m_firingX = m_firingY = -1;
    m_firingPosition = 0;
    m_targetPosition = 0;
}

bool CGameReactionFire::CanUnitReactionFire(const CPlacedUnit& unit, int x1, int y1, int x2, int y2,
                                            bool movement) const
{
    if (!unit.m_unit || unit.m_unit->m_movementClass == MOVEMENT_NAVAL)
        return false;
    // The distance limit applies to movement alone; against any other action artillery reacts at
    // whatever range CanUnitFireAtHex allows.
    if (movement && IsArtilleryUnit(unit) && HexDistance(x1, y1, x2, y2) > 1)
        return false;
    return CanUnitFireAtHex(unit, x1, y1, x2, y2, FIRE_NORMAL, false);
}

bool CGameReactionFire::SelectReactionFire(int x, int y, bool movement)
{
    ClearPendingFire();
    m_targetX = x;
    m_targetY = y;
    // An emptied hex has no side, so nobody opposes it.
    const int targetSide = m_map.IsOnMap(x, y) ? GetHexSide(x, y) : -1;
    const int firingSide = OtherSide(targetSide);
    // Without an opposing side, or when that side has not spotted the hex, the run of reactions
    // ends and the counter starts again at 1.
    if (firingSide < 0 || !IsHexSpotted(x, y, firingSide)) {
        m_fireCounter = 1;
        return false;
    }
    int x0, x1, y0, y1;
    m_map.GetClippedBox(x, y, REACTION_RADIUS, x0, x1, y0, y1);
    CRandomChooser chooser;
    for (int hx = x0; hx <= x1; ++hx) {
        for (int hy = y0; hy <= y1; ++hy) {
            if (GetHexSide(hx, hy) != firingSide)
                continue;
            bool canReact = false;
            for (const CPlacedUnit& unit : GetStackAt(hx, hy))
                canReact = canReact || CanUnitReactionFire(unit, hx, hy, x, y, movement);
            if (!canReact)
                continue;
            const int distance = HexDistance(hx, hy, x, y);
            // With factor 1.5, a hex at distance 2 has a chance of 1.5 / 3 = 0.5 while the counter
            // is 1, and 0.25 once it is 2. The + 1 keeps the divisor above zero.
            const double chance = m_reactionFireFactor / (distance + 1) / m_fireCounter;
            // The chooser is offered just the hexes that passed their own roll, so a failed roll
            // takes no part in the choice. A later accepted offer overwrites an earlier one.
            if (Random() < chance && chooser.Offer()) {
                m_firingX = hx;
                m_firingY = hy;
            }
        }
    }
    // The order matters: the firer is drawn from the chosen hex, and the set-up needs the firer's
    // position. The counter grows only when all three succeed.
    if (IsReactionFirePending() && ChooseReactionFirer(movement) && SetUpReactionFire()) {
        ++m_fireCounter;
        return true;
    }
    // A hex may have been chosen without yielding a target, so the half-made choice is wiped
    // before answering false.
    ClearPendingFire();
    m_fireCounter = 1;
    return false;
}

bool CGameReactionFire::ChooseReactionFirer(bool movement)
{
    CRandomChooser chooser;
    int position = 0;
    m_firingPosition = 0;
    // Applies the same test that qualified the hex, now unit by unit. The position advances for
    // unable units too, so it remains an index into the whole stack.
    for (const CPlacedUnit& unit : GetStackAt(m_firingX, m_firingY)) {
        ++position;
        if (CanUnitReactionFire(unit, m_firingX, m_firingY, m_targetX, m_targetY, movement) && chooser.Offer())
            m_firingPosition = position;
    }
    return m_firingPosition != 0;
}

bool CGameReactionFire::SetUpReactionFire()
{
    // Relies on ChooseReactionFirer having just stored a valid position; the pointer is used
    // without a null test.
    CPlacedUnit* firer = GetStackUnit(m_firingX, m_firingY, m_firingPosition);
    CPlacedUnit target;
    m_targetPosition = ChooseTargetUnit(*firer, m_firingX, m_firingY, m_targetX, m_targetY, target);
    if (m_targetPosition == 0)
        return false;
    // Firing gives the shooter away: with a clear line of sight, the target's side now has the
    // firing hex identified.
    if (TestLineOfSight(m_firingX, m_firingY, m_targetX, m_targetY)) {
        const int seer = target.GetSide();
        if (seer == 0 || seer == 1)
            m_spotLevels[seer].At(m_firingX, m_firingY) = SPOT_IDENTIFIED;
    }
    SetLastFire(firer->m_place, m_firingX, m_firingY, target.m_place, m_targetX, m_targetY);
    TurnUnitToTarget(*firer, m_firingX, m_firingY, m_targetX, m_targetY);
    return true;
}

// Scans the target stack up to three times, or six for a firer that prefers hard targets, and
// stops at the first scan with a candidate. Pass order outranks hardness: a soft unit in good
// order is taken before a hard but disrupted one.
int CGameReactionFire::ChooseTargetUnit(const CPlacedUnit& firer, int x1, int y1, int x2, int y2,
                                        CPlacedUnit& target) const
{
    // Pass 0: units committed to an assault; 1: units in good order; 2: any.
    const auto fitsPass = [](const CPlacedUnit& unit, int pass) {
        // Commitment alone counts here, so a disrupted or broken attacker still fits the first
        // pass.
        if (pass == 0)
            return (unit.m_marks & MARK_COMMITTED_TO_ASSAULT) != 0;
        return pass == 2 || !unit.HasStatus(DISRUPTED | BROKEN);
    };
    const bool prefersHard = firer.m_unit && firer.m_unit->PrefersHardTargets();
    for (int pass = 0; pass < 3; ++pass) {
        for (const bool hardOnly : {true, false}) {
            if (hardOnly && !prefersHard)
                continue;
            // Each scan gets a fresh chooser, so the draw is among the candidates of that scan
            // alone.
            CRandomChooser chooser;
            int chosen = 0;
            int position = 0;
            for (const CPlacedUnit& unit : GetStackAt(x2, y2)) {
                ++position;
                if (!fitsPass(unit, pass) || (hardOnly && !IsHardTarget(unit, x2, y2)))
                    continue;
                if (CanUnitFireAtUnit(firer, x1, y1, unit, x2, y2, false) && chooser.Offer()) {
                    chosen = position;
                    target = unit;
                }
            }
            if (chosen != 0)
                return chosen;
        }
    }
    return 0;
}

bool CGameReactionFire::IsTargetFlyingHelicopter() const
{
    const CPlacedUnit* target = IsReactionFirePending() ? GetStackUnit(m_targetX, m_targetY, m_targetPosition) : nullptr;
    return target && target->IsFlyingHelicopter();
}

CStr CGameReactionFire::ResolveReactionFire()
{
    if (!IsReactionFirePending())
        return "";
    int group[MAX_SELECTION];
    // The group is gathered around the chosen firer and holds stack positions, which GetStackUnit
    // turns back into units.
    const int count = CollectFiringGroup(m_firingX, m_firingY, m_targetX, m_targetY, m_firingPosition, group);
    std::ostringstream out;
    for (int i = 0; i < count; ++i) {
        if (const CPlacedUnit* unit = GetStackUnit(m_firingX, m_firingY, group[i]))
            out << "Firing unit: " << GetDualViewUnitText(*unit, m_firingX, m_firingY) << "\n";
    }
    // The firing hex and target position are copied out because the clearing below resets them.
    // Clearing before the shot means that no fire is pending while FireAtHex runs.
    const int x1 = m_firingX, y1 = m_firingY, position = m_targetPosition;
    ClearPendingFire();
    out << FireAtHex(x1, y1, m_targetX, m_targetY, group, count, position, FIRE_NORMAL);
    return CStr(out);
}

bool CGameReactionFire::CanUnitFireAtAircraft(const CPlacedUnit& unit, int distance, bool heavyOnly) const
{
    const CObUnit* record = unit.m_unit;
    // A unit that carries the fired mark is passed over until ClearAntiAircraftMarks removes it.
    if (!record || record->m_aaAttack <= 0 || unit.HasStatus(BROKEN) || (unit.m_marks & MARK_AA_FIRED))
        return false;
    if (distance < record->m_aaMinRange || distance > record->m_aaRange)
        return false;
    return !heavyOnly || record->m_type == HAA;
}

// Unlike reaction fire, this makes no distance roll, asks for no spotting and leaves the fire
// counter alone. The firing side is the one not moving, whatever stands in the hex below the
// aircraft.
bool CGameReactionFire::SelectAntiAircraftFire(int x, int y, bool heavyOnly)
{
    ClearPendingFire();
    m_targetX = x;
    m_targetY = y;
    const int firingSide = OtherSide(m_turnRecord.m_side);
    int x0, x1, y0, y1;
    m_map.GetClippedBox(x, y, REACTION_RADIUS, x0, x1, y0, y1);
    CRandomChooser hexChooser;
    for (int hx = x0; hx <= x1; ++hx) {
        for (int hy = y0; hy <= y1; ++hy) {
            if (GetHexSide(hx, hy) != firingSide)
                continue;
            const int distance = HexDistance(hx, hy, x, y);
            bool able = false;
            for (const CPlacedUnit& unit : GetStackAt(hx, hy))
                able = able || CanUnitFireAtAircraft(unit, distance, heavyOnly);
            if (able && hexChooser.Offer()) {
                m_firingX = hx;
                m_firingY = hy;
            }
        }
    }
    if (!IsReactionFirePending())
        return false;
    // The hex qualified through this same test at this same distance, so the stack holds at least
    // one candidate for the second draw.
    const int distance = HexDistance(m_firingX, m_firingY, x, y);
    CRandomChooser unitChooser;
    int position = 0;
    CPlacedUnit* firer = nullptr;
    for (CPlacedUnit& unit : GetStackAt(m_firingX, m_firingY)) {
        ++position;
        if (CanUnitFireAtAircraft(unit, distance, heavyOnly) && unitChooser.Offer()) {
            m_firingPosition = position;
            firer = &unit;
        }
    }
    // The aircraft has no place within the hex, so the target's direction is recorded as NONE.
    SetLastFire(firer->m_place, m_firingX, m_firingY, CHexDirection::NONE, x, y);
    // Units building or maintaining a bridge may fire but keep their facing.
    if (!firer->HasStatus(BUILDING_BRIDGE | MAINTAINING_BRIDGE))
        TurnUnitToTarget(*firer, m_firingX, m_firingY, x, y);
    return true;
}

CStr CGameReactionFire::ResolveAntiAircraftFire(CPlacedUnit& airUnit)
{
    const CPlacedUnit* firer = IsReactionFirePending() ? GetStackUnit(m_firingX, m_firingY, m_firingPosition) : nullptr;
    if (!firer)
        return "";
    std::ostringstream out;
    out << "Firing unit: " << GetDualViewUnitText(*firer, m_firingX, m_firingY) << "\n";
    const int x1 = m_firingX, y1 = m_firingY, position = m_firingPosition;
    ClearPendingFire();
    out << AntiAircraftFireText(x1, y1, m_targetX, m_targetY, position, airUnit);
    return CStr(out);
}

// Covers the same box as SelectAntiAircraftFire, so every unit that could be picked for a mission
// over this hex is reset, whichever side it belongs to.
void CGameReactionFire::ClearAntiAircraftMarks(int x, int y)
{
    int x0, x1, y0, y1;
    m_map.GetClippedBox(x, y, REACTION_RADIUS, x0, x1, y0, y1);
    for (int hx = x0; hx <= x1; ++hx) {
        for (int hy = y0; hy <= y1; ++hy) {
            for (CPlacedUnit& unit : GetStackAt(hx, hy))
                unit.m_marks &= ~MARK_AA_FIRED;
        }
    }
}
