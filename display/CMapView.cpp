/*
 * Draws marks and shading over what the base classes paint, and tells for a hex whether the shade
 * mode leaves it clear. DrawRect does the base drawing first, then combat markers, movement trail,
 * order arrows and last the shading, for which ShadeRect asks IsHexClear hex by hex. The setters
 * store the mode, unit, hex or list that IsHexClear reads and then redraw, except where a mode
 * still waits for its unit or list. SetShadeMode has to come before SetReachableHexes, because
 * entering that mode empties the list.
 */
#include "CMapView.h"

#include "ArtLayout.h"
#include "CArrowPainter.h"
#include "CBitmapSurface.h"
#include "CGame.h"
#include "CSurfaceDC.h"
#include "GameFlags.h"
#include "HexGeometry.h"

#include <algorithm>

namespace {
// Combat marker cells of the 2D marker sheets, as source points.
constexpr CPixelPoint kTargetCell2D{32, 32};
constexpr CPixelPoint kBlockedCell2D{160, 64};
constexpr int kTrail2D = 14; // + the trail value 1..6
// The 3D sheet has its trail cells elsewhere: trail 3 is cell 14 here and cell 17 in 2D.
constexpr int kTrail3D = 11;
constexpr ColourRef kBlue = MakeColour(0, 0, 255);
constexpr ColourRef kRed = MakeColour(255, 0, 0);
}

// The order pens are indexed by flag, then side: flagged orders get width 4 instead of 2, side 0
// is blue and side 1 red.
CMapView::CMapView(const CGame& game, QWidget* parent)
    : CAnimationView(game, parent),
      m_fireLinePen(PEN_SOLID, 2, MakeColour(255, 0, 0)),
      m_aiOrderPens{{{PEN_SOLID, 2, kBlue}, {PEN_SOLID, 2, kRed}}, {{PEN_SOLID, 4, kBlue}, {PEN_SOLID, 4, kRed}}}
{
}

CMapView::~CMapView() = default;

void CMapView::SetShadeMode(int mode)
{
    // Choosing the current mode again yields SHADE_NONE, which ends in the default case and
    // redraws without shading.
    m_shadeMode = mode == m_shadeMode ? SHADE_NONE : mode;
    switch (m_shadeMode) {
    // With the hex unset, IsHexClear calls every hex clear until SetShadeUnit brings a unit.
    case SHADE_COMMAND_RANGE: m_shadeUnitHex = CHexPair(); break;
    case SHADE_REACHABLE_HEXES: m_reachableHexes.Clear(); break;
    case SHADE_SAM_COVERAGE:
        // The list must be filled before the redraw, since shading reads it. It is a snapshot,
        // built at no other time.
        BuildSamCoverage();
        RedrawView(false);
        break;
    case SHADE_TARGET_HEXES:
    case SHADE_MAXIMUM_RANGE: break;
    default: RedrawView(false); break;
    }
}

void CMapView::SetShadeUnit(const CPlacedUnit& unit, int x, int y)
{
    m_shadeUnit = unit;
    m_shadeUnitHex = CHexPair(x, y);
    RedrawView(false);
}

void CMapView::SetReachableHexes(const CHexList& list)
{
    // Passing the view's own list back is allowed and skips the copy.
    if (&list != &m_reachableHexes)
        m_reachableHexes = list;
    if (m_shadeMode == SHADE_REACHABLE_HEXES)
        RedrawView(false);
}

// Collects the hexes where the side to move has SAM cover, leaving out those held by the other
// side. An entry keeps the side as value and the cover's range as extra, the way IsHexClear reads
// them.
void CMapView::BuildSamCoverage()
{
    const CGame& game = GetGame();
    const int side = game.m_turnRecord.m_side;
    m_samCoverage.Clear();
    for (int x = 0; x < GetMap().GetWidth(); ++x)
        for (int y = 0; y < GetMap().GetHeight(); ++y) {
            if (!IsGameHex(x, y))
                continue;
            const CHexSideValue& cover = game.m_samCover.At(x, y);
            if (cover.m_side == side && game.GetHexSide(x, y) != OtherSide(side))
                m_samCoverage.Append({x, y, cover.m_side, cover.m_value});
        }
}

void CMapView::SetHotSpotAndSelection(int x, int y, const int* positions, int count)
{
    if (m_shadeMode == SHADE_VISIBLE_HEXES) {
        // Hot spot and selection are both in place before the one redraw, so the line of sight is
        // tested from the new hex.
        PlaceHotSpot(x, y);
        SelectStackPositions(positions, count);
        RedrawView(false);
        return;
    }
    CAnimationView::MoveHotSpot(x, y);
    SetStackSelection(positions, count);
}

