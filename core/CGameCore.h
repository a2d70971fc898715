#pragma once

#include "CAIEngineerAction.h"
#include "CAirAvailabilityEvent.h"
#include "CCellSet.h"
#include "CCorpsAttachment.h"
#include "CHexDirection.h"
#include "CHexGrid.h"
#include "CHexMap.h"
#include "CHexPair.h"
#include "CHexSideValue.h"
#include "CObjective.h"
#include "COrderOfBattle.h"
#include "GameFlags.h"
#include "CPlacedUnit.h"
#include "CReinforcementGroup.h"
#include "CReleaseEvent.h"
#include "CScenarioAIOrder.h"
#include "CScheduledReinforcement.h"
#include "CStr.h"
#include "CStrategyDecision.h"
#include "CSupplyVariation.h"
#include "CTurnRecord.h"
#include "CWeatherForecast.h"
#include "CWithdrawalEvent.h"
#include "Vocabulary.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <vector>

struct CHexState;

// Strength totals by target class for every order-of-battle id, summed in
// 64 bits.
using COrganisationTallies = std::vector<std::array<std::int64_t, TARGET_CLASS_COUNT>>;
// The units of a stack named by a selection, in selection order.
using CStackNodes = std::vector<CStackNode*>;

// The root layer of the game state: the map, the order of battle, the clock,
// the units on the map and in the lists, every per-hex grid and the
// scenario's numbers.
//
// The game state is a chain of single-inheritance layers, each adding one
// concern. Five operations are virtual for the whole chain (the destructor,
// TurnText, IsHexOccupied, IsSideHiddenAi, LoadData); the chain operations
// ClearBattle, StartScenario and ReadBattle are plain members that each
// taking part layer redefines, calling the nearest lower layer's.
//
// A stack's first node is its top. Commands name units of a hex by a
// selection of 1-based stack positions (1 = top, 0 = the last unit); a
// selection that names no unit of the stack, or one unit twice, is refused
// and changes nothing.
class CGameCore {
public:
    static constexpr int CURRENT_VERSION = 12;

    CGameCore();
    CGameCore(const CGameCore&) = delete;
    CGameCore& operator=(const CGameCore&) = delete;
    virtual ~CGameCore();

    // Virtual operations.
    // The turn record's text and the ground condition.
    virtual CStr TurnText() const;
    // The root answers whether the hex's stack holds a unit.
    virtual bool IsHexOccupied(int x, int y) const;
    // Whether the side's units are hidden from its opponent; the root hides
    // no side.
    virtual bool IsSideHiddenAi(int side) const;
    // Reads the map and the order of battle named by the last header, then
    // gives every per-hex grid the map's size and default contents. A file
    // name that is empty keeps what is loaded; one that is unsafe, missing or
    // unreadable makes the answer false.
    virtual bool LoadData();

    // Chain operations, root parts.
    // Back to an empty battle; the map, the order of battle and the file
    // names stay, and every grid keeps its size.
    void ClearBattle();
    // Reads a scenario text, then, whatever the read answered, puts the
    // chosen rules in place of the file's and prepares the start.
    bool StartScenario(std::istream& in, unsigned int optionalRules);
    // Reads a battle state text up to its end line "0" (or the end of the
    // text); with makeCurrent the version becomes the current one.
    bool ReadBattle(std::istream& in, bool makeCurrent);

