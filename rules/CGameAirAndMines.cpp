/*
 * Applies the rules for minefields, chemicals, air strikes, interdiction, interception,
 * anti-aircraft fire, air reconnaissance and deception. A player's strike is first prepared, which
 * checks it and may shift its hex, and then resolved at the resulting hex; resolving does not
 * repeat those checks. Interdiction and deception also come in two steps: a check draws the chance
 * and sets a pending flag, and the resolving method clears it. Fire attacks share one chain: a
 * loss roll feeds fatigue, losses and the morale check, and these are then applied to the unit.
 */
#include "CGameAirAndMines.h"

#include "CObUnit.h"
#include "CRandom.h"
#include "HexGeometry.h"

#include <algorithm>
#include <sstream>

// The reason for the last refusal, shared by the air checks. They empty it before testing, and it
// points to constant text, so nobody has to free it.
const char* g_lastAirMessage = "";

namespace {

const char* const kWeather = "Weather prevents air support";
const char* const kOffensiveFireOnly = "Can only call air strike in Offensive Fire Phase";
const char* const kNoAirUnits = "No air units are currently available";
const char* const kCannotFly = "Air unit cannot fly under given day/night conditions";
const char* const kUnspotted = "Cannot call air strike on unspotted unit";
const char* const kOwnUnits = "Cannot call air strike on own units";
const char* const kStrikeLimit = "Air strike limit has been exceeded in given hex";
const char* const kNoTarget = "Air strike target hex is empty or unknown";
const char* const kDeceived = "*** Movement disrupted by Deception Unit ***";

// Returns false so that a check can record its reason and fail in one statement.
bool Refuse(const char* reason)
{
    g_lastAirMessage = reason;
    return false;
}

bool IsType(const CPlacedUnit& unit, int type)
{
    return unit.m_unit && unit.m_unit->m_type == type;
}

bool HasAbility(const CPlacedUnit& unit, EAbility ability)
{
    return unit.m_unit && unit.m_unit->HasAbility(ability);
}

bool IsTravelling(const CPlacedUnit& unit)
{
    return unit.HasStatus(TRAVEL_MODE | RAIL_MODE);
}

// The minefield's strength by its first mines flag; 0 without mines.
int MinefieldStrength(unsigned int flags)
{
    if (flags & HEX_MINES_1)
        return 2;
    if (flags & HEX_MINES_2)
        return 4;
    if (flags & HEX_MINES_3)
        return 6;
    return 0;
}

} // namespace

CGameAirAndMines::~CGameAirAndMines() = default;

// The selected units are tested in order: the first vulnerable one makes the attack due, while a
// position without a unit ends the search with false. Chemicals alone also make the hex count.
bool CGameAirAndMines::IsMineAttackDue(const int* positions, int count, int x, int y) const
{
    if (!TestHexFlags(x, y, HEX_MINES_1 | HEX_MINES_2 | HEX_MINES_3 | HEX_CHEMICALS))
        return false;
    for (int i = 0; i < count; ++i) {
        const CPlacedUnit* unit = GetStackUnit(x, y, positions[i]);
        if (!unit)
            return false;
        if (IsMineVulnerable(*unit, x, y))
            return true;
    }
    return false;
}

bool CGameAirAndMines::IsMineVulnerable(const CPlacedUnit& unit, int x, int y) const
{
    if (HasAbility(unit, ABILITY_MINE_CLEARING))
        return false;
    // A working clearer in the hex protects others only while they are in travel mode; the
    // clearing unit itself is exempt in any mode.
    if (unit.HasStatus(TRAVEL_MODE) && HasActiveMineClearer(x, y))
        return false;
    return !unit.IsFlyingHelicopter();
}

// A hex with both mines and chemicals makes both attacks. The first rewrites positions and count,
// so the second meets only the selected units still in the hex, at their new places.
CStr CGameAirAndMines::ResolveMineAttack(int* positions, int& count, int x, int y)
{
    CStr report;
    if (const int strength = MinefieldStrength(GetHexFlags(x, y)))
        report = AttackUnitsInMinefield(positions, count, x, y, strength);
    if (TestHexFlags(x, y, HEX_CHEMICALS))
        report += ChemicalAttackUnits(positions, count, x, y);
    return report;
}

