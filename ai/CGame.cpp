/*
 * Adds computer control to the battle: which sides the computer runs, their fog flags and their
 * order lists, all kept through start, save, load and phase changes. Scenario objectives turn into
 * orders through CreateAIOrder, which measures the organisation's extent and lays an axis through
 * the objective along hexes of equal enemy distance. That distance comes from AnalyzeMap, which
 * works for the side to move, so an analysis for the right side must precede both the building of
 * an order and PlanAI.
 */
#include "CGame.h"

#include "AtomicFile.h"
#include "CObOrganization.h"
#include "CRandom.h"
#include "RecordText.h"

#include <istream>
#include <ostream>
#include <sstream>
#include <string>

namespace {

// The axis half-length by echelon, in the echelon order: army group, army,
// corps, division, brigade, regiment, battalion, company, platoon, battle
// group, combat command, task force.
constexpr int kAxisSteps[ECHELON_COUNT] = {60, 30, 15, 7, 3, 2, 1, 0, 5, 3, 3, 3};
constexpr int kOtherEchelonAxisSteps = 5;

} // namespace

CGame::~CGame() = default;

CStr CGame::TurnText() const
{
    CStr text = CGameAIMove::TurnText();
    if (IsSideComputerRun(m_turnRecord.m_side))
        text += " A/I Control";
    return text;
}

void CGame::ClearBattle()
{
    CGameAIMove::ClearBattle();
    for (int side = 0; side < 2; ++side) {
        m_computerRun[side] = 0;
        m_aiFog[side] = 0;
    }
    EmptyOrderLists();
}

bool CGame::StartScenario(std::istream& in, const int computerRun[2], const bool aiFog[2], unsigned int optionalRules)
{
    CStr report;
    return StartScenario(in, computerRun, aiFog, optionalRules, report);
}

bool CGame::StartScenario(std::istream& in, const int computerRun[2], const bool aiFog[2], unsigned int optionalRules,
                          CStr& report)
{
    for (int side = 0; side < 2; ++side) {
        m_computerRun[side] = computerRun[side];
        m_aiFog[side] = aiFog[side] ? 1 : 0;
    }
    EmptyOrderLists();
    if (!CGameAIMove::StartScenario(in, optionalRules, report))
        return false;
    const int side = m_turnRecord.m_side;
    if (IsSideComputerRun(side)) {
        // Orders come first, so that the plan finds the scenario's objectives already in the list.
        // The analysis is still needed after them: a side without scenario objectives has had none
        // yet.
        IssueScenarioAIOrders(side);
        AnalyzeMap();
        PlanAI();
    }
    // The waiting side gets orders only; its plan is made at the start of its own Movement Phase.
    if (IsSideComputerRun(OtherSide(side)))
        IssueScenarioAIOrders(OtherSide(side));
    return true;
}

CStr& CGame::ReportPhaseStart(CStr& result, CHexList& changed, CIntList& arrivals, CIntList& releases,
                              CIntList& supplyEvents, CIntList& restored, CIntList& airUnits, CIntList& withdrawals)
{
    CGameAIMove::ReportPhaseStart(result, changed, arrivals, releases, supplyEvents, restored, airUnits, withdrawals);
    const int side = m_turnRecord.m_side;
    // A manual side that holds orders also needs the analysis and the extents, since its units may
    // have moved or been lost; only the plan is kept for a computer-run side.
    if (m_turnRecord.m_phase == PHASE_MOVEMENT && (IsSideComputerRun(side) || !GetOrderList(side).IsEmpty())) {
        AnalyzeMap();
        RebuildOrderExtents();
        if (IsSideComputerRun(side))
            PlanAI();
    }
    return result;
}

bool CGame::ReadBattle(std::istream& in, bool makeCurrent)
{
    // Cleared before the layers below read, so that a text failing there does not leave the
    // previous battle's control and orders behind.
    for (int side = 0; side < 2; ++side) {
        m_computerRun[side] = 0;
        m_aiFog[side] = 0;
    }
    EmptyOrderLists();
    if (!CGameAIMove::ReadBattle(in, makeCurrent))
        return false;
    for (int side = 0; side < 2; ++side) {
        int fog = 0;
        if (!(in >> m_computerRun[side] >> fog))
            return false;
        m_aiFog[side] = fog != 0 ? 1 : 0;
    }
    SkipRestOfLine(in);
    for (int side = 0; side < 2; ++side)
        ReadOrders(in, side);
    const int side = m_turnRecord.m_side;
    // The side has come from the text, so it is checked before it indexes m_orders.
    if (IsSideComputerRun(side) || (IsSide(side) && !m_orders[side].IsEmpty())) {
        AnalyzeMap();
        RestartOrderCycle();
    }
    return true;
}

void CGame::ReadOrders(std::istream& in, int side)
{
    // Nothing here fails the read; the loop ends with the text, so a huge
    // count costs nothing.
    int count = 0;
    if (!(in >> count))
        return;
    // Without this, the first getline would return the empty rest of the count line and use up one
    // order.
    SkipRestOfLine(in);
    std::string line;
    // Each order is parsed from its own line, so a bad one still takes up its place in the count
    // and the next side's block starts where it should. A negative count reads no orders.
    for (int i = 0; i < count && std::getline(in, line); ++i) {
        std::istringstream text(line);
        CAIOrder order;
        if (order.Read(text, m_ob) && IsAcceptableOrder(order, side))
            m_orders[side].Append(order);
    }
}

