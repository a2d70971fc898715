/*
 * Keeps the state of a battle: stacks of units on a hex grid, further grids of the same size, the
 * turn and score values, and lists of records that point into the order of battle. Reading a
 * header clears the old battle, takes the scalar lines, loads the map and the order of battle they
 * name, and then fits the grids to the map. Most stack operations take positions, which
 * GetSelectedNodes checks and turns into nodes before anything changes. Attachments are taken back
 * while the old order of battle still exists, so the lists must be emptied before it is read anew.
 */
#include "CGameCore.h"

#include "CObOrganization.h"
#include "CObUnit.h"
#include "DataFile.h"
#include "CRandom.h"
#include "GameStartup.h"
#include "LossTallyText.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <istream>
#include <limits>
#include <span>
#include <ostream>
#include <string>

namespace {

// Formatted reads stop in front of the newline; without this skip a following line read would get
// the empty rest of the old line.
void SkipLine(std::istream& in)
{
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

bool IsSingleDirection(CHexDirection direction)
{
    // Values outside the six directions must stay out of the masks of occupied places.
    return DirectionIndex(direction) < 6;
}

bool IsSide(int side)
{
    // Guards the arrays indexed by side; GetHexSide answers -1 for an empty hex.
    return side == 0 || side == 1;
}

// Adds a sum formed in 64 bits to an int total that a file may have set
// anywhere: the total stops at the ends of the int range.
int AddClamped(int total, std::int64_t amount)
{
    // The sum is formed in 64 bits before it is cut: 2147483647 plus 5 stays 2147483647 instead of
    // wrapping to a negative total.
    return static_cast<int>(std::clamp<std::int64_t>(total + amount, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// The title line keeps blanks where the file has '|'.
CStr ReadTitleLine(std::istream& in)
{
    CStr line;
    line.GetLine(in);
    std::string text = line.GetText();
    // WriteBattleHeader writes the title as it is kept, so a '|' that was read goes out as a
    // blank.
    std::replace(text.begin(), text.end(), '|', ' ');
    return CStr(text.c_str());
}

} // namespace

CGameCore::CGameCore()
{
    ResizeGrids();
    ResetScalars();
}

CGameCore::~CGameCore() = default;

CStr CGameCore::TurnText() const
{
    return m_turnRecord.GetText(IsPhased()) + ", " + GetGroundConditionName(m_groundCondition);
}

bool CGameCore::IsHexOccupied(int x, int y) const
{
    return !m_stacks.At(x, y).IsEmpty();
}

bool CGameCore::IsSideHiddenAi(int) const
{
    // While this answers false, IsHexVisibleToPlayer answers true for every hex.
    return false;
}

bool CGameCore::LoadData()
{
    bool ok = true;
    // An empty name is no error: the map already loaded stays in use.
    if (!m_mapFileName.IsEmpty()) {
        std::ifstream file;
        ok = OpenDataFile(m_mapFileName.GetText(), file) && m_map.Read(file);
    }
    if (!m_obFileName.IsEmpty()) {
        std::ifstream file;
        bool read = false;
        // The file is opened before the lists are emptied, so when it cannot be opened the old
        // order of battle and its records remain. Emptying must still come before the read,
        // because taking attachments back walks the old nodes.
        if (OpenDataFile(m_obFileName.GetText(), file)) {
            // Every record that points into the order of battle goes with it.
            EmptyLists();
            read = m_ob.Read(file);
        }
        ok = ok && read;
    }
    // Runs even after a failure, so that the grids match whatever size the map has now. The size
    // comes from the map, so this cannot move above the map's reading.
    ResizeGrids();
    ResetGrids();
    return ok;
}

// The map, the order of battle and the three file names are kept; only what is laid over them
// goes.
void CGameCore::ClearBattle()
{
    ResetScalars();
    ResetGrids();
    EmptyLists();
}

bool CGameCore::StartScenario(std::istream& in, unsigned int optionalRules)
{
    const bool read = ReadBattle(in, true);
    // Must follow the read, since the header carries rules of its own that would overwrite the
    // caller's, and must precede ApplyExplicitSupplyRule, which tests these bits and may clear
    // one.
    m_optionalRules = optionalRules;
    m_exitedUnits.Clear();
    m_eliminatedUnits.Clear();
    ApplyAirAvailabilityChanges();
    ApplyExplicitSupplyRule();
    return read;
}

bool CGameCore::ReadBattleHeader(std::istream& in)
{
    // Clearing first also gives the defaults that older versions rely on, since their headers lack
    // some of the values. A header that fails later leaves the battle partly filled.
    ClearBattle();
    if (!ReadHeaderLines(in))
        return false;
    return LoadData();
}

bool CGameCore::ReadHeaderLines(std::istream& in)
{
    int version = 0;
    // A newer version is refused outright, because its lines could hold fields this reader does
    // not know.
    if (!(in >> version) || version < 1 || version > CURRENT_VERSION)
        return false;
    m_version = version;
    SkipLine(in);
    m_title = ReadTitleLine(in);
    if (!m_turnRecord.Read(in))
        return false;
    // Single reads are not checked: after the first failure the later ones fail as well, and the
    // test of the stream further down catches them all.
    for (int& threshold : m_victoryThresholds)
        in >> threshold;
    in >> m_firstSide >> m_optionalRules >> m_supplyLevel[0] >> m_supplyLevel[1];
    // Pairs that a version lacks keep their reset value. A version 7 file gives guided missile and
    // chemical ammo, while the artillery mine ammo stays 0.
    if (version >= 5)
        in >> m_guidedMissileAmmo[0] >> m_guidedMissileAmmo[1];
    if (version >= 6)
        in >> m_chemicalAmmo[0] >> m_chemicalAmmo[1];
    if (version >= 10)
        in >> m_artilleryMineAmmo[0] >> m_artilleryMineAmmo[1];
    if (!in || !IsSide(m_firstSide))
        return false;
    in >> m_visibilityMin >> m_visibilityMax >> m_visibility >> m_visibilityTrend;
    in >> m_advantage;
    in >> m_lowestGroundCondition >> m_highestGroundCondition >> m_groundCondition;
    if (!ReadLossTallyLines(in, version, m_losses, m_lossPoints))
        return false;
    // The file names are read as whole lines, so the rest of the last number line has to go first.
    SkipLine(in);
    if (!in || m_advantage < -100 || m_advantage > 100)
        return false;
    // The three conditions are later handed to the map's terrain lookups, so a number outside the
    // known range stops the reading here.
    for (int condition : {m_lowestGroundCondition, m_highestGroundCondition, m_groundCondition})
        if (condition < CONDITION_NORMAL || condition > CONDITION_FROZEN)
            return false;
    // Each name may be empty; LoadData skips the map or the order of battle whose name is.
    m_mapFileName.GetLine(in);
    m_obFileName.GetLine(in);
    m_parameterFileName.GetLine(in);
    return true;
}

bool CGameCore::WriteBattleHeader(std::ostream& out) const
{
    // Always the layout written here, whatever version was read.
    out << CURRENT_VERSION << '\n' << m_title << '\n';
    // Order and line breaks must match ReadHeaderLines, which reads the title and the file names
    // by line and the numbers between them by blanks.
    m_turnRecord.Write(out) << '\n';
    out << m_victoryThresholds[0] << ' ' << m_victoryThresholds[1] << ' ' << m_victoryThresholds[2] << ' '
        << m_victoryThresholds[3] << '\n';
    // The ammo pairs that the reader takes only from versions 5, 6 and 10 on are written without a
    // condition.
    out << m_firstSide << ' ' << m_optionalRules << ' ' << m_supplyLevel[0] << ' ' << m_supplyLevel[1] << ' '
        << m_guidedMissileAmmo[0] << ' ' << m_guidedMissileAmmo[1] << ' ' << m_chemicalAmmo[0] << ' '
        << m_chemicalAmmo[1] << ' ' << m_artilleryMineAmmo[0] << ' ' << m_artilleryMineAmmo[1] << '\n';
    out << m_visibilityMin << ' ' << m_visibilityMax << ' ' << m_visibility << ' ' << m_visibilityTrend << '\n';
    out << m_advantage << '\n';
    out << m_lowestGroundCondition << ' ' << m_highestGroundCondition << ' ' << m_groundCondition << '\n';
    WriteLossTallyLines(out, m_losses, m_lossPoints);
    out << m_mapFileName << '\n' << m_obFileName << '\n' << m_parameterFileName << '\n';
    return out.good();
}

void CGameCore::ResetScalars()
{
    m_version = CURRENT_VERSION;
    m_title = "";
    m_turnRecord.Reset();
    m_optionalRules = 0;
    m_firstSide = 0;
    for (int side = 0; side < 2; ++side) {
        // Supply starts at 100 for both sides, while the ammo that a header may lack starts at 0.
        m_supplyLevel[side] = 100;
        m_guidedMissileAmmo[side] = 0;
        m_chemicalAmmo[side] = 0;
        m_artilleryMineAmmo[side] = 0;
    }
    std::fill(std::begin(m_victoryThresholds), std::end(m_victoryThresholds), 0);
    m_visibilityMin = 1;
    m_visibilityMax = g_defaultVisibility;
    m_visibility = g_defaultVisibility;
    m_visibilityTrend = 0;
    m_advantage = 0;
    m_groundCondition = CONDITION_NORMAL;
    m_lowestGroundCondition = CONDITION_NORMAL;
    m_highestGroundCondition = CONDITION_NORMAL;
    for (int c = 0; c < TARGET_CLASS_COUNT; ++c) {
        for (int side = 0; side < 2; ++side) {
            m_losses[c][side] = 0;
            m_lossPoints[c][side] = 0;
        }
    }
}

void CGameCore::EmptyLists()
{
    // The order of battle may be kept: take its attachments back, last
    // first, so that it stands as loaded again.
    while (!m_corpsAttachments.IsEmpty()) {
        // A node moved from A to B and then from B to C must go back to B first: a revert checks
        // that the node hangs under the parent it leaves, so undoing the older move first would
        // fail and leave the node in the wrong place.
        CCorpsAttachmentList::Node* last = m_corpsAttachments.GetTail();
        RevertCorpsAttachment(last->value);
        m_corpsAttachments.Remove(last);
    }
    m_scheduledReinforcements.Clear();
    m_releaseEvents.Clear();
    m_withdrawalEvents.Clear();
    m_availableReinforcements[0].Clear();
    m_availableReinforcements[1].Clear();
    m_exitedUnits.Clear();
    m_eliminatedUnits.Clear();
    m_airUnits.Clear();
    m_airAvailabilityEvents.Clear();
    m_corpsAttachments.Clear();
    m_supplyVariations.Clear();
    m_scenarioAIOrders.Clear();
    m_aiEngineerActions.Clear();
    m_aiDeceptionHexes.Clear();
    m_strategyDecisions.Clear();
}

void CGameCore::ResetGrids()
{
    // Fill keeps the size, so after a change of map ResizeGrids has to run before this.
    m_stacks.Fill(CStackList());
    m_turnCounters.Fill(0);
    m_objectives.Fill(CObjective());
    m_spotLevels[0].Fill(SPOT_UNSEEN);
    m_spotLevels[1].Fill(SPOT_UNSEEN);
    m_supplySources.Fill(CHexSideValue());
    m_samCover.Fill(CHexSideValue());
    m_damagedHexsides.Fill(CHexDirection());
    m_antiTankDitches.Fill(CHexDirection());
    m_fireCounts.Fill(0);
    m_hexFlags.Fill(0);
    m_deceptionUnits.Fill(CStackList());
    m_pontoonCountdown[0].Fill(0);
    m_pontoonCountdown[1].Fill(0);
    m_airStrikes.Fill(0);
}

void CGameCore::ResizeGrids()
{
    const int w = m_map.GetWidth();
    const int h = m_map.GetHeight();
    m_stacks.Resize(w, h);
    m_turnCounters.Resize(w, h);
    m_objectives.Resize(w, h);
    m_spotLevels[0].Resize(w, h);
    m_spotLevels[1].Resize(w, h);
    m_supplySources.Resize(w, h);
    m_samCover.Resize(w, h);
    m_damagedHexsides.Resize(w, h);
    m_antiTankDitches.Resize(w, h);
    m_fireCounts.Resize(w, h);
    m_hexFlags.Resize(w, h);
    // Every hex counts as reached until the next listings sort them out.
    const int cells = static_cast<int>(m_stacks.Cells().size());
    // The sets must cover the same cells as the grids: a set left over from a larger map would
    // make the listings index past the end of the cells. For 130 cells InsertAll makes three
    // words, the last with two bits set.
    m_reachedStacks.InsertAll(cells);
    m_reachedFlags.InsertAll(cells);
    m_deceptionUnits.Resize(w, h);
    m_pontoonCountdown[0].Resize(w, h);
    m_pontoonCountdown[1].Resize(w, h);
    m_airStrikes.Resize(w, h);
}

int CGameCore::GetTerrain(int x, int y) const
{
    // The answer changes with the ground condition, so it must not be kept across a change of
    // weather.
    return m_map.GetTerrainInConditions(x, y, m_groundCondition);
}

CHexDirection CGameCore::GetHexsideMask(int x, int y, int layer) const
{
    return m_map.GetHexsidesInConditions(x, y, layer, m_groundCondition);
}

CReinforcementGroupList& CGameCore::GetAvailableReinforcements(int side)
{
    // Any value but 0 and 1 means the side of the turn record, which must then itself be 0 or 1.
    return m_availableReinforcements[IsSide(side) ? side : m_turnRecord.m_side];
}

int CGameCore::GetBridgeCountdown(int x, int y, int side) const
{
    // Every side but 0 shares the second grid, so no value can index outside the pair.
    return m_pontoonCountdown[side == 0 ? 0 : 1].At(x, y);
}

void CGameCore::SetBridgeCountdown(int x, int y, int side, int turns)
{
    m_pontoonCountdown[side == 0 ? 0 : 1].At(x, y) = turns;
}

void CGameCore::SetDamagedHexsides(int x, int y, CHexDirection sides)
{
    for (CHexDirection d = CHexDirection::UP; d.IsValid(); d.Next()) {
        if (!sides.Contains(d.GetValue()))
            continue;
        // A hexside belongs to two hexes, and both must record the damage, or the answer would
        // depend on the side it is asked from. The neighbour stores the opposite direction; at the
        // map edge there is none and the step is left out. Sides are added to those already
        // damaged, never taken away.
        m_damagedHexsides.At(x, y).Add(d.GetValue());
        int nx = 0;
        int ny = 0;
        if (m_map.GetNeighbour(d, x, y, nx, ny))
            m_damagedHexsides.At(nx, ny).Add(d.Opposite().GetValue());
    }
}

void CGameCore::ClearTurnHexCounters()
{
    m_turnCounters.Fill(0);
    m_fireCounts.Fill(0);
}

void CGameCore::CollectVacatedHexes(CHexList& list)
{
    for (int x = 0; x < m_map.GetWidth(); ++x) {
        for (int y = 0; y < m_map.GetHeight(); ++y) {
            if (!TestHexFlags(x, y, HEX_VACATED_BY_FIRE))
                continue;
            const CHexPair hex(x, y);
            bool listed = false;
            // The scan meets each hex once, so a duplicate can only come from what the caller's
            // list held before.
            for (const CHexPair& other : list)
                listed = listed || other == hex;
            if (!listed)
                list.Append(hex);
            // Cleared for listed hexes too, so a second call finds nothing until the flag is set
            // again.
            ClearHexFlags(x, y, HEX_VACATED_BY_FIRE);
        }
    }
}

void CGameCore::GetLossTallies(int losses[2 * TARGET_CLASS_COUNT], int points[2 * TARGET_CLASS_COUNT]) const
{
    // Points are shown in units that keep each class's numbers small.
    static const int pointDivisors[TARGET_CLASS_COUNT] = {100, 10, 10, 2, 1, 1};
    for (int c = 0; c < TARGET_CLASS_COUNT; ++c) {
        for (int side = 0; side < 2; ++side) {
            // Both sides of a class lie next to each other: class 2, side 1 goes to index 5. The
            // division drops the remainder, so 1234 points of class 0 show as 12.
            losses[c * 2 + side] = m_losses[c][side];
            points[c * 2 + side] = m_lossPoints[c][side] / pointDivisors[c];
        }
    }
}

int CGameCore::GetEnemySpotLevel(int x, int y) const
{
    // The level asked for is the one the holder's enemy has of this hex. When the hex has no
    // holder there may be no valid enemy either, and the hex counts as unseen.
    const int enemy = OtherSide(GetHexSide(x, y));
    return IsSide(enemy) ? m_spotLevels[enemy].At(x, y) : SPOT_UNSEEN;
}

bool CGameCore::IsHexVisibleToPlayer(int x, int y) const
{
    if (GetEnemySpotLevel(x, y) != SPOT_UNSEEN)
        return true;
    // An empty hex has no holder whose fog could hide it.
    const int holder = GetHexSide(x, y);
    if (!IsSide(holder) || !IsSideHiddenAi(holder))
        return true;
    for (int side = 0; side < 2; ++side)
        if (m_spotLevels[side].At(x, y) != SPOT_UNSEEN && !IsSideHiddenAi(side))
            return true;
    return false;
}

void CGameCore::ApplyAirAvailabilityChanges()
{
    CAirAvailabilityEventList::Node* node = m_airAvailabilityEvents.GetHead();
    while (node) {
        // Taken before the event may be removed, since the node cannot be used after that.
        CAirAvailabilityEventList::Node* next = node->next;
        const CAirAvailabilityEvent& event = node->value;
        // Due events are used up and later ones wait. They apply in list order, so when two due
        // events name the same unit, the later in the list decides whether it stays fixed.
        if (event.m_date.IsAtOrBefore(m_turnRecord.m_date)) {
            for (const CObUnit* unit : event.m_units) {
                for (CPlacedUnit& air : m_airUnits) {
                    // Matched by the unit's address; the first air unit that fits takes the change
                    // and the search ends.
                    if (air.m_unit != unit)
                        continue;
                    if (event.m_available)
                        air.ClearStatus(FIXED);
                    else
                        air.SetStatus(FIXED);
                    break;
                }
            }
            m_airAvailabilityEvents.Remove(node);
        }
        node = next;
    }
}

int CGameCore::GetHexSide(int x, int y) const
{
    // The head of the list is the top of the stack, and its side stands for the whole hex.
    const CStackNode* top = m_stacks.At(x, y).GetHead();
    return top ? top->value.GetSide() : -1;
}

int CGameCore::GetTopUnitNationality(int x, int y) const
{
    const CStackNode* top = m_stacks.At(x, y).GetHead();
    return top ? top->value.GetNationality() : NATIONALITY_NONE;
}

bool CGameCore::IsHexDetected(int x, int y) const
{
    return GetEnemySpotLevel(x, y) == SPOT_DETECTED && !m_stacks.At(x, y).IsEmpty();
}

bool CGameCore::IsHexShowingUnits(int x, int y) const
{
    return IsHexOccupied(x, y) || IsHexDetected(x, y);
}

bool CGameCore::HasDeceptionUnit(int x, int y, int side) const
{
    for (const CPlacedUnit& unit : m_deceptionUnits.At(x, y))
        if (unit.GetSide() == side)
            return true;
    return false;
}

bool CGameCore::HasUnplacedReinforcements() const
{
    return m_turnRecord.m_phase == PHASE_MOVEMENT && IsSide(m_turnRecord.m_side)
        && !m_availableReinforcements[m_turnRecord.m_side].IsEmpty();
}

void CGameCore::ListOccupiedHexes(std::vector<CHexPair>& hexes)
{
    const int height = m_stacks.GetHeight();
    const std::span<const CStackList> stacks = m_stacks.Cells();
    m_reachedStacks.Walk([&](int cell) {
        // A cell dropped here is not looked at again until it is inserted, so whatever fills a
        // stack must put its cell back into the set.
        if (stacks[cell].IsEmpty())
            return false;
        // Cells run down the columns: with a height of 20, cell 45 is x 2, y 5. The hexes are
        // added behind what the vector already holds.
        hexes.emplace_back(cell / height, cell % height);
        return true;
    });
}

void CGameCore::ListFlaggedHexes(std::vector<int>& cells)
{
    const std::span<const unsigned int> flags = m_hexFlags.Cells();
    m_reachedFlags.Walk([&](int cell) {
        // Works like the listing of stacks: a cell whose flags are all zero leaves the set and
        // must be inserted again when a flag is set.
        if (!flags[cell])
            return false;
        cells.push_back(cell);
        return true;
    });
}

bool CGameCore::GetSelectedNodes(int x, int y, const int* positions, int count, CStackNodes& nodes) const
{
    // On failure the vector may hold the nodes found so far, so callers must not use it after a
    // false answer.
    nodes.clear();
    if (!m_map.IsOnMap(x, y))
        return false;
    const CStackList& stack = m_stacks.At(x, y);
    const int size = stack.GetCount();
    for (int i = 0; i < count; ++i) {
        const int position = positions[i];
        // Position 1 is the top of the stack and 0 means the last unit. With three units, 0 and 1
        // pick the third and the first. A count of 0 succeeds with no nodes.
        if (position < 0 || position > size || size == 0)
            return false;
        CStackNode* node = stack.GetTail();
        if (position > 0) {
            node = stack.GetHead();
            for (int p = 1; p < position; ++p)
                node = node->next;
        }
        // With three units, 0 and 3 name the same node and are refused. The callers remove nodes
        // one by one and would otherwise touch one that is already gone.
        if (std::find(nodes.begin(), nodes.end(), node) != nodes.end())
            return false;
        nodes.push_back(node);
    }
    return true;
}

void CGameCore::AddUnitToHex(const CPlacedUnit& unit, int x, int y)
{
    // The place is chosen on a copy before it joins the stack, so the unit's old place does not
    // count as occupied.
    CPlacedUnit placed = unit;
    ChooseUnitPlace(placed, x, y);
    GetStackAt(x, y).Append(placed);
}

CHexDirection CGameCore::GetOccupiedPlaces(int x, int y) const
{
    CHexDirection occupied;
    for (const CPlacedUnit& unit : m_stacks.At(x, y))
        if (IsSingleDirection(unit.m_place))
            occupied.Add(unit.m_place.GetValue());
    return occupied;
}

void CGameCore::ChooseUnitPlace(CPlacedUnit& unit, int x, int y) const
{
    // The six steps reach each direction once, from the facing outwards to its opposite. When all
    // are taken the unit shares the place it faces.
    static const int steps[] = {0, -1, 1, -2, 2, 3};
    const CHexDirection occupied = GetOccupiedPlaces(x, y);
    for (int step : steps) {
        const CHexDirection candidate = unit.m_facing.Rotate(step);
        if (IsSingleDirection(candidate) && !occupied.Contains(candidate.GetValue())) {
            unit.m_place = candidate;
            return;
        }
    }
    unit.m_place = unit.m_facing;
}

void CGameCore::PlaceUnits(const CStackNodes& nodes, int x, int y, bool backward)
{
    // An even number of units spreads to both sides of the start first.
    static const int evenSteps[] = {-1, 1, -2, 2, 0, 0};
    static const int oddSteps[] = {0, -1, 1, -2, 2, 0};
    const int* steps = nodes.size() % 2 == 0 ? evenSteps : oddSteps;
    // The units may still stand in another stack, as in a move. What counts is the target hex, and
    // the mask grows with each unit placed so that the next one avoids it.
    CHexDirection occupied = GetOccupiedPlaces(x, y);
    for (CStackNode* node : nodes) {
        CPlacedUnit& unit = node->value;
        const CHexDirection start = backward ? unit.m_facing.Opposite() : unit.m_facing;
        // Stays in force when none of the steps finds a free place; the direction opposite the
        // start is not tried.
        unit.m_place = start;
        for (int i = 0; i < 6; ++i) {
            const CHexDirection candidate = start.Rotate(steps[i]);
            if (IsSingleDirection(candidate) && !occupied.Contains(candidate.GetValue())) {
                unit.m_place = candidate;
                break;
            }
        }
        if (IsSingleDirection(unit.m_place))
            occupied.Add(unit.m_place.GetValue());
    }
}

bool CGameCore::TurnUnitsClockwise(int x, int y, const int* positions, int count)
{
    CStackNodes nodes;
    // The whole selection is checked before the first unit turns, so one bad position changes
    // nothing.
    if (!GetSelectedNodes(x, y, positions, count, nodes))
        return false;
    for (CStackNode* node : nodes)
        node->value.TurnClockwise();
    return true;
}

bool CGameCore::TurnUnitsCounterclockwise(int x, int y, const int* positions, int count)
{
    CStackNodes nodes;
    if (!GetSelectedNodes(x, y, positions, count, nodes))
        return false;
    for (CStackNode* node : nodes)
        node->value.TurnCounterclockwise();
    return true;
}

bool CGameCore::PlaceUnitsForward(int x, int y, const int* positions, int count)
{
    CStackNodes nodes;
    if (!GetSelectedNodes(x, y, positions, count, nodes))
        return false;
    // The places are given up first; otherwise the selected units would block each other, and
    // themselves, with the places they are about to leave.
    for (CStackNode* node : nodes)
        node->value.m_place = CHexDirection::NONE;
    PlaceUnits(nodes, x, y, false);
    return true;
}

bool CGameCore::PlaceUnitsBackward(int x, int y, const int* positions, int count)
{
    CStackNodes nodes;
    if (!GetSelectedNodes(x, y, positions, count, nodes))
        return false;
    // Needed for the same reason as in PlaceUnitsForward; here each unit starts from the direction
    // behind its facing.
    for (CStackNode* node : nodes)
        node->value.m_place = CHexDirection::NONE;
    PlaceUnits(nodes, x, y, true);
    return true;
}

bool CGameCore::MoveUnits(int x0, int y0, int x1, int y1, int* positions, int count)
{
    CStackNodes nodes;
    if (!m_map.IsOnMap(x1, y1) || !GetSelectedNodes(x0, y0, positions, count, nodes))
        return false;
    CHexDirection d;
    d.SetBetween(x0, y0, x1, y1);
    bool allFlyingHelicopters = true;
    for (CStackNode* node : nodes) {
        CPlacedUnit& unit = node->value;
        // Without a valid direction between the two hexes the units keep their facing.
        if (d.IsValid()) {
            // A unit keeping a bridge up faces back across it.
            if (unit.HasStatus(MAINTAINING_BRIDGE) && GetTerrain(x1, y1) != KIND_WATER)
                unit.m_facing = d.Opposite();
            else
                unit.m_facing = d;
        }
        allFlyingHelicopters = allFlyingHelicopters && unit.IsFlyingHelicopter();
    }
    // Must run while the units are still in the source stack, because the nodes end with their
    // removal and the copies below carry the chosen places along.
    PlaceUnits(nodes, x1, y1, false);
    CStackList& source = GetStackAt(x0, y0);
    CStackList& destination = GetStackAt(x1, y1);
    // Going backwards while prepending keeps the selected order: for A and B, B goes on top first
    // and then A, which leaves A above B. The copy is needed because the node is gone after
    // Remove.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const CPlacedUnit unit = (*it)->value;
        source.Remove(*it);
        destination.Prepend(unit);
    }
    // The units now lie on top of the destination, so the caller can use the same array for the
    // next step of the move.
    for (int i = 0; i < count; ++i)
        positions[i] = i + 1;
    // Has to wait until the units have left, as it looks at whether the stack is empty.
    MarkFortificationKnownIfEmpty(x0, y0);
    // One unit that is not a flying helicopter is enough to reveal the mines or obstacles.
    if (!nodes.empty() && TestHexFlags(x1, y1, HEX_MINES_OR_OBSTACLES) && !allFlyingHelicopters)
        SetHexFlags(x1, y1, HEX_MINES_KNOWN);
    // Comes after the units' arrival, because the owner is taken from the top unit of the stack.
    UpdateObjectiveControl(x1, y1);
    return true;
}

bool CGameCore::MoveUnitsToTop(int x, int y, const int* positions, int count)
{
    CStackNodes nodes;
    if (!GetSelectedNodes(x, y, positions, count, nodes))
        return false;
    CStackList& stack = GetStackAt(x, y);
    // Backwards for the same reason as in MoveUnits: the selected units keep their order on top.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const CPlacedUnit unit = (*it)->value;
        stack.Remove(*it);
        stack.Prepend(unit);
    }
    return true;
}

bool CGameCore::MoveUnitsToBottom(int x, int y, const int* positions, int count)
{
    CStackNodes nodes;
    if (!GetSelectedNodes(x, y, positions, count, nodes))
        return false;
    CStackList& stack = GetStackAt(x, y);
    // Appending keeps the order when walked forwards, so this loop must not be reversed like the
    // one for the top.
    for (CStackNode* node : nodes) {
        const CPlacedUnit unit = node->value;
        stack.Remove(node);
        stack.Append(unit);
    }
    return true;
}

bool CGameCore::RemoveUnitsFromMap(int x, int y, const int* positions, int count)
{
    CStackNodes nodes;
    if (!GetSelectedNodes(x, y, positions, count, nodes))
        return false;
    std::int64_t exitValue = 0;
    for (CStackNode* node : nodes) {
        // A combined unit leaves as one entry that keeps its carried units.
        const CPlacedUnit& unit = node->value;
        m_exitedUnits.Append(unit);
        // The product is formed in 64 bits. Strength 4 at value 5 gives 20 for target class 0 and
        // 200 for any other class.
        const std::int64_t value = std::int64_t{unit.m_strength} * unit.GetUnitValue();
        exitValue += unit.GetTargetClass() != 0 ? value * 10 : value;
    }
    CObjective& objective = m_objectives.At(x, y);
    // A negative value collects what its owner's side takes off the map here: -50 with an exit
    // value of 220 becomes -270. The hex side must be asked before the removal, when the stack may
    // become empty and answer -1.
    if (objective.m_value < 0 && GetNationalitySide(objective.m_owner) == GetHexSide(x, y))
        objective.m_value = AddClamped(objective.m_value, -exitValue);
    RemoveNodes(x, y, nodes);
    return true;
}

bool CGameCore::EliminateUnit(int x, int y, CStackNode* node)
{
    if (!m_map.IsOnMap(x, y))
        return false;
    const CStackList& stack = m_stacks.At(x, y);
    bool inStack = false;
    // The caller gives a node and no position, so it must be found in this very stack before it is
    // removed from it.
    for (auto it = stack.begin(); it != stack.end() && !inStack; ++it)
        inStack = it.GetNode() == node;
    if (!inStack)
        return false;
    // Stored before the removal, after which the node's value can no longer be read. The loss
    // tallies are not changed here.
    m_eliminatedUnits.Append(node->value);
    RemoveNodes(x, y, {node});
    return true;
}

bool CGameCore::DeleteUnits(int x, int y, const int* positions, int count)
{
    CStackNodes nodes;
    if (!GetSelectedNodes(x, y, positions, count, nodes))
        return false;
    RemoveNodes(x, y, nodes);
    return true;
}

void CGameCore::RemoveNodes(int x, int y, const CStackNodes& nodes)
{
    CStackList& stack = GetStackAt(x, y);
    for (CStackNode* node : nodes)
        stack.Remove(node);
    // Checked once, after the last removal, since it depends on the stack being empty.
    MarkFortificationKnownIfEmpty(x, y);
}

void CGameCore::MarkFortificationKnownIfEmpty(int x, int y)
{
    if (m_stacks.At(x, y).IsEmpty() && TestHexFlags(x, y, HEX_FORTIFICATIONS))
        SetHexFlags(x, y, HEX_FORTIFICATION_KNOWN);
}

void CGameCore::EliminateHexUnits(int x, int y)
{
    CStackList& stack = GetStackAt(x, y);
    // Each unit loses its full strength, so the tallies are complete before the stack is cleared.
    for (CPlacedUnit& unit : stack)
        ApplyLosses(unit, unit.m_strength);
    stack.Clear();
}

bool CGameCore::ApplyLosses(CPlacedUnit& unit, int losses)
{
    const int targetClass = unit.GetTargetClass();
    const int side = unit.GetSide();
    if (targetClass >= 0 && targetClass < TARGET_CLASS_COUNT && IsSide(side)) {
        // Turrets count one loss for each one destroyed.
        if (targetClass != 4)
            m_losses[targetClass][side] = AddClamped(m_losses[targetClass][side], losses);
        else if (losses >= unit.m_strength)
            m_losses[targetClass][side] = AddClamped(m_losses[targetClass][side], 1);
        m_lossPoints[targetClass][side] =
            AddClamped(m_lossPoints[targetClass][side], std::int64_t{losses} * unit.GetUnitValue());
    }
    unit.m_strength -= losses;
    // True means that the unit is destroyed. It still stands in its stack, and taking it away is
    // up to the caller.
    return unit.m_strength <= 0;
}

void CGameCore::UpdateObjectiveControl(int x, int y)
{
    bool holdsGround = false;
    // Flying helicopters alone take no ground, so at least one other unit must be present.
    for (const CPlacedUnit& unit : m_stacks.At(x, y))
        holdsGround = holdsGround || !unit.IsFlyingHelicopter();
    CObjective& objective = m_objectives.At(x, y);
    // Objectives of zero or negative value do not change hands here. Sides are compared, not
    // nationalities, so units of another nationality on the same side leave the owner as it is.
    if (holdsGround && objective.m_value > 0 && GetNationalitySide(objective.m_owner) != GetHexSide(x, y))
        objective.m_owner = GetTopUnitNationality(x, y);
}

int CGameCore::FindUnitHex(const CObUnit* unit, int& x, int& y) const
{
    for (int column = 0; column < m_map.GetWidth(); ++column) {
        for (int place = 0; place < m_map.GetHeight(); ++place) {
            // Counts from 1 like the positions GetSelectedNodes takes. The answer 0 must be tested
            // before it is used as a position, where it would mean the last unit; x and y are then
            // unchanged.
            int position = 1;
            for (const CPlacedUnit& placed : m_stacks.At(column, place)) {
                if (placed.m_unit == unit) {
                    x = column;
                    y = place;
                    return position;
                }
                ++position;
            }
        }
    }
    return 0;
}

void CGameCore::TallyOrganisationStrength(COrganisationTallies& totals) const
{
    int maxId = -1;
    for (const CObNode* node : m_ob.m_nodes)
        maxId = std::max(maxId, node->GetMaxId());
    // The rows are indexed by node id, hence one more than the highest; without nodes the table is
    // empty.
    totals.assign(maxId + 1, {});
    for (int x = 0; x < m_map.GetWidth(); ++x)
        for (int y = 0; y < m_map.GetHeight(); ++y)
            for (const CPlacedUnit& unit : m_stacks.At(x, y))
                TallyUnit(unit, totals);
    for (const CScheduledReinforcement& scheduled : m_scheduledReinforcements)
        for (const CPlacedUnit& unit : scheduled.m_group.m_units)
            TallyUnit(unit, totals);
    for (const CPlacedUnit& unit : m_airUnits)
        TallyUnit(unit, totals);
}

void CGameCore::TallyUnit(const CPlacedUnit& unit, COrganisationTallies& totals) const
{
    const int targetClass = unit.GetTargetClass();
    if (targetClass < 0 || targetClass >= TARGET_CLASS_COUNT)
        return;
    // Class 4 counts by the piece, whatever strength is left, in line with the way ApplyLosses
    // counts it.
    const int amount = targetClass == 4 ? 1 : unit.m_strength;
    const int size = static_cast<int>(totals.size());
    // The amount goes to the unit's own row and to every ancestor's, so a parent's row already
    // includes all below it and rows of different levels must not be added up.
    for (const CObNode* node = unit.m_unit; node; node = node->m_parent)
        if (node->m_id >= 0 && node->m_id < size)
            totals[node->m_id][targetClass] += amount;
}

bool CGameCore::CombineOrBreakdown(int x, int y, const int* positions, int count)
{
    CStackNodes nodes;
    if (!GetSelectedNodes(x, y, positions, count, nodes))
        return false;
    // One command serves both ways: a selection made up of combined units is broken down, a mixed
    // one is combined. A single unit that is not combined is left alone and still answers true.
    const bool allCombined =
        std::all_of(nodes.begin(), nodes.end(), [](const CStackNode* node) { return node->value.HasStatus(COMBINED); });
    if (!allCombined) {
        if (nodes.size() > 1)
            CombineUnits(x, y, nodes);
    } else {
        BreakDownUnits(x, y, nodes);
    }
    return true;
}

void CGameCore::CombineUnits(int x, int y, const CStackNodes& nodes)
{
    CStackList& stack = GetStackAt(x, y);
    CPlacedUnit& first = nodes.front()->value;
    for (size_t i = 1; i < nodes.size(); ++i) {
        const CPlacedUnit& other = nodes[i]->value;
        first.m_strength += other.m_strength;
        // The combined unit takes the worse fatigue and movement of its parts, so combining cannot
        // refresh a tired unit.
        first.m_fatigue = std::max(first.m_fatigue, other.m_fatigue);
        first.m_movementUsed = std::max(first.m_movementUsed, other.m_movementUsed);
        // The statuses add up, and BROKEN then replaces DISRUPTED, so the two do not stand
        // together.
        first.m_status |= other.m_status;
        if (first.HasStatus(BROKEN))
            first.ClearStatus(DISRUPTED);
        // The unit itself goes in ahead of those it carried: when A takes B, which carries C, A
        // carries B and then C. Breaking down starts from the tail, so C leaves first.
        if (other.m_unit)
            first.m_carried.Append(other.m_unit);
        first.m_carried.AppendAll(other.m_carried);
        // Has to be last, because other refers into the node.
        stack.Remove(nodes[i]);
    }
    first.SetStatus(COMBINED);
}

void CGameCore::BreakDownUnits(int x, int y, const CStackNodes& nodes)
{
    CStackList& stack = GetStackAt(x, y);
    for (CStackNode* node : nodes) {
        CPlacedUnit& carrier = node->value;
        // One carried unit leaves per call, so a unit carrying two needs two calls to come apart.
        CObUnitRefList::Node* last = carrier.m_carried.GetTail();
        if (last) {
            const CObUnit* carried = last->value;
            const std::int64_t strength = carrier.m_strength;
            const std::int64_t carriedFull = carried->m_strength;
            const std::int64_t carrierFull = carrier.GetFullStrength();
            // An even share, but no more than the carried unit's full
            // strength, and enough that the carrier keeps no more than its
            // remaining units can hold.
            std::int64_t share = strength / (carrier.m_carried.GetCount() + 1);
            // With strength 10, full strength 12 and a carried unit of 8, the even share is 5. The
            // carrier could hold 4 but would keep 5, so the share rises to 10 + 8 - 12 = 6.
            if (carrierFull - carriedFull < strength - share)
                share = strength + carriedFull - carrierFull;
            share = std::min(share, carriedFull);
            // No new unit appears when the share is nothing or would take all of the carrier's
            // strength; the carried unit is then just dropped from the list below.
            if (share != 0 && share < strength) {
                CPlacedUnit split = CPlacedUnit::FromUnit(carried);
                split.m_strength = static_cast<int>(share); // below the carrier's strength
                split.m_fatigue = carrier.m_fatigue;
                split.m_movementUsed = carrier.m_movementUsed;
                split.m_status = carrier.m_status & ~COMBINED;
                carrier.m_strength -= static_cast<int>(share);
                // Done before the insertion, so that the split unit looks for a place the others
                // have left free.
                ChooseUnitPlace(split, x, y);
                stack.InsertAfter(node, split);
            }
            carrier.m_carried.Remove(last);
        }
        if (carrier.m_carried.IsEmpty())
            carrier.ClearStatus(COMBINED);
    }
}

void CGameCore::ApplyExplicitSupplyRule()
{
    // With the rule on, the units are only counted; with it off, they are deleted on the map and
    // in the scheduled groups.
    const bool remove = !HasOptionalRule(RULE_EXPLICIT_SUPPLY);
    int found = 0;
    for (int x = 0; x < m_map.GetWidth(); ++x)
        for (int y = 0; y < m_map.GetHeight(); ++y)
            found += DeleteSupplyUnits(GetStackAt(x, y), remove);
    CScheduledReinforcementList::Node* node = m_scheduledReinforcements.GetHead();
    while (node) {
        CScheduledReinforcementList::Node* next = node->next;
        CStackList& units = node->value.m_group.m_units;
        const int deleted = DeleteSupplyUnits(units, remove);
        found += deleted;
        // A group goes only when this deletion emptied it; one that was empty before stays.
        if (remove && deleted > 0 && units.IsEmpty())
            m_scheduledReinforcements.Remove(node);
        node = next;
    }
    // The rule has no meaning without supply units, so it is switched off when none were found,
    // even if the caller asked for it.
    if (found == 0)
        m_optionalRules &= ~RULE_EXPLICIT_SUPPLY;
}

int CGameCore::DeleteSupplyUnits(CStackList& units, bool remove)
{
    int found = 0;
    CStackNode* node = units.GetHead();
    while (node) {
        CStackNode* next = node->next;
        if (node->value.m_unit && node->value.m_unit->m_type == SUP) {
            // Counted whether or not the unit is removed, since the caller needs the number in
            // both cases.
            ++found;
            if (remove)
                units.Remove(node);
        }
        node = next;
    }
    return found;
}

int CGameCore::RollFatigueGain(const CPlacedUnit& unit, int loss) const
{
    int k = 2;
    if (unit.m_unit && unit.m_unit->m_echelon == ECHELON_PLATOON) {
        k = 6;
    } else if (unit.m_unit && unit.m_unit->m_echelon == ECHELON_COMPANY) {
        const int carried = unit.m_carried.GetCount();
        // A company alone tires like a platoon, with one carried unit less, and with more like any
        // larger unit.
        k = carried == 0 ? 6 : carried == 1 ? 4 : 2;
    }
    // The added 1 makes the full loss * k reachable. A loss of 3 with k 2 and a Random() of 0.5
    // gives 3.5, so the gain is 3.
    return static_cast<int>(std::floor(Random() * (loss * k + 1)));
}

void AddFatigue(CPlacedUnit& unit, int amount)
{
    // Without this exit, a fatigue above the maximum would be pulled down to it by the line below.
    if (unit.m_fatigue >= CPlacedUnit::MAX_FATIGUE) {
        return;
    }
    unit.m_fatigue = std::min(CPlacedUnit::MAX_FATIGUE, unit.m_fatigue + amount);
}
