/*
 * Works out what each side sees of the map and stores it as one grid of levels per side, indexed
 * by the viewing side. A full recompute first sorts the hexes into held ones per side and unheld
 * ones with works, then raises levels from lines of sight, counterbattery and dust. Between
 * recomputes, UpdateHexSpotting and the query methods look at the live stacks instead of those
 * lists. Hexes raised in between are marked, so that the next list of changes still includes them.
 */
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
    // Levels never fall here: a look by broken units leaves an identified hex identified.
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
    // Loading can change the map size, so the scratch grids are made again afterwards. This
    // happens even when the load fails, which keeps them matched to the map as it then stands.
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
    for (CHexGrid<int>& levels : m_spotLevels)
        levels.Fill(SPOT_UNSEEN);
    // Must come before any spotting: it drops the old recon marks and builds the lists and column
    // index that the steps below search.
    GatherHexes();

    // Every step only raises levels, which comes to the same in any order,
    // and only the enemy's hexes draw random numbers: visiting the kinds of
    // hex one after the other, each in column order, is as good as one visit
    // of every hex in column order.
    m_countAllUnits = true;
    const int mover = m_turnRecord.m_side;
    const int enemy = OtherSide(mover);
    const int range = GetVisibilityRange();
    // Looking from the mover's hexes is enough, because SpotFromHex settles both directions for
    // each pair of opposing hexes.
    for (const CHexPair& hex : m_heldHexes[mover])
        SpotFromHex(hex.GetX(), hex.GetY(), mover, range);
    for (const CHexPair& hex : m_heldHexes[enemy]) {
        m_spotLevels[enemy].At(hex.GetX(), hex.GetY()) = SPOT_IDENTIFIED;
        // Counterbattery goes first. If it succeeds it sets the recon flag, and the dust step then
        // makes no roll for the hex.
        DetectCounterbattery(hex.GetX(), hex.GetY(), mover);
        DetectDust(hex.GetX(), hex.GetY(), mover, range);
    }
    for (const CHexPair& hex : m_worksHexes)
        SpotWorks(hex.GetX(), hex.GetY(), range);
    m_countAllUnits = false;
}

void CGameSpotting::GatherHexes()
{
    for (std::vector<CHexPair>& hexes : m_heldHexes)
        hexes.clear();
    m_worksHexes.clear();

    m_occupiedHexes.clear();
    // The column index built below needs this list in ascending column order, an order the split
    // by side preserves.
    ListOccupiedHexes(m_occupiedHexes);
    for (const CHexPair& hex : m_occupiedHexes) {
        const int holder = GetHexSide(hex.GetX(), hex.GetY());
        if (holder == 0 || holder == 1)
            m_heldHexes[holder].push_back(hex);
    }

    // Recon marks off everywhere; the empty hexes with works.
    m_flaggedCells.clear();
    ListFlaggedHexes(m_flaggedCells);
    const int height = m_hexFlags.GetHeight();
    for (const int cell : m_flaggedCells) {
        // A reference into the grid, so clearing the recon bit changes the map itself, also for
        // cells skipped just after.
        unsigned int& flags = m_hexFlags.Cells()[cell];
        flags &= ~HEX_RECON_SPOTTED;
        if (!(flags & HEX_WORKS))
            continue;
        // Cells are numbered down the columns: with height 50, cell 123 is x = 2, y = 23.
        const int x = cell / height;
        const int y = cell % height;
        const int holder = GetHexSide(x, y);
        // Held hexes are left out, since their levels come from the looks between opposing hexes.
        if (holder != 0 && holder != 1)
            m_worksHexes.emplace_back(x, y);
    }

    const int width = m_map.GetWidth();
    // Entry x is the index of the first held hex in column x or beyond. For hexes in columns 2, 2
    // and 5 on a map 7 wide, the entries are 0, 0, 0, 2, 2, 2, 3, 3, so columns 2 to 4 span
    // indices 0 up to 2.
    for (int side = 0; side < 2; ++side) {
        const std::vector<CHexPair>& hexes = m_heldHexes[side];
        std::vector<int>& starts = m_columnStarts[side];
        starts.resize(width + 1);
        int index = 0;
        for (int x = 0; x <= width; ++x) {
            while (index < static_cast<int>(hexes.size()) && hexes[index].GetX() < x)
                ++index;
            starts[x] = index;
        }
    }
}

// Both columns are inclusive and must be on the map; the extra entry at the map's width serves x1
// + 1 for the last column. The span points into the held list, so it must not be kept across
// another GatherHexes.
std::span<const CHexPair> CGameSpotting::GetHeldHexesInColumns(int side, int x0, int x1) const
{
    const CHexPair* hexes = m_heldHexes[side].data();
    return {hexes + m_columnStarts[side][x0], hexes + m_columnStarts[side][x1 + 1]};
}

// Appends to the list without emptying it. Every hex with a fresh recon mark is listed, even if
// its levels are unchanged.
void CGameSpotting::RecomputeAndListChanges(CHexList& changed)
{
    m_previousLevels[0] = m_spotLevels[0];
    m_previousLevels[1] = m_spotLevels[1];
    RecomputeSpotting();
    const int width = m_map.GetWidth();
    const int height = m_map.GetHeight();
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            // The change marks are needed because UpdateHexSpotting raises levels before the copy
            // above is taken: a hex that stays identified would compare equal and be missed.
            if (m_spotLevels[0].At(x, y) != m_previousLevels[0].At(x, y) ||
                m_spotLevels[1].At(x, y) != m_previousLevels[1].At(x, y) || m_changed.At(x, y) ||
                TestHexFlags(x, y, HEX_RECON_SPOTTED))
                changed.Append(CHexPair(x, y));
        }
    }
    m_changed.Fill(0);
}