void CMapView::MoveHotSpot(int x, int y)
{
    // What is visible depends on the hot spot.
    if (m_shadeMode == SHADE_VISIBLE_HEXES) {
        ClearStackSelection();
        PlaceHotSpot(x, y);
        RedrawView(false);
        return;
    }
    CAnimationView::MoveHotSpot(x, y);
}

void CMapView::ResetView()
{
    // The shading state is cleared directly, without the redraw of SetShadeMode, and before the
    // base's reset, so that a drawing started there finds no shading.
    m_shadeUnitHex = CHexPair();
    m_shadeMode = SHADE_NONE;
    m_reachableHexes.Clear();
    CAnimationView::ResetView();
}

CPixelPoint CMapView::GetFireEndPoint(int x, int y, CHexDirection place) const
{
    if (Is3DView(GetViewMode()))
        return GetPlacePoint(x, y, place);
    return {GetHexCentreX(x, y), GetHexCentreY(x, y)};
}

void CMapView::ShowLastFire()
{
    const CLastFire& fire = GetGame().GetLastFire();
    const CHexPair from(fire.x1, fire.y1);
    const CHexPair to(fire.x2, fire.y2);
    if (from.IsNone() || to.IsNone() || from == to || !GetMap().IsOnMap(fire.x1, fire.y1))
        return;
    RedrawPointSpan(GetFireEndPoint(fire.x1, fire.y1, fire.firer), GetFireEndPoint(fire.x2, fire.y2, fire.target));
}

void CMapView::RedrawHexSpan(int x1, int y1, int x2, int y2)
{
    const CHexPair first(x1, y1);
    const CHexPair second(x2, y2);
    if (first.IsNone() || second.IsNone() || first == second || !GetMap().IsOnMap(x1, y1))
        return;
    RedrawPointSpan({GetHexCentreX(x1, y1), GetHexCentreY(x1, y1)}, {GetHexCentreX(x2, y2), GetHexCentreY(x2, y2)});
}

void CMapView::RedrawPointSpan(CPixelPoint a, CPixelPoint b)
{
    const int k2 = GetMetrics().halfColumn;
    const int h = GetMetrics().halfRow;
    // The ends may come in either order, so each edge takes the smaller or larger coordinate. Ends
    // (100, 80) and (60, 120) with halves 20 and 15 give the rectangle (40, 65, 120, 135).
    RepaintAndPresent({std::min(a.x, b.x) - k2, std::min(a.y, b.y) - h, std::max(a.x, b.x) + k2,
                       std::max(a.y, b.y) + h},
                      false);
}

void CMapView::ShowCombatMarkers()
{
    if (Is3DView(GetViewMode()) || !CanDraw())
        return;
    DrawCombatMarkers();
    PresentAll();
}

void CMapView::DrawRect(const CPixelRect& rect, bool withTerrain)
{
    CAnimationView::DrawRect(rect, withTerrain);
    // These three calls take no rectangle and draw all their marks each time; the shading alone is
    // limited to the rectangle. Coming last, it also covers the marks.
    DrawCombatMarkers();
    DrawMovementTrail();
    DrawAIOrders();
    ShadeRect(rect);
}

void CMapView::DrawMarkerFrom(CPixelPoint source, int x, int y)
{
    const CBitmapSurface* sheet = GetSymbolSheet();
    if (!sheet)
        return;
    // Cells are taken as square, with the width of cell 0 in the current mode. A size of 32 around
    // centre (100, 80) puts the corner at (84, 64).
    const int size = GetSymbolCell(0).Width();
    const CPixelRect rect =
        CPixelRect::FromSize(GetHexCentreX(x, y) - size / 2, GetHexCentreY(x, y) - size / 2, size, size);
    sheet->BlitTo(rect, *this, source, false);
}

