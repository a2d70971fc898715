// Morale, disruption, recovery and the result of fire on a target: the
// rules every kind of combat shares.
#include "CGameFire.h"

#include "CObUnit.h"
#include "CRandom.h"

#include <algorithm>
#include <sstream>

namespace {

// Leads the report lines of the fire result so that they stand indented under the line naming the
// target.
const char* const kIndent = "      ";

// The line of a worsened state, "" when the state did not change.
const char* DisruptionLine(CPlacedUnit& unit, bool moraleFailed)
{
    // The order of this test matters: ApplyDisruption changes the unit, so it may run only once
    // the morale check has failed.
    if (!moraleFailed || !CGameFire::ApplyDisruption(unit))
        return "";
    // ApplyDisruption leaves exactly one of the two states set, so testing DISRUPTED is enough to
    // pick the text.
    return unit.HasStatus(DISRUPTED) ? "      *** Target unit disrupted ***\n" : "      *** Target unit broken ***\n";
}

} // namespace

bool CGameFire::MoraleCheck(const CPlacedUnit& unit)
{
    return RandomInt(6) <= GetMoraleValue(unit);
}

bool CGameFire::ApplyDisruption(CPlacedUnit& unit)
{
    // States worsen one step at a time: a sound unit becomes disrupted, and a disrupted one breaks
    // only at full fatigue and never if naval. A unit already broken stays as it is and gives
    // false.
    if (!unit.HasStatus(DISRUPTED | BROKEN)) {
        unit.SetStatus(DISRUPTED);
    } else if (unit.HasStatus(DISRUPTED) && unit.m_fatigue == CPlacedUnit::MAX_FATIGUE
               && !(unit.m_unit && unit.m_unit->m_movementClass == MOVEMENT_NAVAL)) {
        unit.ClearStatus(DISRUPTED | BUILDING_BRIDGE | MAINTAINING_BRIDGE);
        unit.SetStatus(BROKEN);
    } else {
        return false;
    }
    // Reached only when the state got worse; a false return leaves digging in and the assault
    // commitment untouched.
    unit.ClearStatus(DIGGING_IN);
    unit.m_marks &= ~MARK_COMMITTED_TO_ASSAULT;
    return true;
}

void CGameFire::RecoverOneStep(CPlacedUnit& unit)
{
    // Call this only for a disrupted or broken unit. Broken goes back to disrupted and needs a
    // second call to clear; a unit with neither state would fall through and come out disrupted.
    if (unit.HasStatus(DISRUPTED)) {
        unit.ClearStatus(DISRUPTED);
        return;
    }
    unit.ClearStatus(BROKEN);
    unit.SetStatus(DISRUPTED);
}

void CGameFire::ApplyFireFatigue(CPlacedUnit& unit, int fatigue)
{
    AddFatigue(unit, fatigue);
    unit.SetStatus(TOOK_FIRE | ACTIVE);
}

void CGameFire::ApplyAssaultFatigue(CPlacedUnit& unit, int fatigue, bool doubled)
{
    AddFatigue(unit, doubled ? fatigue * 2 : fatigue);
    unit.SetStatus(MOVED_OR_ASSAULTED | ASSAULTED | ACTIVE);
}

bool CGameFire::IsRemnantLost(const CPlacedUnit& unit, int losses)
{
    if (unit.GetTargetClass() != TARGET_MEN)
        return false;
    // Few survivors may be lost as well. With 8 men and 5 losses, 3 remain, and they go too when
    // the draw is 0.3 or more.
    return unit.m_strength - losses <= 10 * Random();
}

bool CGameFire::NeedsMoraleCheck(const CPlacedUnit& unit, double losses)
{
    // Resistance is the loss at which a check becomes an even chance: a platoon losing 5 gives 5 /
    // (5 + 5), or 50%, while at resistance 15 it is 5 / 20, or 25%. A company that carries more
    // counters resists better. Zero losses never call for a check.
    int resistance = 15;
    if (unit.m_unit && unit.m_unit->m_echelon == ECHELON_COMPANY) {
        const int carried = unit.m_carried.GetCount();
        resistance = carried == 0 ? 5 : carried == 1 ? 10 : 15;
    } else if (unit.m_unit && unit.m_unit->m_echelon == ECHELON_PLATOON) {
        resistance = 5;
    }
    return Random() < losses / (losses + resistance);
}

CStr CGameFire::ApplyFireResult(int losses, bool moraleFailed, int fatigue, CPlacedUnit& target)
{
    // The report must not claim more losses than the target has strength.
    losses = std::min(losses, target.m_strength);
    std::ostringstream out;
    if (losses > 0) {
        if (IsRemnantLost(target, losses))
            losses = target.m_strength;
        out << kIndent << "Loss of " << losses << " " << GetStrengthNounLower(target.GetTargetClass(), losses)
            << " to target unit\n";
        // Fatigue goes on before DisruptionLine, because breaking depends on the fatigue reached
        // by this very fire. A target eliminated below gets no disruption line.
        ApplyFireFatigue(target, fatigue);
        if (ApplyLosses(target, losses))
            out << kIndent << "*** Target unit eliminated ***\n";
        else
            out << DisruptionLine(target, moraleFailed);
    } else if (fatigue > 0) {
        // Kept from before the fire so that a target already at full fatigue is reported as
        // unaffected, not as more tired.
        const int before = target.m_fatigue;
        ApplyFireFatigue(target, fatigue);
        const char* line = DisruptionLine(target, moraleFailed);
        if (*line)
            out << line;
        else if (before >= CPlacedUnit::MAX_FATIGUE)
            out << kIndent << "Fire had no effect\n";
        else
            out << kIndent << "Fire increased fatigue of target unit\n";
    } else {
        const char* line = DisruptionLine(target, moraleFailed);
        out << (*line ? line : "      Fire had no effect\n");
    }
    return CStr(out);
}

int CGameFire::CountLosses(const CPlacedUnit& target, int losses)
{
    if (target.GetTargetClass() == TARGET_MEN)
        return losses;
    return CountTens(losses);
}

int CGameFire::CountTens(int losses)
{
    // The remainder is rounded by chance, so small losses count on average: 37 gives 3, plus 1
    // more when the draw is below 0.7.
    return losses / 10 + (losses % 10 > 10 * Random() ? 1 : 0);
}