// Only ever raises a level, so it can show a hex newly seen but cannot hide one lost from sight;
// that takes a full recompute.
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

// One unbroken unit of the side with a line of sight is enough. It reads the stacks directly, so
// it does not depend on the lists of the last recompute.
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
    // Any side other than 0 or 1 asks for the natural viewer: the opponent of the holder, or the
    // side to move for an empty hex.
    if (side != 0 && side != 1) {
        const int holder = GetHexSide(x, y);
        side = holder == -1 ? m_turnRecord.m_side : OtherSide(holder);
    }
    // The stored level is tried first because the live look scans the whole visibility box. A
    // merely detected hex does not count as spotted, and the result of the look is not stored.
    return m_spotLevels[side].At(x, y) == SPOT_IDENTIFIED || IsHexSeenBySide(x, y, side);
}

bool CGameSpotting::IsHexSpottedForUnit(const CPlacedUnit& firer, int x, int y) const
{
    // A recon mark serves every firer, whatever its organisation.
    if (TestHexFlags(x, y, HEX_RECON_SPOTTED))
        return true;
    // Observers must belong to this organisation; if it is null, any unbroken unit of the firer's
    // side will do.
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
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    m_map.GetClippedBox(x, y, range, x0, x1, y0, y1);
    for (const CHexPair& hex : GetHeldHexesInColumns(enemy, x0, x1)) {
        const int ex = hex.GetX();
        const int ey = hex.GetY();
        // The column span has already limited x, so only the rows are left to check before the
        // costlier line-of-sight test.
        if (ey < y0 || ey > y1 || !TestLineOfSight(x, y, ex, ey))
            continue;
        // One sight line serves both ways, but each side's level depends on its own viewers:
        // broken units in one hex may merely detect an enemy that identifies them.
        RaiseLevel(m_spotLevels[enemy].At(x, y), HasUnbrokenUnit(ex, ey));
        RaiseLevel(m_spotLevels[side].At(ex, ey), HasUnbrokenUnit(x, y));
    }
}

void CGameSpotting::SpotWorks(int x, int y, int range)
{
    // Only hexes within visibility range can pass the line-of-sight test, and
    // neighbours always do, so the square around the hex holds every viewer.
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    m_map.GetClippedBox(x, y, std::max(range, 1), x0, x1, y0, y1);
    // Here broken units identify as well as unbroken ones, since works are seen without the
    // HasUnbrokenUnit test.
    for (int side = 0; side < 2; ++side) {
        int& level = m_spotLevels[side].At(x, y);
        for (const CHexPair& hex : GetHeldHexesInColumns(side, x0, x1))
            if (level != SPOT_IDENTIFIED && hex.GetY() >= y0 && hex.GetY() <= y1 &&
                TestLineOfSight(x, y, hex.GetX(), hex.GetY()))
                level = SPOT_IDENTIFIED;
    }
}

// Rolls once for each marked unit until one gives the hex away. The mark is cleared whatever the
// outcome, so each counts for a single recompute.
void CGameSpotting::DetectCounterbattery(int x, int y, int viewer)
{
    constexpr int radius = 10;
    for (CPlacedUnit& unit : GetStackAt(x, y)) {
        if (!unit.HasStatus(COUNTERBATTERY_MARK))
            continue;
        if (!TestHexFlags(x, y, HEX_RECON_SPOTTED)) {
            // With no viewer in range the distance comes back as radius + 1, so the test below
            // fails and no random number is drawn.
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
        // At night or on other ground no dust is seen, yet the moved mark is still used up below.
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
    // Keeps the division below defined when the stacking parameter is zero or negative.
    const int road = std::max(m_parameters.m_roadStacking, 1);
    // Strength 50, road stacking 100, distance 5 and 40 percent give 5 * 0.2 * 0.4 = 0.4. Large
    // units close by can exceed 1, which makes detection certain. The distance must not be 0,
    // which holds as the viewer's hexes are never the unit's own.
    return unit.m_strength * 10.0 / road * (1.0 / distance) * percent * 0.01;
}

void CGameSpotting::MarkDetected(int x, int y, int viewer)
{
    // Detection lifts an unseen hex one step and leaves a higher level as it is.
    RaiseLevel(m_spotLevels[viewer].At(x, y), false);
    SetHexFlags(x, y, HEX_RECON_SPOTTED);
}

int CGameSpotting::GetDistanceToSide(int x, int y, int side, int radius) const
{
    // Starting one beyond the radius doubles as the answer for nobody near, and caps hexes in the
    // corners of the box that lie farther off.
    int nearest = radius + 1;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    m_map.GetClippedBox(x, y, radius, x0, x1, y0, y1);
    for (const CHexPair& hex : GetHeldHexesInColumns(side, x0, x1))
        if (hex.GetY() >= y0 && hex.GetY() <= y1)
            nearest = std::min(nearest, HexDistance(x, y, hex.GetX(), hex.GetY()));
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
    // The unit that is unbroken must itself be under the organisation; two different units cannot
    // satisfy the conditions between them.
    for (const CPlacedUnit& unit : GetStackAt(x, y))
        if (!unit.HasStatus(BROKEN) && (!organisation || organisation->IsAncestorOf(unit.m_unit)))
            return true;
    return false;
}
