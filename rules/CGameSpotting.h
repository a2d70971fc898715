#pragma once

#include "CGameLineOfSight.h"

#include <span>
#include <vector>

class CObOrganization;

// Layer 7 of the game state: fog of war. Each side's spot grid (held by the
// root) says how that side knows every hex: unseen, detected (units are
// there) or identified (the units are seen). A full recompute rebuilds both
// grids from line of sight at the start of the game and of every movement and
// defensive fire phase; in between the levels only rise, one hex at a time.
//
// Sight between a hex of the side to move and an enemy hex is mutual: each
// side identifies the other's hex when an unbroken unit looks, and only
// detects it when every looking unit is broken. The side not moving may also
// be detected by the fire of its marked artillery and by the dust of its
// moves.
class CGameSpotting : public CGameLineOfSight {
public:
    CGameSpotting();
    ~CGameSpotting() override;

    // The lower layers' load, then the scratch grids at the new map size.
    bool LoadData() override;

    // Both sides' levels of every hex from scratch; clears every recon mark.
    void RecomputeSpotting();
    // Keeps the levels, recomputes, then appends in column order each hex
    // whose level changed for either side, whose level a single-hex update
    // raised since the last listing, or that carries a recon mark.
    void RecomputeAndListChanges(CHexList& changed);
    // After something happened in a hex: the opponent of its holder (the
    // side to move for an empty hex) identifies it when one of its units sees
    // it now.
    void UpdateHexSpotting(int x, int y);

    // Some unbroken unit of the side sees the hex from within visibility
    // range.
    bool IsHexSeenBySide(int x, int y, int side) const;
    // The side (-1: the opponent of the hex's holder, the side to move for an
    // empty hex) has identified the hex or sees it now.
    bool IsHexSpotted(int x, int y, int side) const;
    // A unit firing without line of sight has a spotter for the hex: a recon
    // mark on it, or an unbroken unit under the firer's commanding
    // organisation (any unit of its side when it has none) that sees it.
    bool IsHexSpottedForUnit(const CPlacedUnit& firer, int x, int y) const;

private:
    void AllocateScratch();
    void FreeScratch();

    // The steps of a recompute. The first clears every recon mark and lists,
    // in column order, the hexes each side holds and the empty hexes with
    // works; the others find the held hexes in those lists.
    void GatherHexes();
    // The hexes of the side's list in columns x0 to x1.
    std::span<const CHexPair> GetHeldHexesInColumns(int side, int x0, int x1) const;
    // The side to move's hex sees, and is seen from, the enemy hexes around it.
    void SpotFromHex(int x, int y, int side, int range);
    // Fortifications, mines, obstacles and chemicals in an empty hex become
    // known to every side that sees them, by any unit.
    void SpotWorks(int x, int y, int range);
    // Marked artillery and moved units of the enemy's hex may be detected by
    // the viewer; their marks are cleared either way.
    void DetectCounterbattery(int x, int y, int viewer);
    void DetectDust(int x, int y, int viewer, int range);
    // The chance that a unit is detected at `distance` hexes by a viewer
    // whose percentage is `percent`.
    double GetDetectionChance(const CPlacedUnit& unit, int distance, int percent) const;
    void MarkDetected(int x, int y, int viewer);

    // Distance to the nearest hex of the side within the square of the
    // radius; radius + 1 when there is none. During a recompute only.
    int GetDistanceToSide(int x, int y, int side, int radius) const;
    bool HasUnbrokenUnit(int x, int y) const;
    // An unbroken unit of the hex under the organisation (any, for none).
    bool HasUnbrokenUnitUnder(int x, int y, const CObOrganization* organisation) const;

    CHexGrid<int> m_previousLevels[2];
    CHexGrid<unsigned char> m_changed; // a single-hex update raised a level
    // Scratch of a recompute, kept between recomputes to spare allocations.
    std::vector<CHexPair> m_occupiedHexes;
    std::vector<int> m_flaggedCells;
    std::vector<CHexPair> m_heldHexes[2];
    std::vector<CHexPair> m_worksHexes;
    // Where each column's hexes begin in a side's list; one more for the end.
    std::vector<int> m_columnStarts[2];
};
