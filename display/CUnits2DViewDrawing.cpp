// The units and markers of the 2D views, drawn hex by hex over the terrain
// in the composition buffer.
#include "CUnits2DView.h"

#include "ArtLayout.h"
#include "CBitmapSurface.h"
#include "CBrushObject.h"
#include "CGame.h"
#include "CObOrganization.h"
#include "CSurfaceDC.h"
#include "GameFlags.h"
#include "UnitSymbols.h"

#include <algorithm>
#include <string>

namespace {
constexpr int kCell = 32;     // marker and counter cells of the 2D sheets
constexpr int kMaxCounters = 4;

// A flag set here is what lets HasMarkers send a hex to DrawMarkers2D, so a flag added to the
// priority table must be added here too. HEX_MINES_KNOWN is left out, so on its own it does not
// make a hex count as marked.
constexpr unsigned kMarkerFlags = HEX_IMPROVED | HEX_TRENCH | HEX_PILLBOX | HEX_BUNKER | HEX_MINES_1 | HEX_MINES_2 |
                                  HEX_MINES_3 | HEX_OBSTACLES | HEX_CHEMICALS;

// The one fortification or mine marker of a hex, by priority; chemicals have
// their own cell on each sheet.
struct CMarkerCell {
    unsigned flag;
    int cell;
};
// The first entry whose flag is set wins, so the order is the rule: a hex with both HEX_TRENCH and
// HEX_MINES_2 shows the mines cell, and obstacles beat everything else in the table.
constexpr CMarkerCell kMarkerPriority[] = {
    {HEX_OBSTACLES, art::MARK2D_OBSTACLES}, {HEX_MINES_1, art::MARK2D_MINES_1}, {HEX_MINES_2, art::MARK2D_MINES_2},
    {HEX_MINES_3, art::MARK2D_MINES_3},     {HEX_IMPROVED, art::MARK2D_IMPROVED}, {HEX_TRENCH, art::MARK2D_TRENCH},
    {HEX_BUNKER, art::MARK2D_BUNKER},       {HEX_PILLBOX, art::MARK2D_PILLBOX},
};
}

// The order is the layering: the base's drawing comes first, units and markers cover it, and the
// supply numbers end up on top. DrawUnitsInRange is virtual, so a derived layer can change the
// middle step while the supply values are still drawn here.
void CUnits2DView::DrawRect(const CPixelRect& rect, bool withTerrain)
{
    CMouseView::DrawRect(rect, withTerrain);
    int x0 = 0;
    int y0 = 0;
    int columns = 0;
    int rows = 0;
    GetHexRange(rect.left, rect.top, rect.Width(), rect.Height(), x0, y0, columns, rows);
    DrawUnitsInRange(x0, y0, columns, rows);
    DrawLocalSupplyValues(rect);
}

void CUnits2DView::DrawLocalSupplyValues(const CPixelRect& rect)
{
    if (!m_localSupplyValues || IsSideHidden(m_game.m_turnRecord.m_side))
        return;
    int x0 = 0;
    int y0 = 0;
    int columns = 0;
    int rows = 0;
    GetHexRange(rect.left, rect.top, rect.Width(), rect.Height(), x0, y0, columns, rows);
    CSurfaceDC dc(*this, false);
    if (!dc.GetHandle())
        return;
    dc->SelectFont(&m_smallFont);
    dc->SetBackMode(BACK_TRANSPARENT);
    // Black at three sides as a halo, then white.
    const struct {
        // Each value is drawn once per layer at these pixel offsets. White has to stay last, or
        // the black copies would cover it.
        int dx;
        int dy;
        ColourRef colour;
    } layers[] = {{1, 1, MakeColour(0, 0, 0)},
                  {-1, 1, MakeColour(0, 0, 0)},
                  {0, -1, MakeColour(0, 0, 0)},
                  {0, 0, MakeColour(255, 255, 255)}};
    for (int x = x0; x < x0 + columns; ++x) {
        for (int y = y0; y < y0 + rows; ++y) {
            // The hex test comes first so that the supply value is never asked for a hex the game
            // does not know. Such hexes yield 0 and are skipped like hexes without supply.
            const int value = IsGameHex(x, y) ? m_game.GetHexSupplyValue(x, y) : 0;
            if (value == 0)
                continue;
            const std::string text = std::to_string(value);
            const int cx = GetHexCentreX(x, y);
            // The text box is 32 by 16 pixels and centred half a row below the hex centre, which
            // keeps the number off the middle of the counter. FORMAT_NO_CLIP lets a wider number
            // run past the box.
            const int cy = GetHexCentreY(x, y) + GetMetrics().halfRow;
            for (const auto& layer : layers) {
                dc->SetTextColour(layer.colour);
                dc->DrawText(text.c_str(), CPixelRect::FromSize(cx + layer.dx - kCell / 2, cy + layer.dy - kCell / 4, kCell, kCell / 2),
                             FORMAT_CENTRE | FORMAT_VCENTRE | FORMAT_SINGLE_LINE | FORMAT_NO_CLIP);
            }
        }
    }
}