void CMapView::DrawCombatMarkers()
{
    const CGame& game = GetGame();
    const bool threeD = Is3DView(GetViewMode());
    const CHexPair blocked = CGameLineOfSight::GetBlockedHex();
    if (!blocked.IsNone() && GetMap().IsOnMap(blocked.GetX(), blocked.GetY()))
        DrawMarkerFrom(threeD ? GetSymbolCell(art::MARK3D_BLOCKED_SIGHT).TopLeft() : kBlockedCell2D, blocked.GetX(),
                       blocked.GetY());
    const CHexPair defending = game.GetDefendingHex();
    if (m_showAssaultTarget && !defending.IsNone() && GetMap().IsOnMap(defending.GetX(), defending.GetY()))
        DrawMarkerFrom(threeD ? GetSymbolCell(art::MARK3D_TARGET).TopLeft() : kTargetCell2D, defending.GetX(),
                       defending.GetY());
    // The 3D views show no mark or line for the last fire.
    if (threeD)
        return;
    const CLastFire& fire = game.GetLastFire();
    if (!GetMap().IsOnMap(fire.x2, fire.y2))
        return;
    // The target is marked even when no firing hex is known; the line below also needs a firing
    // hex that is set, on the map and different from the target.
    DrawMarkerFrom(kTargetCell2D, fire.x2, fire.y2);
    const CHexPair from(fire.x1, fire.y1);
    if (from.IsNone() || (fire.x1 == fire.x2 && fire.y1 == fire.y2) || !GetMap().IsOnMap(fire.x1, fire.y1))
        return;
    CSurfaceDC dc(*this, false);
    if (!dc.GetHandle())
        return;
    const CPenObject* old = dc->SelectPen(&m_fireLinePen);
    dc->MoveTo(GetHexCentreX(fire.x1, fire.y1), GetHexCentreY(fire.x1, fire.y1));
    dc->LineTo(GetHexCentreX(fire.x2, fire.y2), GetHexCentreY(fire.x2, fire.y2));
    // Takes the member pen out of the context before the context goes out of scope.
    dc->SelectPen(old);
}

void CMapView::DrawMovementTrail()
{
    const CGame& game = GetGame();
    CHexList hexes;
    game.ListUndoHexes(hexes);
    const int base = Is3DView(GetViewMode()) ? kTrail3D : kTrail2D;
    for (const CHexPair& hex : hexes) {
        const int x = hex.GetX();
        const int y = hex.GetY();
        if (!GetMap().IsOnMap(x, y))
            continue;
        // 0 is where the move ended: nothing to show.
        const int trail = game.GetTrail(x, y);
        // Values outside 1 to 6 have no trail cell and must not reach GetSymbolCell.
        if (trail >= 1 && trail <= 6)
            DrawMarkerFrom(GetSymbolCell(base + trail).TopLeft(), x, y);
    }
}

int CMapView::GetAIOrderArrowWidth(const CObNode* organization) const
{
    // One row pitch for a missing organization or one below division, two for a division, three
    // above it; smaller echelon numbers rank higher. With a pitch of 20, a division's arrow is 40
    // wide, or 80 in 3D.
    int rows = 1;
    if (organization && organization->m_echelon < ECHELON_DIVISION)
        rows = 3;
    else if (organization && organization->m_echelon == ECHELON_DIVISION)
        rows = 2;
    return GetMetrics().rowPitch * rows * (Is3DView(GetViewMode()) ? 2 : 1);
}

void CMapView::DrawAIOrders()
{
    if (!AreAIOrdersShown())
        return;
    CSurfaceDC dc(*this, false);
    if (!dc.GetHandle())
        return;
    const CGame& game = GetGame();
    const CObNode* highlighted = GetHighlightedOrganization();
    for (int side = 0; side < 2; ++side) {
        if (IsSideHidden(side))
            continue;
        for (const CAIOrder& order : game.GetOrderList(side)) {
            // Hold orders have no arrow. While an organization is highlighted, only orders of
            // organizations it is an ancestor of remain.
            if (order.IsHold() || (highlighted && !highlighted->IsAncestorOf(order.m_organization)))
                continue;
            // Without a leader's hex the arrow starts at the rectangle's centre, so an order
            // lacking both has no starting point.
            if (order.m_leaderHex.IsNone() && order.m_rect.IsEmpty())
                continue;
            const CHexPair from = order.m_leaderHex.IsNone() ? order.GetRectCentre() : order.m_leaderHex;
            const CPenObject& pen = m_aiOrderPens[order.m_flags != 0 ? 1 : 0][side];
            CArrowPainter(*dc, pen, Is3DView(GetViewMode()))
                .Draw(GetHexCentreX(from.GetX(), from.GetY()), GetHexCentreY(from.GetX(), from.GetY()),
                      GetHexCentreX(order.m_objective.GetX(), order.m_objective.GetY()),
                      GetHexCentreY(order.m_objective.GetX(), order.m_objective.GetY()),
                      GetAIOrderArrowWidth(order.m_organization));
        }
    }
}

