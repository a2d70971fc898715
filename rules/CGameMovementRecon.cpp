// Recon Spotting: recon units look for the enemy within visibility range.
#include "CGameMovement.h"

#include "CObUnit.h"
#include "CRandom.h"
#include "HexGeometry.h"

namespace {

const char* const kReconOutsideMovement = "Can only perform Recon Spotting in Movement Phase";
const char* const kNoneToRecon = "No units have been selected to perform Recon Spotting";
const char* const kReconOtherSide = "Cannot perform Recon Spotting using units from other side";
const char* const kNotRecon = "Selected unit is not a Recon unit";
const char* const kReconPoints = "Unit does not have enough Movement Points to perform Recon Spotting";

// Each hex beyond the first adds a quarter to what the chance is divided by.
constexpr double RANGE_FALLOFF = 0.25;

} // namespace

double CGameMovement::GetReconQualityFactor(int quality)
{
    switch (quality) {
    case QUALITY_F:
        return 0.4;
    case QUALITY_E:
        return 0.6;
    case QUALITY_D:
        return 0.8;
    case QUALITY_B:
        return 1.25;
    case QUALITY_A:
        return 1.5;
    default:
        return 1.0; // C and X
    }
}

CStr CGameMovement::ReconSpotting(int x, int y, const int* positions, int count, CHexList& changed)
{
    if (IsOutsideMovementPhase())
        return kReconOutsideMovement;
    const CStackNodes nodes = SelectUnits(x, y, positions, count);
    if (nodes.empty())
        return kNoneToRecon;
    if (IsHexOfOtherSide(x, y))
        return kReconOtherSide;
    // The whole selection is checked before anyone looks, so a refusal leaves movement points and
    // spotting levels as they were.
    for (const CStackNode* node : nodes) {
        const CPlacedUnit& unit = node->value;
        if (!unit.m_unit || unit.m_unit->m_type != REC)
            return kNotRecon;
        if (GetMovementAllowance(unit) < unit.m_movementUsed + GetActionCost(unit))
            return kReconPoints;
    }
    const int side = m_turnRecord.m_side;
    const int enemy = OtherSide(side);
    CHexGrid<int>& levels = m_spotLevels[side];
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    m_map.GetClippedBox(x, y, GetVisibilityRange(), x0, x1, y0, y1);
    for (CStackNode* node : nodes) {
        CPlacedUnit& unit = node->value;
        for (int hx = x0; hx <= x1; ++hx) {
            for (int hy = y0; hy <= y1; ++hy) {
                // Identified hexes are skipped, so units later in the selection spend no rolls on
                // what an earlier one has already identified.
                if (GetHexSide(hx, hy) != enemy || levels.At(hx, hy) == SPOT_IDENTIFIED)
                    continue;
                const int level = RollReconSpotting(unit, x, y, hx, hy);
                // Levels never fall here: detected replaces unseen, identified replaces either. A
                // hex detected by one unit and identified by the next is appended twice.
                if (level == SPOT_IDENTIFIED || (level == SPOT_DETECTED && levels.At(hx, hy) == SPOT_UNSEEN)) {
                    levels.At(hx, hy) = level;
                    changed.Append(CHexPair(hx, hy));
                }
            }
        }
        // Charged once per unit, whether or not it found anything.
        unit.AddMovementPointsUsed(GetActionCost(unit));
    }
    return "";
}

int CGameMovement::RollReconSpotting(const CPlacedUnit& unit, int x, int y, int tx, int ty) const
{
    // Tested before the roll, so a blocked hex uses no random number.
    if (!TestLineOfSight(x, y, tx, ty))
        return SPOT_UNSEEN;
    // Whole-number arithmetic: 55 with a modifier of 10 gives 55 * 110 / 100 = 60, the fraction
    // being dropped.
    const int strength = GetStackingStrength(unit) * (GetCombatModifier(unit) + 100) / 100;
    // Rises with strength but stays below 1: 100 gives 0.5, 300 gives 0.75. The test keeps zero or
    // negative values from producing a chance.
    double chance = strength > 0 ? strength / (strength + 100.0) : 0.0;
    if (unit.HasStatus(BROKEN))
        chance = 0.0;
    else if (unit.HasStatus(DISRUPTED))
        chance /= 2;
    const int terrainModifier = m_parameters.m_terrainCombatModifier[GetTerrain(tx, ty)];
    const int distance = HexDistance(x, y, tx, ty);
    // The terrain modifier is that of the target hex. A chance of 0.5 with modifier -20 at
    // distance 3 gives 80 * 0.5 / 1.5 * 0.01 = 0.267; quality B then raises it to 0.333.
    chance = (terrainModifier + 100) * chance / ((distance - 1) * RANGE_FALLOFF + 1) * 0.01;
    chance *= GetReconQualityFactor(unit.m_unit ? unit.m_unit->m_quality : QUALITY_C);
    // One roll decides both results. With a chance of 0.333, a roll below 0.167 identifies, one
    // from there up to 0.333 detects, and anything higher finds nothing.
    const double u = Random();
    if (u < chance / 2)
        return SPOT_IDENTIFIED;
    if (u < chance)
        return SPOT_DETECTED;
    return SPOT_UNSEEN;
}