void CUnits2DView::DrawUnitsInRange(int firstX, int firstY, int columns, int rows)
{
    // The 3D layer draws the 3D views.
    if (Is3DView(GetViewMode()))
        return;
    for (int x = firstX; x < firstX + columns; ++x) {
        for (int y = firstY; y < firstY + rows; ++y) {
            if (!IsGameHex(x, y))
                continue;
            if (HasSomethingToShow(x, y))
                DrawHex2D(x, y);
            // Shading follows the hex's own drawing so that it darkens the units and markers as
            // well, and it applies even when the hex has nothing to show.
            if (m_game.TestHexFlags(x, y, HEX_IMPASSABLE))
                ShadeHex(x, y);
        }
    }
}

// Gate for DrawHex2D: a hex that fails every test here gets none of its marks. The objective test
// is for non-zero rather than positive, because exit hexes carry negative values.
bool CUnits2DView::HasSomethingToShow(int x, int y) const
{
    return m_game.IsHexShowingUnits(x, y) || (m_objectivesShown && m_game.m_objectives.At(x, y).m_value != 0) ||
           HasMarkers(x, y) || IsSupplySourceShown(x, y) || HasAirDefenceSite(x, y) ||
           m_game.HasBridgedWaterAdjacent(x, y);
}

bool CUnits2DView::HasMarkers(int x, int y) const
{
    // Fortifications, mines and chemicals count only where the player can see the hex. Deception
    // units below depend instead on whether their side is hidden.
    if (m_game.TestHexFlags(x, y, kMarkerFlags) && m_game.IsHexVisibleToPlayer(x, y))
        return true;
    if (m_game.TestHexFlags(x, y, HEX_VACATED_BY_FIRE))
        return true;
    for (int side = 0; side < 2; ++side)
        if (m_game.HasDeceptionUnit(x, y, side) && !IsSideHidden(side))
            return true;
    return false;
}

bool CUnits2DView::IsSupplySourceShown(int x, int y) const
{
    // A side of -1 means the hex has no source, and it must be ruled out before the side is passed
    // to IsSideHidden.
    const int side = m_game.m_supplySources.At(x, y).m_side;
    return m_supplySourcesShown && side != -1 && !IsSideHidden(side);
}

bool CUnits2DView::HasAirDefenceSite(int x, int y) const
{
    return m_game.m_samCover.At(x, y).m_side != -1;
}

void CUnits2DView::DrawHex2D(int x, int y)
{
    // With units switched off, a hex that would show units gets one neutral mark and nothing more,
    // not even its objective. Hexes without shown units carry on as usual.
    if (!m_unitsShown && m_game.IsHexShowingUnits(x, y)) {
        DrawMarker(art::MARK2D_UNITS_HERE, x, y);
        return;
    }
    // Pontoons are drawn first so that counters and markers lie over them.
    DrawPontoons(x, y, SHEET_2D_FEATURES, art::FEATURES_2D, art::ROW2D_WATER_BRIDGE);
    const bool markers = HasMarkers(x, y);
    bool stackDrawn = false;
    // In this mode a special marker takes the place of the stack instead of being drawn over it.
    // stackDrawn stays false, so a hex that qualifies only by a supply source or air-defence site
    // gets its mark from DrawSiteMarks2D below.
    if (m_specialMarkersOnTop && (markers || IsSupplySourceShown(x, y) || HasAirDefenceSite(x, y))) {
        if (markers)
            DrawMarkers2D(x, y);
    } else if (m_game.IsHexOccupied(x, y)) {
        // Markers go down before the stack, so the counters cover most of them.
        if (markers)
            DrawMarkers2D(x, y);
        DrawStack2D(x, y);
        stackDrawn = true;
    } else if (m_game.IsHexDetected(x, y)) {
        DrawUnidentifiedStack2D(x, y);
        stackDrawn = true;
    } else if (markers) {
        DrawMarkers2D(x, y);
    }
    // Sites show only on hexes without shown units.
    if (!stackDrawn)
        DrawSiteMarks2D(x, y);
    DrawUnitBridgeMarks2D(x, y);
    DrawAfterHex2D(x, y);
}

