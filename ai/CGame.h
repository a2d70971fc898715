#pragma once

#include "CGameAIMove.h"

#include <filesystem>
#include <iosfwd>

// The game state: the top of the layer chain, where every chain operation
// starts.
class CGame : public CGameAIMove {
public:
    ~CGame() override;

    // The turn text, marked when the computer plays the side to move.
    CStr TurnText() const override;

    // Back to an empty battle with both sides manual, without fog of war and
    // without orders.
    void ClearBattle();
    // Starts the scenario with the chosen computer control, A/I fog of war
    // and optional rules of each side; a computer-run side gets its
    // scenario objectives as orders, the side to move analysed at once.
    bool StartScenario(std::istream& in, const int computerRun[2], const bool aiFog[2], unsigned int optionalRules);
    // The same, with the opening report.
    bool StartScenario(std::istream& in, const int computerRun[2], const bool aiFog[2], unsigned int optionalRules,
                       CStr& report);
    // The phase-start report of the side to move, built by the layers below
    // and returned unchanged.
    CStr& ReportPhaseStart(CStr& result, CHexList& changed, CIntList& arrivals, CIntList& releases,
                           CIntList& supplyEvents, CIntList& restored, CIntList& airUnits, CIntList& withdrawals);
    // A battle state text followed by the computer's block: one line per
    // side with its computer-run flag and its fog flag, then each side's
    // orders (a count line, then an order a line). An order that does not
    // read, or that the battle could not hold, is dropped alone.
    bool ReadBattle(std::istream& in, bool makeCurrent);
    bool WriteBattle(std::ostream& out) const;
    // Writes the whole battle to the file without ever losing the one that
    // was there: it is replaced only by a complete new text.
    bool SaveBattle(const std::filesystem::path& path) const;

    // Control per side.
    // Manual, without fog and without orders.
    void SetSideManual(int side);
    // Computer-run with the given fog; its scenario objectives become orders,
    // and the side to move is analysed at once.
    void SetSideAutomatic(int side, bool fog);
    void SetSideAutomaticWithFog(int side) { SetSideAutomatic(side, true); }
    void SetAIFogOfWar(int side, bool fog);

    // Orders.
    // An order over the hexes where the organisation's units stand (and
    // wait to arrive), with an axis through the objective along the line of
    // equal enemy distance; (-1, -1) makes a hold order without an axis. An
    // order for the side not to move is built on an analysis of its own side.
    void CreateAIOrder(const CObNode* organization, int x, int y, bool replace);
    // The side's scenario objectives become orders and leave the list.
    void IssueScenarioAIOrders(int side);
    // The order, flagged as a scenario target or hold, for the organisation
    // and every subordinate organisation with an HQ, recursively.
    void IssueScenarioAIOrder(const CObNode* organization, int x, int y);
    // The axis's half-length in steps for the organisation's echelon.
    static int GetAxisSteps(const CObNode* organization);
    // Both axis directions at the objective; none where the enemy stands.
    void ChooseAxisDirections(const CHexPair& objective, CHexDirection& first, CHexDirection& second) const;
    // A direction along the hex's line of equal enemy distance, away from
    // the excluded one (and its two neighbours, at first), bending away from
    // the enemy where that line meets a river; none when there is none.
    CHexDirection ChooseContourDirection(const CHexPair& hex, CHexDirection excluded) const;
    // Moves the end up to the steps along the contour; the map edge or a
    // direction of none stops it.
    void WalkAxisEnd(CHexPair& end, CHexDirection direction, int steps) const;

private:
    void PlanOrderAxis(CAIOrder& order) const;
    CAIOrder BuildAIOrder(const CObNode* organization, int x, int y);
    void ReadOrders(std::istream& in, int side);
};
