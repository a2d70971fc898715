#include "CGameSpotting.h"

#include "CObOrganization.h"
#include "CObUnit.h"
#include "CRandom.h"
#include "HexGeometry.h"

#include <algorithm>

namespace {

// The hex flags that make an empty hex worth seeing: fortifications,
// minefields, obstacles and chemicals.
constexpr unsigned int HEX_WORKS = HEX_FORTIFICATIONS | HEX_MINES_OR_OBSTACLES | HEX_CHEMICALS;

// A look by an unbroken unit identifies; one by broken units only detects.
void RaiseLevel(int& level, bool identified)
{
    if (identified)
        level = SPOT_IDENTIFIED;
    else if (level == SPOT_UNSEEN)
        level = SPOT_DETECTED;
}

} // namespace

CGameSpotting::CGameSpotting()
{
    AllocateScratch();
}

CGameSpotting::~CGameSpotting() = default;

bool CGameSpotting::LoadData()
{
    FreeScratch();
    const bool loaded = CGameLineOfSight::LoadData();
    AllocateScratch();
    return loaded;
}

void CGameSpotting::AllocateScratch()
{
    const int width = m_map.GetWidth();
    const int height = m_map.GetHeight();
    for (CHexGrid<int>& levels : m_previousLevels)
        levels.Resize(width, height);
    m_changed.Resize(width, height);
}

void CGameSpotting::FreeScratch()
{
    for (CHexGrid<int>& levels : m_previousLevels)
        levels.Resize(0, 0);
    m_changed.Resize(0, 0);
}

void CGameSpotting::RecomputeSpotting()
{
    const int width = m_map.GetWidth();
    const int height = m_map.GetHeight();
    for (CHexGrid<int>& levels : m_spotLevels)
        levels.Fill(SPOT_UNSEEN);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            ClearHexFlags(x, y, HEX_RECON_SPOTTED);

    m_countAllUnits = true;
    const int mover = m_turnRecord.m_side;
    const int enemy = OtherSide(mover);
    const int range = GetVisibilityRange();
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const int holder = GetHexSide(x, y);
            if (holder == mover) {
                SpotFromHex(x, y, mover, range);
            } else if (holder == enemy) {
                m_spotLevels[enemy].At(x, y) = SPOT_IDENTIFIED;
                DetectCounterbattery(x, y, mover);
                DetectDust(x, y, mover, range);
            } else if (holder == -1 && TestHexFlags(x, y, HEX_WORKS)) {
                SpotWorks(x, y, range);
            }
        }
    }
    m_countAllUnits = false;
}

void CGameSpotting::RecomputeAndListChanges(CHexList& changed)
{
    m_previousLevels[0] = m_spotLevels[0];
    m_previousLevels[1] = m_spotLevels[1];
    RecomputeSpotting();
    const int width = m_map.GetWidth();
    const int height = m_map.GetHeight();
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (m_spotLevels[0].At(x, y) != m_previousLevels[0].At(x, y) ||
                m_spotLevels[1].At(x, y) != m_previousLevels[1].At(x, y) || m_changed.At(x, y) ||
                TestHexFlags(x, y, HEX_RECON_SPOTTED))
                changed.Append(CHexPair(x, y));
        }
    }
    m_changed.Fill(0);
}

void CGameSpotting::UpdateHexSpotting(int x, int y)
{
    // The viewer's level of an occupied hex is the hex's enemy level.
    const int holder = GetHexSide(x, y);
    const int viewer = holder == -1 ? m_turnRecord.m_side : OtherSide(holder);
    int& level = m_spotLevels[viewer].At(x, y);
    if (level != SPOT_IDENTIFIED && IsHexSeenBySide(x, y, viewer)) {
        level = SPOT_IDENTIFIED;
        m_changed.At(x, y) = 1;
    }
}

bool CGameSpotting::IsHexSeenBySide(int x, int y, int side) const
{
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    m_map.GetClippedBox(x, y, GetVisibilityRange(), x0, x1, y0, y1);
    for (int hx = x0; hx <= x1; ++hx)
        for (int hy = y0; hy <= y1; ++hy)
            if (GetHexSide(hx, hy) == side && HasUnbrokenUnit(hx, hy) && TestLineOfSight(hx, hy, x, y))
                return true;
    return false;
}

bool CGameSpotting::IsHexSpotted(int x, int y, int side) const
{
    if (side != 0 && side != 1) {
        const int holder = GetHexSide(x, y);
        side = holder == -1 ? m_turnRecord.m_side : OtherSide(holder);
    }
    return m_spotLevels[side].At(x, y) == SPOT_IDENTIFIED || IsHexSeenBySide(x, y, side);
}