    // Schedules.
    // A corps-level organisation: one with an HQ unit whose echelon is an
    // army for Russians and Russian guards from 1942, a division for
    // Israelis and a corps for everyone else.
    bool IsCorps(const CObNode* node) const;
    // Carry an attachment out or take it back; false, changing nothing, when
    // the order of battle does not stand as the move expects.
    bool ApplyCorpsAttachment(const CCorpsAttachment& attachment);
    bool RevertCorpsAttachment(const CCorpsAttachment& attachment);
    // Walks the order of battle top-down: every corps-level organisation of
    // the side joins corps, and each of its children but HQ units joins
    // candidates.
    void ListCorpsAndSubordinates(int side, CObNodeRefs& corps, CObNodeRefs& candidates);
    // The first decision of the side to move whose date has come, or null.
    CStrategyDecisionList::Node* FindDueStrategyDecision() const;
    // Schedules the option's groups; those due for the side to move arrive
    // by their chance, each arrival's place in the schedule going to
    // arrived. The decision is dropped.
    void ApplyStrategyDecision(CStrategyDecisionList::Node* decision, const CStrategyOption& option,
                               CIntList& arrived);
    // The group joins its side's arrived groups and leaves the schedule.
    void ArriveReinforcementGroup(CScheduledReinforcementList::Node* scheduled);
    // Moves the side's supply level by the amount (never below 0); a
    // once-only change leaves the list.
    void ApplySupplyChange(CSupplyVariationList::Node* variation);

    // The events of a Movement Phase start for the side to move, each part
    // appended to the result: visibility (and at midnight the ground, moved
    // only by the first side's start), supply changes at midnight, arrivals,
    // releases, withdrawals and the removal of Single Use units; vacated
    // hexes join the changed list and the turn counters are zeroed. The
    // lists get the 1-based positions of the entries, as each list stood
    // when the entry was taken.
    CStr& ReportMovementPhaseEvents(CStr& result, bool midnight, CIntList& arrivals, CIntList& releases,
                                    CIntList& supplyEvents, CIntList& withdrawals, CHexList& changed);
    CStr ProcessSupplyEvents(CIntList& supplyEvents);
    CStr ProcessReinforcements(CIntList& arrivals);
    CStr ProcessReleases(CIntList& releases, CHexList& changed);
    // Notices of withdrawals due within 24 hours or pending on their chance,
    // then the withdrawn organisations: their units leave the map, but for
    // isolated ones.
    CStr ProcessWithdrawals(CIntList& withdrawals, CHexList& changed);
    CStr RemoveSingleUseUnits(CHexList& changed);
    // The next advance ends the player turn and a Single Use unit stands on
    // the map.
    bool IsSingleUseRemovalDue() const;
    // Fixed units of the side to move in hexes its enemy has identified are
    // released, with the release events of those units and of the
    // organisations above them.
    CStr ReleaseSpottedFixedUnits(CIntList& releases, CHexList& changed);

    // The whole battle state text: header, tagged body and the line "0".
    // Always in the current layout; true when the stream is good.
    bool WriteBattle(std::ostream& out) const;

    // One hex's state as one line, for the play modes; read by the version
    // of the loaded battle. A text that does not read whole changes nothing.
    bool WriteHexState(std::ostream& out, int x, int y) const;
    bool ReadHexState(std::istream& in, int x, int y, bool withSpotting);
    // The same in two steps, for a record of several hexes: the text parsed
    // whole, then applied to a hex on the map.
    bool ParseHexState(std::istream& in, CHexState& state) const;
    void ApplyHexState(CHexState& state, int x, int y, bool withSpotting);
    // The loss tallies and the special ammunition of both sides.
    bool WriteTalliesAndAmmunition(std::ostream& out) const;
    bool ReadTalliesAndAmmunition(std::istream& in);

    // The header of a battle state text: ClearBattle, the header lines, then
    // LoadData, whose answer it gives.
    bool ReadBattleHeader(std::istream& in);
    // The header lines in the current layout; true when the stream is good.
    bool WriteBattleHeader(std::ostream& out) const;