CStr CGameAirAndMines::AttackUnitsInMinefield(int* positions, int& count, int x, int y, int strength)
{
    CStr text = "Attack against units in minefield\n";
    std::vector<const CObUnit*> selected;
    // All positions are turned into units before the first attack, since a loss or retreat would
    // shift the positions of those still to come.
    for (CPlacedUnit* unit : ResolveSelection(positions, count, x, y)) {
        // The record is noted before the attack because the unit may have left the stack
        // afterwards; the record is what UpdateSelection looks for.
        selected.push_back(unit->m_unit);
        text += MineAttackUnit(*unit, x, y, strength);
    }
    UpdateSelection(selected, positions, count, x, y);
    return text;
}

CStr CGameAirAndMines::ChemicalAttackUnits(int* positions, int& count, int x, int y)
{
    CStr text = "Chemical attack against units\n";
    std::vector<const CObUnit*> selected;
    for (CPlacedUnit* unit : ResolveSelection(positions, count, x, y)) {
        selected.push_back(unit->m_unit);
        text += ChemicalAttackUnit(*unit, x, y);
    }
    UpdateSelection(selected, positions, count, x, y);
    return text;
}

CStr CGameAirAndMines::MineAttackUnit(CPlacedUnit& unit, int x, int y, int strength)
{
    CStr text = GetDualViewUnitText(unit, x, y) + "\n";
    // Tested again for each unit, because one vulnerable unit is enough to bring the whole
    // selection here.
    if (!IsMineVulnerable(unit, x, y))
        return text + "      No effect\n";
    // A unit of strength 8 in a field of strength 4 gives 64, or 6 after the division for men.
    // Strength 1 in a field of strength 2 gives 4, which the division turns to 0, and the roll is
    // then made with 1.
    int value = unit.m_strength * strength * 2;
    if (unit.GetTargetClass() == TARGET_MEN)
        value /= 10;
    const int loss = RollFireLosses(value == 0 ? 1 : value, 0, unit.GetSide());
    const int fatigue = RollFatigueGain(unit, loss);
    const int losses = CountLosses(unit, loss);
    const bool moraleFailed = NeedsMoraleCheck(unit, loss) && !MoraleCheck(unit);
    return text + ApplyFireResultAndRetreat(losses, moraleFailed, fatigue, unit, x, y);
}

std::vector<CPlacedUnit*> CGameAirAndMines::ResolveSelection(const int* positions, int count, int x, int y)
{
    std::vector<CPlacedUnit*> units;
    for (int i = 0; i < count; ++i)
        if (CPlacedUnit* unit = GetStackUnit(x, y, positions[i]))
            units.push_back(unit);
    return units;
}

// Rebuilds the selection from the records in their old order. With positions 1 and 3 selected and
// the first unit gone, the other is found at 2 and count becomes 1. The array never needs more
// room than the old selection took.
void CGameAirAndMines::UpdateSelection(const std::vector<const CObUnit*>& selected, int* positions, int& count,
                                       int x, int y) const
{
    // A unit that left the stack moved every unit below it up by one.
    count = 0;
    for (const CObUnit* record : selected) {
        int position = 1;
        for (const CPlacedUnit& unit : GetStackAt(x, y)) {
            if (unit.m_unit == record) {
                positions[count++] = position;
                break;
            }
            ++position;
        }
    }
}

CStr CGameAirAndMines::CheckAirSupport()
{
    return IsAirSupportAvailable(false) ? CStr("") : CStr(g_lastAirMessage);
}

// The tests run from general to particular, and the first that fails decides the message. With
// singleUseOnly, an available unit of the moving side counts only if it has the single-use
// ability.
bool CGameAirAndMines::IsAirSupportAvailable(bool singleUseOnly)
{
    g_lastAirMessage = "";
    if (m_visibility <= 1)
        return Refuse(kWeather);
    if (HasOptionalRule(RULE_MANUAL_DEFENSIVE_FIRE) && m_turnRecord.m_phase != PHASE_OFFENSIVE_FIRE)
        return Refuse(kOffensiveFireOnly);
    for (const CPlacedUnit& unit : m_airUnits)
        if (unit.GetSide() == m_turnRecord.m_side && IsAirUnitAvailable(unit)
            && (!singleUseOnly || HasAbility(unit, ABILITY_SINGLE_USE)))
            return true;
    return Refuse(kNoAirUnits);
}