bool CGameSpotting::IsHexSpottedForUnit(const CPlacedUnit& firer, int x, int y) const
{
    if (TestHexFlags(x, y, HEX_RECON_SPOTTED))
        return true;
    const CObOrganization* organisation = GetCommandingOrganization(firer, false);
    const int side = firer.GetSide();
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    m_map.GetClippedBox(x, y, GetVisibilityRange(), x0, x1, y0, y1);
    for (int hx = x0; hx <= x1; ++hx)
        for (int hy = y0; hy <= y1; ++hy)
            if (GetHexSide(hx, hy) == side && HasUnbrokenUnitUnder(hx, hy, organisation) &&
                TestLineOfSight(hx, hy, x, y))
                return true;
    return false;
}

void CGameSpotting::SpotFromHex(int x, int y, int side, int range)
{
    const int enemy = OtherSide(side);
    m_spotLevels[side].At(x, y) = SPOT_IDENTIFIED;
    const bool seesClearly = HasUnbrokenUnit(x, y);
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    m_map.GetClippedBox(x, y, range, x0, x1, y0, y1);
    for (int ex = x0; ex <= x1; ++ex) {
        for (int ey = y0; ey <= y1; ++ey) {
            if (GetHexSide(ex, ey) != enemy || !TestLineOfSight(x, y, ex, ey))
                continue;
            RaiseLevel(m_spotLevels[enemy].At(x, y), HasUnbrokenUnit(ex, ey));
            RaiseLevel(m_spotLevels[side].At(ex, ey), seesClearly);
        }
    }
}

void CGameSpotting::SpotWorks(int x, int y, int range)
{
    // Only hexes within visibility range can pass the line-of-sight test, and
    // neighbours always do, so the square around the hex holds every viewer.
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    m_map.GetClippedBox(x, y, std::max(range, 1), x0, x1, y0, y1);
    for (int hx = x0; hx <= x1; ++hx) {
        for (int hy = y0; hy <= y1; ++hy) {
            const int side = GetHexSide(hx, hy);
            if (side == -1)
                continue;
            int& level = m_spotLevels[side].At(x, y);
            if (level != SPOT_IDENTIFIED && TestLineOfSight(x, y, hx, hy))
                level = SPOT_IDENTIFIED;
        }
    }
}

void CGameSpotting::DetectCounterbattery(int x, int y, int viewer)
{
    constexpr int radius = 10;
    for (CPlacedUnit& unit : GetStackAt(x, y)) {
        if (!unit.HasStatus(COUNTERBATTERY_MARK))
            continue;
        if (!TestHexFlags(x, y, HEX_RECON_SPOTTED)) {
            const int distance = GetDistanceToSide(x, y, viewer, radius);
            if (distance <= radius &&
                Random() < GetDetectionChance(unit, distance, m_parameters.m_counterbattery[viewer]))
                MarkDetected(x, y, viewer);
        }
        unit.ClearStatus(COUNTERBATTERY_MARK);
    }
}

void CGameSpotting::DetectDust(int x, int y, int viewer, int range)
{
    const int radius = 2 * range;
    for (CPlacedUnit& unit : GetStackAt(x, y)) {
        if (!unit.HasStatus(MOVED_MARK))
            continue;
        if (!TestHexFlags(x, y, HEX_RECON_SPOTTED) && IsDaylight() && m_groundCondition == CONDITION_NORMAL) {
            const int distance = GetDistanceToSide(x, y, viewer, radius);
            if (distance <= radius &&
                Random() < GetDetectionChance(unit, distance, m_parameters.m_dustSpotting[viewer]))
                MarkDetected(x, y, viewer);
        }
        unit.ClearStatus(MOVED_MARK);
    }
}

double CGameSpotting::GetDetectionChance(const CPlacedUnit& unit, int distance, int percent) const
{
    const int road = std::max(m_parameters.m_roadStacking, 1);
    return unit.m_strength * 10.0 / road * (1.0 / distance) * percent * 0.01;
}

void CGameSpotting::MarkDetected(int x, int y, int viewer)
{
    RaiseLevel(m_spotLevels[viewer].At(x, y), false);
    SetHexFlags(x, y, HEX_RECON_SPOTTED);
}

int CGameSpotting::GetDistanceToSide(int x, int y, int side, int radius) const
{
    int nearest = radius + 1;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    m_map.GetClippedBox(x, y, radius, x0, x1, y0, y1);
    for (int hx = x0; hx <= x1; ++hx)
        for (int hy = y0; hy <= y1; ++hy)
            if (GetHexSide(hx, hy) == side)
                nearest = std::min(nearest, HexDistance(x, y, hx, hy));
    return nearest;
}

bool CGameSpotting::HasUnbrokenUnit(int x, int y) const
{
    for (const CPlacedUnit& unit : GetStackAt(x, y))
        if (!unit.HasStatus(BROKEN))
            return true;
    return false;
}

bool CGameSpotting::HasUnbrokenUnitUnder(int x, int y, const CObOrganization* organisation) const
{
    for (const CPlacedUnit& unit : GetStackAt(x, y))
        if (!unit.HasStatus(BROKEN) && (!organisation || organisation->IsAncestorOf(unit.m_unit)))
            return true;
    return false;
}