bool CGame::WriteBattle(std::ostream& out) const
{
    if (!CGameCore::WriteBattle(out))
        return false;
    for (int side = 0; side < 2; ++side)
        out << m_computerRun[side] << ' ' << (m_aiFog[side] ? 1 : 0) << '\n';
    for (int side = 0; side < 2; ++side) {
        out << m_orders[side].GetCount() << '\n';
        for (const CAIOrder& order : m_orders[side]) {
            order.Write(out);
            out << '\n';
        }
    }
    return static_cast<bool>(out);
}

bool CGame::SaveBattle(const std::filesystem::path& path) const
{
    return WriteFileAtomically(path, [this](std::ostream& out) { return WriteBattle(out); });
}

void CGame::SetSideManual(int side)
{
    if (!IsSide(side))
        return;
    m_computerRun[side] = 0;
    m_aiFog[side] = 0;
    m_orders[side].Clear();
    ResetSideMovement(side);
}

void CGame::SetSideAutomatic(int side, bool fog)
{
    if (!IsSide(side))
        return;
    m_computerRun[side] = 1;
    m_aiFog[side] = fog ? 1 : 0;
    IssueScenarioAIOrders(side);
    // For the other side the map stays analysed for the side to move, and planning waits for its
    // turn.
    if (side == m_turnRecord.m_side) {
        AnalyzeMap();
        PlanAI();
    }
}

void CGame::SetAIFogOfWar(int side, bool fog)
{
    if (IsSide(side))
        m_aiFog[side] = fog ? 1 : 0;
}

void CGame::CreateAIOrder(const CObNode* organization, int x, int y, bool replace)
{
    const int side = GetOrganizationSide(organization);
    if (!IsSide(side))
        return;
    const int sideToMove = m_turnRecord.m_side;
    if (side == sideToMove) {
        // A side that already has orders was analysed at its phase start, on loading or with its
        // first order, so only the first order pays for an analysis here.
        if (m_orders[side].IsEmpty())
            AnalyzeMap();
        AddAIOrder(BuildAIOrder(organization, x, y), replace);
        return;
    }
    // The extent, the waiting groups and the axis belong to the order's own
    // side: build it on that side's analysis, then analyse again for the
    // side to move.
    m_turnRecord.m_side = side;
    AnalyzeMap();
    const CAIOrder order = BuildAIOrder(organization, x, y);
    m_turnRecord.m_side = sideToMove;
    AnalyzeMap();
    AddAIOrder(order, replace);
}

CAIOrder CGame::BuildAIOrder(const CObNode* organization, int x, int y)
{
    CAIOrder order;
    order.m_organization = organization;
    for (int hx = 0; hx < m_map.GetWidth(); ++hx) {
        for (int hy = 0; hy < m_map.GetHeight(); ++hy)
            ExtendFromHex(hx, hy, organization, order.m_rect, order.m_leader, order.m_leaderHex);
    }
    for (const CReinforcementGroup& group : GetAvailableReinforcements(-1)) {
        if (!m_map.IsOnMap(group.m_x, group.m_y))
            continue;
        for (const CPlacedUnit& unit : group.m_units)
            ExtendFromUnit(unit, group.m_x, group.m_y, organization, order.m_rect, order.m_leader, order.m_leaderHex);
    }
    // The rectangle must be complete by now, as the scan order is taken from its centre. The axis
    // follows, because SetAxis replaces that scan order with one along the axis.
    order.SetObjective(x, y);
    PlanOrderAxis(order);
    return order;
}

void CGame::PlanOrderAxis(CAIOrder& order) const
{
    const CHexPair objective = order.m_objective;
    // A hold order or an objective off the map keeps its axis ends unset and the scan order that
    // SetObjective gave it.
    if (order.IsHold() || !m_map.IsOnMap(objective.GetX(), objective.GetY()))
        return;
    const int steps = GetAxisSteps(order.m_organization);
    CHexDirection first, second;
    ChooseAxisDirections(objective, first, second);
    CHexPair start = objective;
    CHexPair end = objective;
    WalkAxisEnd(start, first, steps);
    WalkAxisEnd(end, second, steps);
    order.SetAxis(start, end);
}

int CGame::GetAxisSteps(const CObNode* organization)
{
    const int echelon = organization->m_echelon;
    // The steps count for each end: a corps has 15, so its axis spans up to 30 steps. A company
    // has 0, and both its ends stay on the objective.
    return echelon >= 0 && echelon < ECHELON_COUNT ? kAxisSteps[echelon] : kOtherEchelonAxisSteps;
}