bool CGameAirAndMines::IsAirUnitAvailable(const CPlacedUnit& unit) const
{
    return unit.m_unit && !unit.HasStatus(FIXED | LOW_AMMO | FLOWN) && unit.m_strength > 0
        && CanFlyNow(*unit.m_unit);
}

bool CGameAirAndMines::CanFlyNow(const CObUnit& type) const
{
    const bool nightFlying = type.HasAbility(ABILITY_NIGHT_FLYING);
    // By day a night flyer is grounded unless air units may fly day and night; in the dark only
    // night flyers go up.
    return IsDaylight() ? !nightFlying || IsDayAndNightAir() : nightFlying;
}

CPlacedUnit* CGameAirAndMines::GetAirUnit(int airNumber)
{
    CStackNode* node = GetAirUnitNode(airNumber);
    return node ? &node->value : nullptr;
}

// Numbers start at 1 from the head of the list, and 0 means the last unit. A number past the end
// gives null, as does a negative one, for which the loop leaves the head in place and the final
// test rejects it.
CStackNode* CGameAirAndMines::GetAirUnitNode(int airNumber)
{
    if (airNumber == 0)
        return m_airUnits.GetTail();
    CStackNode* node = m_airUnits.GetHead();
    for (int n = 1; n < airNumber && node; ++n)
        node = node->next;
    return airNumber > 0 ? node : nullptr;
}

// An empty result means the strike may go ahead; x and y may then name another hex, which the
// caller must use from there on.
CStr CGameAirAndMines::PrepareAirStrike(int airNumber, int& x, int& y)
{
    return TryPrepareAirStrike(airNumber, x, y) ? CStr("") : CStr(g_lastAirMessage);
}

bool CGameAirAndMines::TryPrepareAirStrike(int airNumber, int& x, int& y)
{
    g_lastAirMessage = "";
    const CPlacedUnit* airUnit = GetAirUnit(airNumber);
    // No such air unit is not a refusal: the message stays empty and the hex unchanged.
    if (!airUnit)
        return true;
    if (!CanAirStrikeHex(*airUnit, x, y))
        return false;
    // Drift comes after the checks, so they apply to the hex aimed at and not to the one finally
    // hit.
    if (IsType(*airUnit, HBO))
        DriftCarpetTarget(x, y, 2);
    return true;
}

// Carpet strikes, those of type HBO, need no spotted target and ignore the limit per hex, but they
// too may not be aimed at a hex of the moving side.
bool CGameAirAndMines::CanAirStrikeHex(const CPlacedUnit& airUnit, int x, int y)
{
    g_lastAirMessage = "";
    const bool carpet = IsType(airUnit, HBO);
    if (!airUnit.m_unit || !CanFlyNow(*airUnit.m_unit))
        return Refuse(kCannotFly);
    if (!HasOptionalRule(RULE_BY_THE_MAP) && !carpet && !IsHexSpottedForUnit(airUnit, x, y))
        return Refuse(kUnspotted);
    if (GetHexSide(x, y) == m_turnRecord.m_side)
        return Refuse(kOwnUnits);
    const int limit = m_parameters.m_airStrikeHexLimit;
    // The count holds the strength of earlier strikes, and the new one is not added before the
    // test. With a limit of 12, a hex at 10 still accepts a strike of strength 8 and then stands
    // at 18. A limit of 0 means none.
    if (!carpet && limit != 0 && m_airStrikes.At(x, y) >= limit)
        return Refuse(kStrikeLimit);
    return true;
}

void CGameAirAndMines::DriftCarpetTarget(int& x, int& y, int steps) const
{
    // The first failed draw ends the drift. With two steps the target stays put in half the cases,
    // moves once in a quarter and twice in a quarter; the second step may lead back to the start.
    for (int step = 0; step < steps && Random() < 0.5; ++step) {
        CRandomChooser chooser;
        int tx = x;
        int ty = y;
        for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
            int nx = 0;
            int ny = 0;
            if (m_map.GetNeighbour(d, x, y, nx, ny) && chooser.Offer()) {
                tx = nx;
                ty = ny;
            }
        }
        x = tx;
        y = ty;
    }
}