void CUnits2DView::DrawPontoons(int x, int y, ETerrainSheet sheet, const art::SheetGrid& grid, int row)
{
    if (!m_game.HasBridgedWaterAdjacent(x, y))
        return;
    const int cx = GetHexCentreX(x, y);
    const int cy = GetHexCentreY(x, y);
    // The whole water-bridge cells of the Up, Up Right and Down Right axes.
    for (int index = 0; index < 3; ++index)
        if (m_game.IsWaterHexBridged(x, y, DirectionFromIndex(index)))
            DrawCell(sheet, grid, index + 3, row, cx, cy, false);
}

void CUnits2DView::DrawMarkers2D(int x, int y)
{
    const bool small = IsZoomedOut2D();
    // A deception unit replaces every other marker of the hex, hence the early return. The cells
    // of the two sides are adjacent, so the side number is added to the cell of side 0.
    for (int side = 0; side < 2; ++side) {
        if (m_game.HasDeceptionUnit(x, y, side) && !IsSideHidden(side)) {
            DrawMarker((small ? art::MARKSM_DECEPTION : art::MARK2D_DECEPTION) + side, x, y);
            return;
        }
    }
    // HasMarkers can be true through HEX_VACATED_BY_FIRE alone, without a visibility test, so
    // visibility is checked again before any fortification or mine marker is revealed.
    if (!m_game.IsHexVisibleToPlayer(x, y))
        return;
    const bool chemicals = m_game.TestHexFlags(x, y, HEX_CHEMICALS);
    if (chemicals) {
        DrawMarker(small ? art::MARKSM_CHEMICALS : art::MARK2D_CHEMICALS, x, y);
    } else {
        for (const CMarkerCell& marker : kMarkerPriority) {
            if (m_game.TestHexFlags(x, y, marker.flag)) {
                DrawMarker(marker.cell, x, y);
                break;
            }
        }
    }
    // This cell is laid over the marker just drawn, and is the same one DrawUnitFace uses for
    // travel mode. Chemicals suppress it.
    if (m_game.TestHexFlags(x, y, HEX_MINES_KNOWN) && !chemicals)
        DrawMarker(art::MARK2D_TRAVEL, x, y);
}

void CUnits2DView::DrawStack2D(int x, int y)
{
    const CPlacedUnit* units[kMaxCounters] = {};
    int count = 0;
    for (const CPlacedUnit& unit : m_game.GetStackAt(x, y)) {
        if (count == kMaxCounters)
            break;
        units[count++] = &unit;
    }
    if (count == 0)
        return;
    const bool small = IsZoomedOut2D();
    // The shift centres the fan of counters on the hex. With four units in the normal view the
    // offsets run -3, -1, 1, 3, moving right and up; zoomed out they run -1, 0, 1, 2. A single
    // unit has no offset.
    const int shift = small ? (count - 1) / 2 : count - 1;
    const int step = small ? 1 : 2;
    // From the lowest counter shown up to the top unit's.
    CPixelRect rect = CellAroundHex(x, y).Offset(-shift, shift);
    // Runs from the last unit collected to the head of the stack, so each counter overlaps the one
    // beneath it.
    for (int i = count - 1; i >= 0; --i) {
        const bool highlighted = IsUnitHighlighted(*units[i], x, y);
        const int cell = !highlighted                  ? art::NATION_COUNTER
                         : m_alternativeHighlighting ? art::NATION_ALT_HIGHLIGHTED
                                                     : art::NATION_HIGHLIGHTED;
        DrawCounter(*units[i], cell, rect);
        // No step after the last counter: the rectangle must still be the top unit's when its face
        // is drawn below. The lower units show only the edges of their counters.
        if (i > 0)
            rect = rect.Offset(step, -step);
    }
    DrawUnitFace(*units[0], x, y, rect, GetSymbolSheet(), small);
}