void CGame::ChooseAxisDirections(const CHexPair& objective, CHexDirection& first, CHexDirection& second) const
{
    if (GetEnemyDistance(objective.GetX(), objective.GetY()) == 0) {
        first = second = CHexDirection::NONE;
        return;
    }
    first = ChooseContourDirection(objective, CHexDirection::NONE);
    // Excluding the first direction and, while possible, its two neighbours sends the second end
    // roughly the opposite way.
    second = ChooseContourDirection(objective, first);
}

// Tries three passes, each looser than the last, and takes the first direction that fits. The
// random start varies which of several equal neighbours wins: a start of 4 looks at 4, 5, 0, 1, 2,
// 3.
CHexDirection CGame::ChooseContourDirection(const CHexPair& hex, CHexDirection excluded) const
{
    const int x = hex.GetX();
    const int y = hex.GetY();
    const int distance = GetEnemyDistance(x, y);
    // From the choosers' generator, as every choice of the computer's that
    // must stay off the global sequence.
    const int start = static_cast<int>(6 * CRandomChooser::Draw());
    struct Neighbour {
        CHexDirection direction;
        bool exists;
        int x, y;
    };
    Neighbour around[6];
    for (int i = 0; i < 6; ++i) {
        Neighbour& n = around[i];
        n.direction = DirectionFromIndex((start + i) % 6);
        n.exists = m_map.GetNeighbour(n.direction, x, y, n.x, n.y);
    }
    // Existence is tested first, so the coordinates of a neighbour off the map are never looked
    // up.
    const auto isOpen = [&](const Neighbour& n) {
        return n.exists && !IsRiverHexside(x, y, n.x, n.y) && !IsWaterOrImpassable(n.x, n.y);
    };
    // First pass: with one direction excluded, this leaves the three facing away from it, which
    // keeps the axis from folding back on itself.
    for (const Neighbour& n : around) {
        if (n.direction == excluded || n.direction == excluded.Clockwise() || n.direction == excluded.CounterClockwise())
            continue;
        if (isOpen(n) && GetEnemyDistance(n.x, n.y) == distance)
            return n.direction;
    }
    // Second pass: the line of equal distance goes on across a river, so turn one hexside to
    // either side of it, onto an open hex farther from the enemy. With distance 4 here and 4
    // across the river, a neighbour at 5 beside that hexside is taken.
    for (const Neighbour& n : around) {
        if (n.direction == excluded || !n.exists || !IsRiverHexside(x, y, n.x, n.y)
            || GetEnemyDistance(n.x, n.y) != distance)
            continue;
        for (const CHexDirection turn : {n.direction.Clockwise(), n.direction.CounterClockwise()}) {
            Neighbour side{turn, false, 0, 0};
            side.exists = m_map.GetNeighbour(turn, x, y, side.x, side.y);
            if (isOpen(side) && GetEnemyDistance(side.x, side.y) > distance)
                return turn;
        }
    }
    // Last pass: only the excluded direction itself stays barred, so a sharp bend is accepted
    // before giving up.
    for (const Neighbour& n : around) {
        if (n.direction != excluded && isOpen(n) && GetEnemyDistance(n.x, n.y) == distance)
            return n.direction;
    }
    return CHexDirection::NONE;
}

void CGame::WalkAxisEnd(CHexPair& end, CHexDirection direction, int steps) const
{
    while (steps > 0 && direction.IsValid()) {
        int nx, ny;
        if (!m_map.GetNeighbour(direction, end.GetX(), end.GetY(), nx, ny))
            return;
        end = CHexPair(nx, ny);
        // The way back is excluded, or the next step could return to the hex just left, which lies
        // at the same distance.
        direction = ChooseContourDirection(end, direction.Opposite());
        --steps;
    }
}

void CGame::IssueScenarioAIOrders(int side)
{
    CScenarioAIOrderList::Node* node = m_scenarioAIOrders.GetHead();
    while (node) {
        // Both the next node and the objective are taken before Remove, after which this node must
        // not be touched.
        CScenarioAIOrderList::Node* next = node->next;
        const CScenarioAIOrder objective = node->value;
        if (GetOrganizationSide(objective.m_node) == side) {
            m_scenarioAIOrders.Remove(node);
            IssueScenarioAIOrder(objective.m_node, objective.m_x, objective.m_y);
        }
        node = next;
    }
}

void CGame::IssueScenarioAIOrder(const CObNode* organization, int x, int y)
{
    CreateAIOrder(organization, x, y, true);
    const int side = GetOrganizationSide(organization);
    // CreateAIOrder hands nothing back, so the order is looked up to be flagged. The organisation
    // must belong to a side, because that side indexes m_orders.
    if (CAIOrderList::Node* order = FindAIOrder(organization, m_orders[side]))
        order->value.m_flags |= x == -1 || y == -1 ? AI_ORDER_SCENARIO_HOLD : AI_ORDER_SCENARIO_TARGET;
    // A unit has no children; past this point the node is an organisation, which the cast below
    // relies on.
    if (organization->IsUnit())
        return;
    for (const CObNode* child : static_cast<const CObOrganization*>(organization)->m_children) {
        // A child without an HQ ends its branch: organisations below it get no order either, even
        // those with an HQ.
        if (!child->IsUnit() && child->HasHQUnit())
            IssueScenarioAIOrder(child, x, y);
    }
}