CStr CGameAirAndMines::ResolveAirStrike(int airNumber, int x, int y, int targetPosition)
{
    CPlacedUnit* airUnit = GetAirUnit(airNumber);
    if (!airUnit)
        return "";
    CPlacedUnit* chosen = GetStackUnit(x, y, targetPosition);
    if (!chosen) {
        g_lastAirMessage = kNoTarget;
        return kNoTarget;
    }
    CStr report;
    const bool carpet = IsType(*airUnit, HBO);
    // A carpet strike, or any strike under the optional rule, attacks the whole stack; the chosen
    // position then only has to hold a unit.
    if (carpet || HasOptionalRule(RULE_ALT_AIR_STRIKE)) {
        // A block may take its target off the map: the next unit is taken
        // before it.
        for (CStackNode* node = GetStackAt(x, y).GetHead(); node;) {
            CStackNode* next = node->next;
            report += AirStrikeUnit(airNumber, node->value, x, y, false);
            node = next;
        }
    } else {
        report = AirStrikeUnit(airNumber, *chosen, x, y, false);
    }
    // Carpet strikes are left out of the sum, as they are exempt from the limit it serves.
    if (!carpet)
        m_airStrikes.At(x, y) += airUnit->m_strength;
    return report;
}

CStr CGameAirAndMines::AirStrikeUnit(int airNumber, CPlacedUnit& target, int x, int y, bool interdiction)
{
    // The target is described before the result is applied, so the text shows it as it stood when
    // attacked.
    const CStr block = CStr("Target unit: ") + GetDualViewUnitText(target, x, y) + "\n";
    int losses = 0;
    bool moraleFailed = false;
    int fatigue = 0;
    // The attack must be worked out first because it fills the three results applied below,
    // although its text comes last in the report.
    const CStr attack = AirAttackText(airNumber, target, x, y, interdiction, losses, moraleFailed, fatigue);
    return block + ApplyFireResultAndRetreat(losses, moraleFailed, fatigue, target, x, y) + attack;
}

// Works out an attack without applying it to the target. The results are cleared at the start, so
// a missing air unit leaves no loss, no fatigue and no failed morale.
CStr CGameAirAndMines::AirAttackText(int airNumber, const CPlacedUnit& target, int x, int y, bool interdiction,
                                     int& losses, bool& moraleFailed, int& fatigue)
{
    losses = 0;
    moraleFailed = false;
    fatigue = 0;
    const CPlacedUnit* airUnit = GetAirUnit(airNumber);
    if (!airUnit)
        return "";
    const int hexModifier = GetTargetHexModifier(target, x, y);
    // The target's hex is passed as the firing hex too, as the air unit attacks from above it.
    int value = GetFireValue(*airUnit, x, y, target, x, y, 0, true);
    const int modifier = GetCombatModifier(*airUnit);
    if (interdiction)
        value = value * m_parameters.m_interdictionEffect / 100;
    else
        RollHexRubble(x, y, value, modifier);
    std::ostringstream out;
    out << "      Modifier = " << hexModifier << "%\n!      Fire = "
        << GetFireValueText(value, modifier, *airUnit, x, y, target, x, y).GetText() << "\n";
    const int loss = RollFireLosses(value, modifier + hexModifier, target.GetSide());
    fatigue = RollFatigueGain(target, loss);
    losses = CountLosses(target, loss);
    // A carpet strike doubles the loss only when deciding whether morale is tested; the losses and
    // fatigue above use the plain figure.
    moraleFailed = NeedsMoraleCheck(target, IsType(*airUnit, HBO) ? 2 * loss : loss) && !MoraleCheck(target);
    return CStr(out);
}

// Enemy aircraft get the first draw and missiles a second one only if that fails; byAir tells the
// caller which succeeded. An interception value of 30 is a chance of 0.3, or 0.15 when halved, and
// the halving is dropped where air units fly day and night.
bool CGameAirAndMines::IsAirMissionIntercepted(bool& byAir, int x, int y, bool halve) const
{
    const int enemy = OtherSide(m_turnRecord.m_side);
    byAir = false;
    if (enemy < 0)
        return false;
    double chance = m_parameters.m_airInterception[enemy] * 0.01;
    if (halve && !IsDayAndNightAir())
        chance *= 0.5;
    if ((IsDaylight() || IsDayAndNightAir()) && Random() < chance) {
        byAir = true;
        return true;
    }
    return IsInEnemySamCover(x, y, enemy) && Random() < m_parameters.m_samIntercept[enemy] * 0.01;
}