void CUnits2DView::DrawUnitFace(const CPlacedUnit& unit, int x, int y, const CPixelRect& rect,
                                const CBitmapSurface* symbols, bool small)
{
    DrawDivisionalMarking(unit, x, y, rect);
    // The marking needs no symbol sheet, so it is drawn before this exit. It also has to precede
    // the symbols, which are laid over it.
    if (!symbols)
        return;
    const auto draw = [&](int index) {
        // Turns an index into a pixel position, row by row: index SYMBOL_COLUMNS + 2 lies at x 64,
        // y 32.
        symbols->BlitTo(rect, *this, {kCell * (index % art::SYMBOL_COLUMNS), kCell * (index / art::SYMBOL_COLUMNS)},
                        false);
    };
    if (unit.HasStatus(TRAVEL_MODE))
        draw(art::MARK2D_TRAVEL);
    int symbol = art::MARK2D_BROKEN;
    // A broken unit keeps the broken mark in place of its symbol. Graphical icons are used only at
    // the large size; the small sheet always takes the plain symbol.
    if (!unit.HasStatus(BROKEN))
        symbol = m_graphicalIcons && !small ? GetUnitIconIndex(unit) : GetUnitSymbolIndex(unit, small);
    draw(symbol);
}

// Shows the nationality of the top unit through its counter, but puts the unidentified mark where
// its face would be and gives no hint of the stack's size.
void CUnits2DView::DrawUnidentifiedStack2D(int x, int y)
{
    const CStackList& stack = m_game.GetStackAt(x, y);
    if (stack.IsEmpty())
        return;
    const CPlacedUnit& top = stack.GetHead()->value;
    int cell = art::NATION_COUNTER;
    // Only the fire-target highlight is honoured here. Any other kind would tell the player
    // something about a unit that is not identified.
    if (m_highlightKind == HIGHLIGHT_FIRE_TARGETS && IsUnitHighlighted(top, x, y))
        cell = m_alternativeHighlighting ? art::NATION_ALT_HIGHLIGHTED : art::NATION_HIGHLIGHTED;
    const CPixelRect rect = CellAroundHex(x, y);
    DrawCounter(top, cell, rect);
    DrawMarkerIn(art::MARK2D_UNIDENTIFIED, rect);
}

void CUnits2DView::DrawUnitBridgeMarks2D(int x, int y)
{
    if (GetViewMode() != VIEW_2D_NORMAL)
        return;
    // One cell per direction, in direction order from MARK2D_UNIT_BRIDGE, so a hex may get several
    // marks.
    for (int index = 0; index < 6; ++index)
        if (m_game.HasUnitBridgeFrom(x, y, DirectionFromIndex(index)))
            DrawMarker(art::MARK2D_UNIT_BRIDGE + index, x, y);
}

void CUnits2DView::DrawSiteMarks2D(int x, int y)
{
    const int airDefenceSide = m_game.m_samCover.At(x, y).m_side;
    // The side is an offset into the sheet, so anything but 0 or 1 would pick an unrelated cell.
    if (airDefenceSide == 0 || airDefenceSide == 1)
        DrawMarker((IsZoomedOut2D() ? art::MARKSM_AIR_DEFENCE : art::MARK2D_AIR_DEFENCE) + airDefenceSide, x, y);
    const int supplySide = m_game.m_supplySources.At(x, y).m_side;
    if (IsSupplySourceShown(x, y) && (supplySide == 0 || supplySide == 1))
        DrawMarker(art::MARK2D_SUPPLY_SIDE_0 + supplySide, x, y);
}

void CUnits2DView::DrawAfterHex2D(int x, int y)
{
    if (!IsZoomedOut2D() && m_game.TestHexFlags(x, y, HEX_VACATED_BY_FIRE) && m_game.IsHexVisibleToPlayer(x, y))
        DrawMarker(art::MARK2D_VACATED, x, y);
    // Drawn last, so the objective lies over the counters. Zoomed out, the null font leaves out
    // its value and only the flag cell of the owner's sheet remains.
    DrawObjective(x, y, CellAroundHex(x, y), {art::NATION_OBJECTIVE * kCell, 0},
                  IsZoomedOut2D() ? nullptr : &m_smallFont);
}