// Answers for one hex under the current mode. Missing data, such as an unset unit hex or an empty
// list, counts as clear, so a mode that still waits for its input shades nothing.
bool CMapView::IsHexClear(int x, int y) const
{
    const CGame& game = GetGame();
    const int sx = m_shadeUnitHex.GetX();
    const int sy = m_shadeUnitHex.GetY();
    const int side = game.m_turnRecord.m_side;
    switch (m_shadeMode) {
    case SHADE_VISIBLE_HEXES: return game.TestLineOfSight(GetHotSpotX(), GetHotSpotY(), x, y);
    case SHADE_COMMAND_RANGE: {
        if (!IsShadeUnitHexSet())
            return true;
        const int range = game.GetCommandRange(m_shadeUnit);
        // A range of 0 means no limit here.
        return range == 0 || HexDistance(sx, sy, x, y) <= range;
    }
    case SHADE_TARGET_HEXES:
        return !IsShadeUnitHexSet() || game.CanUnitFireAtHex(m_shadeUnit, sx, sy, x, y, FIRE_NORMAL, false);
    case SHADE_MAXIMUM_RANGE: {
        if (!IsShadeUnitHexSet() || !m_shadeUnit.m_unit)
            return true;
        const int distance = HexDistance(sx, sy, x, y);
        const CObUnit& record = *m_shadeUnit.m_unit;
        if (record.IsHQ())
            return game.GetCommandRange(m_shadeUnit) >= distance;
        // A hex is shaded only when it is too far for both ranges or too near for both. With hard
        // range 4 and soft range 8, distance 6 stays clear and 9 is shaded.
        const bool beyond = distance > record.m_hardRange && distance > record.m_softRange;
        const bool within = distance < record.m_hardMinRange && distance < record.m_softMinRange;
        return !beyond && !within;
    }
    case SHADE_REACHABLE_HEXES: {
        if (m_reachableHexes.IsEmpty())
            return true;
        for (const CHexPair& hex : m_reachableHexes)
            if (hex.GetX() == x && hex.GetY() == y)
                return true;
        return false;
    }
    case SHADE_SAM_COVERAGE: {
        // A hidden side's cover is not given away: the whole map stays clear.
        if (m_samCoverage.IsEmpty() || IsSideHidden(side))
            return true;
        // One entry reaching the hex is enough; an entry with range 3 clears distances 0 to 3.
        for (const CHexRecord& entry : m_samCoverage)
            if (entry.value == side && entry.extra >= HexDistance(entry.x, entry.y, x, y))
                return true;
        return false;
    }
    case SHADE_AIR_STRIKE_LIMITS: {
        const int limit = game.m_parameters.m_airStrikeHexLimit;
        // A limit of 0 means no limit. With a limit of 2, a hex with one strike is clear and one
        // with two is shaded.
        return limit == 0 || game.m_airStrikes.At(x, y) < limit;
    }
    case SHADE_PROTECTED_HEXES: {
        const int enemy = OtherSide(side);
        // The radius itself is excluded: 3 protects distances 0 to 2, and 0 protects nothing. A
        // group with negative m_x has no hex to measure from. The side is tested because the
        // scheduled list is not split by side.
        const auto protects = [&](const CReinforcementGroup& group) {
            return group.GetSide() == enemy && group.m_x >= 0 && HexDistance(group.m_x, group.m_y, x, y) < group.m_strikeRadius;
        };
        for (const CScheduledReinforcement& scheduled : game.m_scheduledReinforcements)
            if (protects(scheduled.m_group))
                return false;
        // The enemy number is the index of the next list, so a negative one must stop here.
        if (enemy < 0)
            return true;
        for (const CReinforcementGroup& group : game.m_availableReinforcements[enemy])
            if (protects(group))
                return false;
        return true;
    }
    default: return true;
    }
}

void CMapView::ShadeRect(const CPixelRect& rect)
{
    if (m_shadeMode == SHADE_NONE)
        return;
    int x0 = 0;
    int y0 = 0;
    int columns = 0;
    int rows = 0;
    GetHexRange(rect.left, rect.top, rect.Width(), rect.Height(), x0, y0, columns, rows);
    // Only the start is clamped, while the end still counts from the unclamped x0: x0 = -1 with 5
    // columns visits 0 to 3. IsGameHex is asked first, so IsHexClear sees game hexes only.
    for (int x = std::max(0, x0); x < x0 + columns; ++x)
        for (int y = std::max(0, y0); y < y0 + rows; ++y)
            if (IsGameHex(x, y) && !IsHexClear(x, y))
                ShadeHex(x, y);
}