// Here side is the owner of the sites, and enemy is that side's opponent. A site covers the hex if
// its value reaches the distance, unless the opponent holds the site's own hex.
bool CGameAirAndMines::IsInEnemySamCover(int x, int y, int side) const
{
    const int enemy = OtherSide(side);
    bool anySite = false;
    for (int hx = 0; hx < m_map.GetWidth(); ++hx) {
        for (int hy = 0; hy < m_map.GetHeight(); ++hy) {
            const CHexSideValue& site = m_samCover.At(hx, hy);
            if (site.m_side != side)
                continue;
            anySite = true;
            if (GetHexSide(hx, hy) != enemy && site.m_value >= HexDistance(hx, hy, x, y))
                return true;
        }
    }
    // A side with no site anywhere on the map counts as covering all of it. Sites in lost hexes
    // still set anySite, so losing them removes cover instead of extending it.
    return !anySite;
}

// The first hex is the firer's, the second the aircraft's. The firer is marked as having fired
// whatever the result, while a missing firer returns before any roll.
CStr CGameAirAndMines::AntiAircraftFireText(int x1, int y1, int x2, int y2, int firerPosition,
                                            CPlacedUnit& airUnit)
{
    CPlacedUnit* firer = GetStackUnit(x1, y1, firerPosition);
    if (!firer)
        return "";
    const int value = GetAntiAircraftFireValue(*firer, x1, y1, airUnit, x2, y2);
    const int loss = RollFireLosses(value, GetCombatModifier(*firer), airUnit.GetSide());
    const int losses = CountTens(loss);
    const int fatigue = RollFatigueGain(airUnit, loss);
    const bool moraleFailed = NeedsMoraleCheck(airUnit, loss) && !MoraleCheck(airUnit);
    firer->m_marks |= MARK_AA_FIRED;
    return ApplyFireResult(losses, moraleFailed, fatigue, airUnit);
}

void CGameAirAndMines::PerformAirRecon(int airNumber, int x, int y, CHexList& changed)
{
    const CPlacedUnit* airUnit = GetAirUnit(airNumber);
    const int side = airUnit ? airUnit->GetSide() : -1;
    // The side is used as an index into the spotting levels, so anything but 0 or 1 stops here.
    if (side != 0 && side != 1)
        return;
    const int r = GetVisibilityRange();
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    m_map.GetClippedBox(x, y, r, x0, x1, y0, y1);
    for (int hx = x0; hx <= x1; ++hx) {
        for (int hy = y0; hy <= y1; ++hy) {
            if (GetHexSide(hx, hy) != OtherSide(side))
                continue;
            int& level = m_spotLevels[side].At(hx, hy);
            const int result = RollAirRecon(*airUnit, x, y, hx, hy, r);
            // Identification is always recorded, but mere detection only lifts an unseen hex, so a
            // poorer roll never lowers what is already known.
            if (result == SPOT_IDENTIFIED || (result == SPOT_DETECTED && level == SPOT_UNSEEN)) {
                level = result;
                SetHexFlags(hx, hy, HEX_RECON_SPOTTED);
                changed.Append(CHexPair(hx, hy));
            }
        }
    }
}

int CGameAirAndMines::RollAirRecon(const CPlacedUnit& airUnit, int x, int y, int hx, int hy, int r) const
{
    const int d = HexDistance(x, y, hx, hy);
    // The search box has corners beyond the range; they are turned away before a random number is
    // drawn.
    if (d > r)
        return SPOT_UNSEEN;
    const double strength = airUnit.m_strength;
    double factor = strength / (strength + 3);
    if (airUnit.HasStatus(BROKEN))
        factor = 0;
    else if (airUnit.HasStatus(DISRUPTED))
        factor *= 0.5;
    // Strength 3 gives a factor of 0.5. At distance 2 with a terrain modifier of 0 the chance is
    // 100 * 0.5 / 2 * 0.01 = 0.25, before quality: a draw below 0.125 identifies, one from there
    // up to 0.25 detects.
    double chance = (m_parameters.m_terrainCombatModifier[GetTerrain(hx, hy)] + 100) * factor / (0.5 * d + 1) * 0.01;
    if (airUnit.m_unit)
        chance *= GetReconQualityFactor(airUnit.m_unit->m_quality);
    const double draw = Random();
    if (draw < chance / 2)
        return SPOT_IDENTIFIED;
    return draw < chance ? SPOT_DETECTED : SPOT_UNSEEN;
}