void CUnits2DView::DrawObjective(int x, int y, const CPixelRect& rect, CPixelPoint cell, const CFontObject* font)
{
    const CObjective& objective = m_game.m_objectives.At(x, y);
    if (!m_objectivesShown || objective.m_value == 0)
        return;
    if (const CBitmapSurface* sheet = GetNationSheet(objective.m_owner))
        sheet->BlitTo(rect, *this, cell, false);
    if (!font)
        return;
    // An exit hex shows the points of the units that left by it.
    std::string text;
    // Negative values encode the points of an exit hex as -(points * 100) - 1: -501 gives 5 and -1
    // gives 0, which keeps zero points distinct from 0, no objective. The points of a hidden owner
    // show as a question mark.
    if (objective.m_value >= 0)
        text = std::to_string(objective.m_value);
    else if (IsSideHidden(GetNationalitySide(objective.m_owner)))
        text = "?";
    else
        text = std::to_string((-objective.m_value - 1) / 100);
    CSurfaceDC dc(*this, false);
    if (!dc.GetHandle())
        return;
    dc->SelectFont(font);
    dc->SetBackMode(BACK_TRANSPARENT);
    dc->DrawText(text.c_str(), rect, FORMAT_CENTRE | FORMAT_VCENTRE | FORMAT_SINGLE_LINE);
}

bool CUnits2DView::GetDivisionalMarkingColour(const CPlacedUnit& unit, int x, int y, ColourRef& colour) const
{
    if (!m_divisionalMarkings || !unit.m_unit)
        return false;
    const int side = unit.GetSide();
    // A hidden side's marking still shows where the hex lies in a zone of control of that side's
    // enemy.
    if (IsSideHidden(side) && !m_game.IsInEnemyZoc(x, y, side))
        return false;
    const CObNode* organisation = unit.m_unit;
    // The search starts at the parent and stops at the nearest formation, so units of one
    // formation share a colour. Without a formation above it, the unit's own name gives the
    // colour.
    for (const CObNode* node = unit.m_unit->m_parent; node; node = node->m_parent) {
        if (node->IsFormation()) {
            organisation = node;
            break;
        }
    }
    colour = GetOrganizationColour(organisation->m_name.GetText());
    return true;
}

void CUnits2DView::DrawDivisionalMarking(const CPlacedUnit& unit, int x, int y, const CPixelRect& counter)
{
    ColourRef colour = 0;
    if (!GetDivisionalMarkingColour(unit, x, y, colour))
        return;
    const int w = counter.Width();
    const int h = counter.Height();
    const CBrushObject brush(colour);
    CSurfaceDC dc(*this, false);
    // Fills a patch near the middle of the counter: on a 32-pixel cell it starts 11 pixels in from
    // the left and top and is 11 wide and 8 high.
    if (dc.GetHandle())
        dc->FillRect(CPixelRect::FromSize(counter.left + w / 3 + 1, counter.top + h / 3 + 1, w / 3 + 1, h / 4), brush);
}

CPixelRect CUnits2DView::CellAroundHex(int x, int y) const
{
    return CPixelRect::FromSize(GetHexCentreX(x, y) - kCell / 2, GetHexCentreY(x, y) - kCell / 2, kCell, kCell);
}

void CUnits2DView::DrawMarker(int index, int x, int y)
{
    DrawMarkerIn(index, CellAroundHex(x, y));
}

void CUnits2DView::DrawMarkerIn(int index, const CPixelRect& rect)
{
    if (const CBitmapSurface* sheet = GetSymbolSheet())
        sheet->BlitTo(rect, *this, GetSymbolCell(index).TopLeft(), false);
}

void CUnits2DView::DrawCounter(const CPlacedUnit& unit, int cell, const CPixelRect& rect)
{
    // The counter cells lie side by side in the top row of the nation sheet, so the cell number
    // alone gives the position.
    if (const CBitmapSurface* sheet = GetNationSheet(unit.GetNationality()))
        sheet->BlitTo(rect, *this, {cell * kCell, 0}, false);
}