    // Small queries and setters.
    bool IsPhased() const { return HasOptionalRule(RULE_PHASED_TURNS); }
    void SetOptionalRules(unsigned int rules) { m_optionalRules = rules; }
    bool HasOptionalRule(unsigned int rule) const { return (m_optionalRules & rule) != 0; }
    // The hex's terrain and hexside set under the current ground condition.
    int GetTerrain(int x, int y) const;
    CHexDirection GetHexsideMask(int x, int y, int layer) const;
    bool TestHexFlags(int x, int y, unsigned int bits) const { return (m_hexFlags.At(x, y) & bits) != 0; }
    unsigned int GetHexFlags(int x, int y) const { return m_hexFlags.At(x, y); }
    void SetHexFlags(int x, int y, unsigned int bits) { ReachHexFlags(x, y) |= bits; }
    // The hex's flags for any change: the hex joins those ListFlaggedHexes
    // looks at.
    unsigned int& ReachHexFlags(int x, int y)
    {
        m_reachedFlags.Insert(x * m_hexFlags.GetHeight() + y);
        return m_hexFlags.At(x, y);
    }
    // Appends, in column order, the grid cell of every hex with flags;
    // forgets the reached hexes without any.
    void ListFlaggedHexes(std::vector<int>& cells);
    void ClearHexFlags(int x, int y, unsigned int bits) { m_hexFlags.At(x, y) &= ~bits; }
    // Side -1 (or any value but 0 and 1) is the side to move.
    CReinforcementGroupList& GetAvailableReinforcements(int side);
    int GetBridgeCountdown(int x, int y, int side) const;
    void SetBridgeCountdown(int x, int y, int side, int turns);
    // Adds the hexsides to the hex's damaged set and each one's opposite to
    // the neighbour across it.
    void SetDamagedHexsides(int x, int y, CHexDirection sides);
    // Zeroes the turn counter and the fire count of every hex (start of each
    // player turn).
    void ClearTurnHexCounters();
    // Appends each hex vacated by fire (once) and clears that flag.
    void CollectVacatedHexes(CHexList& list);
    // Losses and display-scaled loss points, indexed [class * 2 + side].
    void GetLossTallies(int losses[2 * TARGET_CLASS_COUNT], int points[2 * TARGET_CLASS_COUNT]) const;
    // The spot level at which the opponent of the hex's holder sees it; 0 for
    // an empty hex.
    int GetEnemySpotLevel(int x, int y) const;
    // Whether the player may see what stands in the hex.
    bool IsHexVisibleToPlayer(int x, int y) const;
    void ApplyAirAvailabilityChanges();

    // The clock and the weather.
    // Steps the turn record by the hours; false when the forces test or the
    // last turn ends play. An advance into a Movement Phase (every advance of
    // an unphased game) starts a player turn: every unit on the map loses
    // ASSAULTED, FIRED, SAVED_MOVEMENT_COSTS and DEPLOYING, the turn
    // counters are reset and the due air availability changes are applied.
    bool AdvanceTurnRecord(int hours, bool phased);
    // Play goes on unless the scenario has objectives and no side has both
    // forces (on the map, scheduled or waiting to be placed) and an
    // objective that counts for it.
    bool CanPlayContinue() const;
    // Deployed deception units and every unit that used movement points
    // start afresh, the latter marked ACTIVE; no hex has had an air strike.
    void ResetTurnCounters();
    // The ground condition drawn from the five chances in percent (one
    // draw); unchanged when the draw falls beyond their sum.
    void DrawGroundConditions(const int chances[CWeatherForecast::CONDITION_COUNT]);
    // False when "Weather.dat" cannot be opened; otherwise the line for the
    // game date, when one applies, sets the ground condition and the
    // visibility bounds.
    bool ApplyProgrammedWeather();
    // The midnight change of the ground condition: by the programmed weather
    // when it is on and its file exists, else by chance within the
    // scenario's bounds.
    void UpdateGroundConditions();
    // The visibility follows its trend within its bounds; the trend may end
    // or start, and stops at a bound.
    void UpdateVisibility();