bool CGameAirAndMines::CheckInterdiction(int x, int y)
{
    const int enemy = OtherSide(m_turnRecord.m_side);
    // The choice of air unit only shows that there is one; ResolveInterdiction chooses again.
    if (enemy < 0 || !IsDaylight() || m_visibility <= 1 || m_parameters.m_airInterdiction[enemy] == 0
        || ChooseInterdictionAirUnit() == 0)
        return false;
    int travelling = 0;
    for (const CPlacedUnit& unit : GetStackAt(x, y))
        if (IsTravelling(unit))
            travelling += GetStackingStrength(unit);
    // In floating point: the share of a full hex is a small fraction.
    double chance = static_cast<double>(travelling) * m_parameters.m_airInterdiction[enemy]
        / (std::max(m_parameters.m_maximumStacking, 1) * 100.0)
        * (m_parameters.m_terrainCombatModifier[GetTerrain(x, y)] + 100) * 0.01;
    if (IsDawnTurn() || IsDuskTurn())
        chance *= 0.5;
    if (HasOptionalRule(RULE_LOW_VISIBILITY_AIR))
        chance *= m_parameters.GetAirLimitation(m_visibility) * 0.01;
    m_interdictionPending = Random() < chance;
    return m_interdictionPending;
}

int CGameAirAndMines::ChooseInterdictionAirUnit() const
{
    const int enemy = OtherSide(m_turnRecord.m_side);
    CRandomChooser chooser;
    int chosen = 0;
    int number = 1;
    for (const CPlacedUnit& unit : m_airUnits) {
        if (unit.GetSide() == enemy && !IsType(unit, RA) && !IsType(unit, HBO)
            && !HasAbility(unit, ABILITY_SINGLE_USE) && !HasAbility(unit, ABILITY_JET) && chooser.Offer())
            chosen = number;
        // Unsuitable units are counted too, so the number fits GetAirUnit. The result 0 means none
        // here but the last unit there, so callers must test for it first.
        ++number;
    }
    return chosen;
}

// One travelling unit is picked at random as the target. If none is left, or no air unit suits,
// the text is empty, but the pending flag is cleared all the same.
CStr CGameAirAndMines::ResolveInterdiction(int x, int y)
{
    m_interdictionPending = false;
    CRandomChooser chooser;
    CPlacedUnit* target = nullptr;
    for (CPlacedUnit& unit : GetStackAt(x, y))
        if (IsTravelling(unit) && chooser.Offer())
            target = &unit;
    const int airNumber = target ? ChooseInterdictionAirUnit() : 0;
    if (airNumber == 0)
        return "";
    return AirStrikeUnit(airNumber, *target, x, y, true);
}

bool CGameAirAndMines::IsDeceivable(const CPlacedUnit& unit)
{
    return unit.HasStatus(TRAVEL_MODE) && !unit.IsFlyingHelicopter();
}

// The deceiving side is the opponent of whoever holds the hex. One deceivable unit in the
// selection is enough for the draw, but a position without a unit cancels the check.
bool CGameAirAndMines::CheckDeception(const int* positions, int count, int x, int y)
{
    const int enemy = OtherSide(GetHexSide(x, y));
    if (!IsDeceptionUnitInRange(x, y, enemy))
        return false;
    bool deceivable = false;
    for (int i = 0; i < count; ++i) {
        const CPlacedUnit* unit = GetStackUnit(x, y, positions[i]);
        if (!unit)
            return false;
        deceivable = deceivable || IsDeceivable(*unit);
    }
    if (!deceivable)
        return false;
    m_deceptionPending = Random() < m_parameters.m_deceptionEffect[enemy] * 0.01;
    return m_deceptionPending;
}

CStr CGameAirAndMines::ApplyDeceptionDisruption(const int* positions, int count, int x, int y)
{
    m_deceptionPending = false;
    CStackNodes nodes;
    if (!GetSelectedNodes(x, y, positions, count, nodes))
        return "";
    for (CStackNode* node : nodes) {
        CPlacedUnit& unit = node->value;
        if (!IsDeceivable(unit))
            continue;
        // A broken unit is not marked disrupted as well, yet it loses its movement like the
        // others.
        if (!unit.HasStatus(BROKEN))
            unit.SetStatus(DISRUPTED);
        // Counting the full allowance as used leaves the unit no movement.
        unit.m_movementUsed = GetMovementAllowance(unit);
    }
    return kDeceived;
}
