#pragma once

#include "CGameSupplyTrace.h"

#include <vector>

// An HQ unit standing on the map and its hex.
struct CUnitRef {
    CStackNode* node = nullptr;
    int x = -1;
    int y = -1;
};
using CUnitRefList = CLinkedList<CUnitRef>;

// Layer 15 of the game state: end-of-turn checks.
//
// From turn 2 on, after the supply trace, the side to move's previous player
// turn closes with six checks over the hexes it holds, column by column: the
// command chains of its HQs, ammunition, recovery of disrupted and broken
// units, artillery stockpiling, artillery set-up and fuel. Each check writes
// its part of the report and lists the hexes in which a unit changed. Every
// condition is tried in its order, stopping at the first that decides, so
// every machine makes the same draws.
//
// Under Explicit Supply units draw their supply from supply units that reach
// them. A supply unit used up stays in its stack, counting for nothing, until
// the check that used it up has walked every stack; then it is deleted.
class CGameEndTurnChecks : public CGameSupplyTrace {
public:
    // The reach grid's mark of a hex not reached; a supply unit's reach ends
    // one step short of it.
    static constexpr unsigned char UNREACHED = 255;
    static constexpr int MAX_REACH = UNREACHED - 1;

    CGameEndTurnChecks();
    ~CGameEndTurnChecks() override;

    // The lower layers' load, then the layer's grid at the new map size.
    bool LoadData() override;

    // Appends the checks' texts to the result in their order (the fuel check
    // skipped under No Low Fuel) and answers it; each hex in which a unit
    // changed joins the list once. Nothing happens in turn 1.
    CStr& RunEndTurnChecks(CStr& result, CHexList& changed);

    // The HQ's command range now: none when broken, half when disrupted, and
    // three quarters of that in Travel Mode.
    int GetCommandRange(const CPlacedUnit& hq) const;
    // The record's command range (its soft range) moved by quality: F -3,
    // E -2, D -1, B +1, A +2; at least 0.
    static int GetBaseCommandRange(const CPlacedUnit& unit);

    // Lists the hexes the side to move holds, those with supply units, its
    // HQ units in them and the hexes its enemy holds, in column order; the checks and the command queries read these lists. A
    // run lists them afresh (its first check) and forgets them at its end.
    void ListSideUnits();
    // The listed HQ that commands the unit: of those whose organisation is
    // the unit's (the one above, for an HQ) or above it, the deepest; null
    // when none.
    const CUnitRef* FindCommandingHq(const CPlacedUnit& unit) const;
    // Commanded by an HQ in command with a range: within it (deterministic),
    // or by the chance range / (range + distance).
    bool IsInCommand(const CPlacedUnit& unit, int x, int y, bool deterministic) const;
    // Within the range of its commanding HQ, whatever that HQ's state.
    bool IsWithinCommandRange(const CPlacedUnit& unit, int x, int y) const;

    // The unit's side's supply reaches it by chance.
    bool RollResupply(const CPlacedUnit& unit, int x, int y) const;
    // Resupply through the command chain, or from a supply unit under
    // Explicit Supply.
    bool CanBeResupplied(CPlacedUnit& unit, int x, int y, bool deterministic);
    // A supply unit of the side to move that reaches the unit's hex, chosen
    // at random, gives it supply by its strength.
    bool ResupplyFromSupplyUnit(CPlacedUnit& unit, int x, int y);
    // The steps of the supply unit's reach: its supply range, none when
    // broken, half when disrupted, at most MAX_REACH.
    int GetSupplyReach(const CPlacedUnit& supply) const;

    // The six checks; each appends its text to the report.
    void CheckHqChains(CStr& report, CHexList& changed);
    void CheckAmmunition(CStr& report, CHexList& changed);
    void CheckRecovery(CStr& report, CHexList& changed);
    void CheckStockpiling(CStr& report, CHexList& changed);
    void CheckArtillerySetUp(CStr& report, CHexList& changed);
    void CheckFuel(CStr& report, CHexList& changed);

private:
    // The reach of a supply unit of some hex and range, kept while the
    // checks change nothing it depends on.
    struct CSupplyReach {
        int cell = -1;
        int range = 0;
        CHexGrid<unsigned char> steps; // UNREACHED outside the reach
    };

    // Calls check(unit, x, y) for every unit in the listed hexes of the side
    // to move, column by column, passing over used-up supply units; a hex
    // whose units' status changed is listed.
    template <typename Check>
    void ForEachUnitOfSide(CHexList& changed, Check check);
    void ListChangedHex(int x, int y, CHexList& changed);
    // Each artillery unit on land that accept takes is checked and, by its
    // side's percent chance, changed; the text as the recovery's.
    template <typename Accept, typename Change>
    void RollForArtilleryOnLand(CStr& report, CHexList& changed, const int (&percent)[2], Accept accept,
                                Change change, const char* singular, const char* plural);
    // Deletes the supply units used up since the last call; their hexes are
    // listed, whichever check used them up.
    void RemoveUsedUpSupplyUnits(CHexList& changed);
    static bool IsUsedUp(const CPlacedUnit& unit);
    // The hex holds a unit that still counts.
    bool HoldsLiveUnit(int x, int y) const;

    bool ReachesHex(const CPlacedUnit& supply, int sx, int sy, int x, int y);
    const CHexGrid<unsigned char>& GetReachSteps(int sx, int sy, int range);
    void SearchReach(int sx, int sy, int range, CHexGrid<unsigned char>& steps);

    CUnitRefList m_hqs;
    CHexList m_drawnSupplyHexes;
    CHexGrid<unsigned char> m_listedHexes; // 1: in the run's changed list
    std::vector<CSupplyReach> m_reaches;
    int m_reachCount = 0; // the entries of m_reaches in use
    bool m_running = false; // a run is under way
    std::vector<unsigned char> m_closedHexes; // the hexes a reach search may not pass
    std::vector<CHexPair> m_usedUpSupply;
    std::vector<CHexPair> m_occupied;
    std::vector<CHexPair> m_sideHexes;   // the hexes the side to move holds
    std::vector<CHexPair> m_supplyHexes; // those of them with supply units
    std::vector<CHexPair> m_enemyHexes;  // the hexes its enemy holds
};