    // Stacks. A stack reached for change may gain units, so its hex joins
    // those ListOccupiedHexes looks at.
    CStackList& GetStackAt(int x, int y)
    {
        m_reachedStacks.Insert(x * m_stacks.GetHeight() + y);
        return m_stacks.At(x, y);
    }
    const CStackList& GetStackAt(int x, int y) const { return m_stacks.At(x, y); }
    int GetHexSide(int x, int y) const;             // -1 for an empty hex
    int GetTopUnitNationality(int x, int y) const;  // -1 for an empty hex
    bool IsHexDetected(int x, int y) const;
    bool IsHexShowingUnits(int x, int y) const;
    bool HasDeceptionUnit(int x, int y, int side) const;
    bool HasUnplacedReinforcements() const;
    // Appends, in column order, every hex whose stack holds units; forgets
    // the reached hexes whose stacks are empty.
    void ListOccupiedHexes(std::vector<CHexPair>& hexes);
    // The nodes of the selection; false when a position names no unit of the
    // stack or names a unit twice.
    bool GetSelectedNodes(int x, int y, const int* positions, int count, CStackNodes& nodes) const;

    // Gives the unit a free place in the hex and puts it at the bottom.
    void AddUnitToHex(const CPlacedUnit& unit, int x, int y);
    void ChooseUnitPlace(CPlacedUnit& unit, int x, int y) const;
    // Gives the units, in order, places among those still free in the hex,
    // starting from their facing (or its opposite).
    void PlaceUnits(const CStackNodes& nodes, int x, int y, bool backward);
    bool TurnUnitsClockwise(int x, int y, const int* positions, int count);
    bool TurnUnitsCounterclockwise(int x, int y, const int* positions, int count);
    bool PlaceUnitsForward(int x, int y, const int* positions, int count);
    bool PlaceUnitsBackward(int x, int y, const int* positions, int count);
    // Moves the units onto the top of the destination stack in selection
    // order; the positions become 1 .. count.
    bool MoveUnits(int x0, int y0, int x1, int y1, int* positions, int count);
    bool MoveUnitsToTop(int x, int y, const int* positions, int count);
    bool MoveUnitsToBottom(int x, int y, const int* positions, int count);
    // Units leaving the map: each goes to the exited units, an exit hex of the
    // leaving side is credited, then they are deleted.
    bool RemoveUnitsFromMap(int x, int y, const int* positions, int count);
    // A copy goes to the eliminated units, then the unit leaves the stack.
    bool EliminateUnit(int x, int y, CStackNode* node);
    bool DeleteUnits(int x, int y, const int* positions, int count);
    // Every unit of the hex loses its whole strength; the stack is emptied.
    void EliminateHexUnits(int x, int y);
    // Adds the losses to the tallies and takes them off the strength;
    // answers whether the unit is destroyed.
    bool ApplyLosses(CPlacedUnit& unit, int losses);
    void UpdateObjectiveControl(int x, int y);
    // The 1-based stack position of the unit on the map and its hex; 0 when
    // it is not on the map.
    int FindUnitHex(const CObUnit* unit, int& x, int& y) const;
    // Totals by target class of every id up to the order of battle's largest,
    // over the units on the map, in the schedule and in the air.
    void TallyOrganisationStrength(COrganisationTallies& totals) const;
    // Combines the selected units into the first, or, when all are combined,
    // splits the last carried unit off each.
    bool CombineOrBreakdown(int x, int y, const int* positions, int count);
    void ApplyExplicitSupplyRule();
    // The fatigue a loss brings: floor(Random x (loss x k + 1)), k 6 for a
    // platoon or a company carrying no unit, 4 for a company carrying one,
    // 2 otherwise. One draw.
    int RollFatigueGain(const CPlacedUnit& unit, int loss) const;

    CHexMap m_map;
    CTurnRecord m_turnRecord;
    int m_version = CURRENT_VERSION;
    CStr m_title;
    CStr m_mapFileName;
    CStr m_obFileName;
    CStr m_parameterFileName;
    unsigned int m_optionalRules = 0; // EOptionalRule bits
    int m_firstSide = 0;
    COrderOfBattle m_ob;
    int m_supplyLevel[2] = {100, 100};
    int m_guidedMissileAmmo[2] = {};
    int m_chemicalAmmo[2] = {};
    int m_artilleryMineAmmo[2] = {};
    CHexGrid<CStackList> m_stacks; // changed only through GetStackAt
    CHexGrid<int> m_turnCounters;
    CHexGrid<CObjective> m_objectives;
    CHexGrid<int> m_spotLevels[2]; // ESpotLevel at which each side sees the hex
    CHexGrid<CHexSideValue> m_supplySources;
    CHexGrid<CHexSideValue> m_samCover;
    CHexGrid<CHexDirection> m_damagedHexsides;
    CHexGrid<CHexDirection> m_antiTankDitches;
    CHexGrid<int> m_fireCounts;
    CScheduledReinforcementList m_scheduledReinforcements;
    CReleaseEventList m_releaseEvents;
    CWithdrawalEventList m_withdrawalEvents;
    CReinforcementGroupList m_availableReinforcements[2];
    CStackList m_exitedUnits;
    CStackList m_eliminatedUnits;
    CStackList m_airUnits;
    CAirAvailabilityEventList m_airAvailabilityEvents;
    CCorpsAttachmentList m_corpsAttachments;
    CSupplyVariationList m_supplyVariations;
    CHexGrid<unsigned int> m_hexFlags; // EHexFlag bits, set through ReachHexFlags
    CHexGrid<CStackList> m_deceptionUnits;
    CHexGrid<int> m_pontoonCountdown[2]; // bridge-building turns left, by side
    CHexGrid<int> m_airStrikes;
    int m_victoryThresholds[4] = {}; // major defeat, minor defeat, minor victory, major victory
    int m_visibilityMin = 1; // hexes
    int m_visibilityMax;
    int m_visibility;
    int m_visibilityTrend = 0;
    int m_advantage = 0; // -100..100; positive favours side 0
    int m_groundCondition = CONDITION_NORMAL;
    int m_lowestGroundCondition = CONDITION_NORMAL;
    int m_highestGroundCondition = CONDITION_NORMAL;
    int m_losses[TARGET_CLASS_COUNT][2] = {};     // class 4 counts turrets destroyed
    int m_lossPoints[TARGET_CLASS_COUNT][2] = {}; // losses times unit value
    CScenarioAIOrderList m_scenarioAIOrders;
    CAIEngineerActionList m_aiEngineerActions;
    CHexList m_aiDeceptionHexes;
    CStrategyDecisionList m_strategyDecisions;

private:
    // The hexes whose stacks or flags were reached for change since the last
    // listing, and those that held something then.
    CCellSet m_reachedStacks;
    CCellSet m_reachedFlags;

    bool ReadHeaderLines(std::istream& in);
    void ResetScalars();
    void EmptyLists();
    void ResetGrids();
    void ResizeGrids();
    // Takes the nodes out of the stack and frees them; a fortified hex left
    // empty has its fortification known.
    void RemoveNodes(int x, int y, const CStackNodes& nodes);
    void MarkFortificationKnownIfEmpty(int x, int y);
    // Units on the map that are, or lie under, a released node lose FIXED;
    // a unit entry is dropped once found.
    void ReleaseFixedUnits(std::vector<const CObNode*>& released, CHexList& changed);
    // The organisation's units leave the map, but for isolated ones.
    bool WithdrawUnits(const CObNode* organization, CHexList& changed);
    // Carries out every release event that due(event) accepts; the text of
    // the released block, "" when none was.
    template <typename Due>
    CStr RunReleaseEvents(CIntList& releases, CHexList& changed, Due due);
    // Deletes every unit on the map that doomed(unit) names; false when
    // there was none.
    template <typename Doomed>
    bool DeleteUnitsWhere(CHexList& changed, Doomed doomed);
    CHexDirection GetOccupiedPlaces(int x, int y) const;
    void CombineUnits(int x, int y, const CStackNodes& nodes);
    void BreakDownUnits(int x, int y, const CStackNodes& nodes);
    void TallyUnit(const CPlacedUnit& unit, COrganisationTallies& totals) const;
    int DeleteSupplyUnits(CStackList& units, bool remove);
};

// Adds fatigue up to 300; a unit already at 300 is left as it is.
void AddFatigue(CPlacedUnit& unit, int amount);
