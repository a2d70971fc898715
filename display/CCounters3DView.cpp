/*
 * Draws the contents of the hexes in the 3D views, from the back of the map to the front, and
 * leaves the other views to CUnits2DView. DrawUnitsInRange calls DrawHex3D for each hex with
 * something to show, and DrawUnits3D then picks either a stack of counters or single figures.
 * Mouse presses step m_cycleIndex, which DrawCounters3D reads to choose the unit whose face is
 * shown; the stack selection is read by DrawFigure for the unit bases. The sheets are loaded in
 * OnCreate, and a sheet that is null is skipped when drawing. A snapshot of the window and the
 * unit layer of the overview map are made here too.
 */
#include "CCounters3DView.h"

#include "ArtLayout.h"
#include "CBitmapSurface.h"
#include "CBrushObject.h"
#include "CBusyCursor.h"
#include "CDibFile.h"
#include "CDrawContext.h"
#include "CPenObject.h"
#include "CGame.h"
#include "CRegion.h"
#include "CSurface.h"
#include "CSurfaceDC.h"
#include "GameFlags.h"
#include "UnitSymbols.h"

#include <QMouseEvent>

#include <algorithm>
#include <string>

namespace {
// A stack of more units than this is shown through a window of four, which moves along with the
// cycle index.
constexpr int kMaxCounters = 4;
constexpr int kFaceCell = 32; // the symbol box of "2DSymbolsLg"

// The 3D fortifications of a hex, each drawn when present.
struct CFortification3D {
    unsigned flag;
    int column;
};
// Drawn in this order at the same point, so a later entry goes over an earlier one when a hex has
// several.
constexpr CFortification3D kFortifications[] = {{HEX_BUNKER, art::FORT3D_BUNKER},
                                                 {HEX_PILLBOX, art::FORT3D_PILLBOX},
                                                 {HEX_IMPROVED, art::FORT3D_IMPROVED},
                                                 {HEX_OBSTACLES, art::FORT3D_OBSTACLES}};

// The order in which the places of a hex are drawn; -1 stands for the unit
// bridge marks, drawn after the figure behind them.
constexpr int kPlaceOrder[] = {0, -1, 1, 5, 2, 4, 3};

// Offsets of the places from the hex centre, by direction index, unscaled.
constexpr CPixelPoint kPlaceOffsets[6] = {{0, -12}, {20, 0}, {16, 8}, {0, 12}, {-16, 8}, {-20, 0}};
}

CCounters3DView::CCounters3DView(const CGame& game, QWidget* parent)
    : CUnits2DView(game, parent),
      m_objectiveFont("MS Sans Serif", 14, kWeightNormal),
      m_objectiveFontSmall("Small Font", 8, kWeightNormal),
      m_counterFont("Arial", 12, kWeightBold)
{
}

CCounters3DView::~CCounters3DView() = default;

int CCounters3DView::OnCreate()
{
    if (CUnits2DView::OnCreate() == -1)
        return -1;
    // Index 0 holds the full-size sheets and index 1 those for 3D Zoom-Out; GetCounterSheet and
    // GetBlankCounterSheet choose by the same index.
    const char* files[2] = {"3DCounters100.bmp", "3DCounters50.bmp"};
    for (int half = 0; half < 2; ++half) {
        for (int nationality = 0; nationality < NATIONALITY_COUNT; ++nationality)
            m_counterSheets[half][nationality] = LoadNationSheet(nationality, files[half]);
        m_blankCounters[half] = LoadKeyedSheet(std::string(art::MAP_FOLDER) + files[half]);
    }
    return 0;
}

void CCounters3DView::Set3DCounters(bool on)
{
    // The setting is kept in every view mode, but only the 3D views need a redraw for it.
    m_countersShown = on;
    if (Is3DView(GetViewMode()))
        RedrawView(false);
}

void CCounters3DView::ShowUnitBases(bool on)
{
    m_unitBasesShown = on;
    if (Is3DView(GetViewMode()))
        RedrawView(false);
}

void CCounters3DView::SelectStackPositions(const int* positions, int count)
{
    // The new selection replaces the old one. Positions outside the array are ignored, and nothing
    // is redrawn here.
    ClearStackSelection();
    for (int i = 0; i < count; ++i)
        if (positions[i] >= 0 && positions[i] < STACK_SELECTION_SIZE)
            m_stackSelection[positions[i]] = true;
}

void CCounters3DView::SetStackSelection(const int* positions, int count)
{
    SelectStackPositions(positions, count);
    // The selection is visible only as a different unit base in the hot spot hex, so without bases
    // there is nothing to redraw.
    if (Is3DView(GetViewMode()) && m_unitBasesShown)
        RedrawHex(GetHotSpotX(), GetHotSpotY());
}

void CCounters3DView::ClearStackSelection()
{
    std::fill(std::begin(m_stackSelection), std::end(m_stackSelection), false);
}

bool CCounters3DView::IsStackPositionSelected(int position) const
{
    // A stack may hold more units than the selection has room for; positions beyond it count as
    // not selected.
    return position >= 0 && position < STACK_SELECTION_SIZE && m_stackSelection[position];
}

void CCounters3DView::MoveHotSpot(int x, int y)
{
    // The positions refer to the stack of the old hot spot, so they must be gone before the base
    // class moves to another hex.
    ClearStackSelection();
    CUnits2DView::MoveHotSpot(x, y);
}

void CCounters3DView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && Is3DView(GetViewMode()) && m_countersShown) {
        // The pointer is compared with the hot spot before the base class handles the press, so x
        // and y still name the hex whose stack was cycled.
        const CHexPair hex = HexUnderPointer(*event);
        const int x = GetHotSpotX();
        const int y = GetHotSpotY();
        if (hex.GetX() == x && hex.GetY() == y) {
            ++m_cycleIndex;
            // The index may equal the unit count, which shows the stack with blank counters only.
            // For three units, presses give 1, 2, 3 and then 0 again.
            if (IsGameHex(x, y) && m_cycleIndex > GetGame().GetStackAt(x, y).GetCount())
                m_cycleIndex = 0;
        } else {
            m_cycleIndex = 0;
        }
        // A tall stack rises above the hex's own pitch.
        RedrawAround(x, y, false);
    }
    CUnits2DView::mousePressEvent(event);
}

void CCounters3DView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && Is3DView(GetViewMode()) && m_countersShown) {
        // The first press of a double click has already gone through mousePressEvent and may have
        // stepped the index; the stack goes back to showing its first unit.
        m_cycleIndex = 0;
        RedrawAround(GetHotSpotX(), GetHotSpotY(), false);
    }
    CUnits2DView::mouseDoubleClickEvent(event);
}

int CCounters3DView::Scaled(int n) const
{
    // Integer division drops a remainder, so the unscaled sizes used here are even: 64 becomes 32,
    // and 6 becomes 3.
    return IsZoomedOut3D() ? n / 2 : n;
}

CPixelPoint CCounters3DView::GetPlacePoint(int x, int y, CHexDirection place) const
{
    CPixelPoint point{GetHexCentreX(x, y), GetHexCentreY(x, y)};
    const int index = DirectionIndex(place);
    // A place without one of the six directions stays at the hex centre.
    if (index < 6) {
        point.x += Scaled(kPlaceOffsets[index].x);
        point.y += Scaled(kPlaceOffsets[index].y);
    }
    return point;
}

void CCounters3DView::DrawUnitsInRange(int firstX, int firstY, int columns, int rows)
{
    if (!Is3DView(GetViewMode())) {
        CUnits2DView::DrawUnitsInRange(firstX, firstY, columns, rows);
        return;
    }
    // Odd columns stand half a row higher: they are further back.
    for (int y = firstY; y < firstY + rows; ++y) {
        for (const int parity : {1, 0}) {
            for (int x = firstX; x < firstX + columns; ++x) {
                if ((x & 1) != parity || !IsGameHex(x, y))
                    continue;
                if (HasSomethingToShow(x, y))
                    DrawHex3D(x, y);
                // The shading comes after the contents of the hex and so lies over them.
                if (GetGame().TestHexFlags(x, y, HEX_IMPASSABLE))
                    ShadeHex(x, y);
            }
        }
    }
}

void CCounters3DView::DrawHex3D(int x, int y)
{
    const CGame& game = GetGame();
    const bool visible = game.IsHexVisibleToPlayer(x, y);
    // What is drawn later covers what is there already, so the ground features come first, then
    // the units, then the remaining markers. Fortifications, mines and chemicals need a visible
    // hex; pontoons and the vacated marker are not tied to that test.
    if (visible) {
        DrawFortifications3D(x, y);
        if (game.TestHexFlags(x, y, HEX_MINES_1))
            DrawMarker3D(art::MARK3D_MINES_1, x, y);
        else if (game.TestHexFlags(x, y, HEX_MINES_2))
            DrawMarker3D(art::MARK3D_MINES_2, x, y);
        else if (game.TestHexFlags(x, y, HEX_MINES_3))
            DrawMarker3D(art::MARK3D_MINES_3, x, y);
    }
    DrawPontoons(x, y, SHEET_3D_FEATURES, art::FEATURES_3D, art::ROW3D_WATER_BRIDGE);
    if (!AreUnitsShown()) {
        // With the units switched off, a bare base still marks a hex that would show some,
        // provided bases are switched on.
        if (game.IsHexShowingUnits(x, y) && m_unitBasesShown)
            DrawMarker3D(art::MARK3D_BASE, x, y);
    } else if (game.IsHexOccupied(x, y)) {
        // An occupied hex shows its real units. One that is merely detected gets a marker for the
        // side, without the unit types or their number.
        DrawUnits3D(x, y);
    } else if (game.IsHexDetected(x, y)) {
        DrawUnidentifiedStack3D(x, y);
    }
    if (visible && game.TestHexFlags(x, y, HEX_CHEMICALS))
        DrawMarker3D(art::MARK3D_CHEMICALS, x, y);
    if (game.TestHexFlags(x, y, HEX_VACATED_BY_FIRE))
        DrawMarker3D(art::MARK3D_VACATED, x, y);
    const int size = GetSymbolCell(0).Width();
    const CPixelRect cell =
        CPixelRect::FromSize(GetHexCentreX(x, y) - size / 2, GetHexCentreY(x, y) - size / 2, size, size);
    // The source point is in pixels, so the column of the objective picture is multiplied by the
    // cell size.
    DrawObjective(x, y, cell, {art::NATION3D_OBJECTIVE * size, 0},
                  IsZoomedOut3D() ? &m_objectiveFontSmall : &m_objectiveFont);
    const int supplySide = game.m_supplySources.At(x, y).m_side;
    // The side is added to the marker index, so any value other than 0 or 1 would select an
    // unrelated picture.
    if (IsSupplySourceShown(x, y) && (supplySide == 0 || supplySide == 1))
        DrawMarker3D(art::MARK3D_SUPPLY + supplySide, x, y);
    const int airDefenceSide = game.m_samCover.At(x, y).m_side;
    if (airDefenceSide == 0 || airDefenceSide == 1)
        DrawMarker3D(art::MARK3D_AIR_DEFENCE + airDefenceSide, x, y);
    for (int side = 0; side < 2; ++side) {
        if (game.HasDeceptionUnit(x, y, side) && !IsSideHidden(side)) {
            DrawMarker3D(art::MARK3D_UNIDENTIFIED + side, x, y);
            // At most one deception marker is drawn; side 0 comes first if both sides qualify.
            break;
        }
    }
}

void CCounters3DView::DrawFortifications3D(int x, int y)
{
    const int cx = GetHexCentreX(x, y);
    const int cy = GetHexCentreY(x, y);
    for (const CFortification3D& fortification : kFortifications)
        if (GetGame().TestHexFlags(x, y, fortification.flag))
            DrawCell(SHEET_3D_FEATURES, art::FEATURES_3D, fortification.column, art::ROW3D_FORTIFICATION, cx, cy,
                     false);
}

void CCounters3DView::DrawUnits3D(int x, int y)
{
    // Nearer hexes standing higher cover the units of a low hex.
    const int k = 2 * GetMetrics().columnPitch;
    const int r = 2 * GetMetrics().rowPitch;
    const int cx = GetHexCentreX(x, y);
    const int cy = GetHexCentreY(x, y);
    // The box reaches two pitches from the hex centre in each direction, which leaves room for a
    // stack that rises above its own hex. Hexes in front that stand higher are then cut out of it.
    auto clip = std::make_unique<CRegion>(CPixelRect{cx - k, cy - r, cx + k, cy + r});
    const bool low = SubtractHigherFrontPrisms(x, y, *clip);
    if (low)
        SetClipRegion(std::move(clip), false);
    if (m_countersShown)
        DrawCounters3D(x, y);
    else
        DrawFigures3D(x, y);
    // The clip belongs to this hex alone; left in place, it would cut off the hexes drawn next.
    if (low)
        SetClipRegion(nullptr, false);
}

// Draws the stack from the bottom up. The units from the last shown position down to d come first,
// so that d lies on top of them, and the units before d follow above as blank counters. Only unit
// d gets a symbol, and at full size its numbers.
void CCounters3DView::DrawCounters3D(int x, int y)
{
    const CStackList& stack = GetGame().GetStackAt(x, y);
    std::vector<const CPlacedUnit*> units;
    for (const CPlacedUnit& unit : stack)
        units.push_back(&unit);
    const int n = static_cast<int>(units.size());
    if (n == 0)
        return;
    // Cycling applies to the hot spot hex only; other stacks show their first unit.
    int d = x == GetHotSpotX() && y == GetHotSpotY() ? m_cycleIndex : 0;
    // Units may have left the hex since the index was raised.
    if (d > n)
        d = 0;
    int first = 0;
    int last = n;
    // With six units, d = 2 gives positions 0 to 3: units 3 and 2, then two blanks. With d = 5 the
    // window is 2 to 5: unit 5, then blanks for 2, 3 and 4.
    if (n > kMaxCounters) {
        if (d < kMaxCounters || d == n) {
            last = kMaxCounters;
        } else {
            first = d - 3;
            last = d + 1;
        }
    }
    const int size = Scaled(64);
    // Each counter is moved up by one step before it is drawn. The rectangle therefore starts one
    // step too low, and the lowest counter ends up centred on the hex.
    const int step = Scaled(6);
    CPixelRect rect = CPixelRect::FromSize(GetHexCentreX(x, y) - size / 2, GetHexCentreY(x, y) + step - size / 2,
                                           size, size);
    CPixelRect faceCounter = rect;
    for (int position = last - 1; position >= d; --position) {
        rect = rect.Offset(0, -step);
        const CPlacedUnit& unit = *units[position];
        // The sheet's first cells are the plain counter, the highlighted one and the one for
        // alternative highlighting.
        const int cell = !IsUnitHighlighted(unit, x, y) ? 0 : IsAlternativeHighlighting() ? 2 : 1;
        DrawCounterCell(GetCounterSheet(unit.GetNationality()), cell, rect);
        if (position == d)
            faceCounter = rect;
    }
    for (int position = first; position < d; ++position) {
        rect = rect.Offset(0, -step);
        DrawCounterCell(GetBlankCounterSheet(), 0, rect);
    }
    // This holds only when d equals the unit count: all counters are blank and no unit d exists to
    // read.
    if (d >= last)
        return;
    const CPlacedUnit& unit = *units[d];
    const int faceX = GetHexCentreX(x, y);
    const int faceY = (faceCounter.top + faceCounter.bottom) / 2 - Scaled(2);
    const CPixelRect face = CPixelRect::FromSize(faceX - kFaceCell / 2, faceY - kFaceCell / 2, kFaceCell, kFaceCell);
    DrawUnitFace(unit, x, y, face, GetSheets().Get(SHEET_2D_SYMBOLS, false), false);
    // The texts use fixed pixel insets meant for the 64-pixel counter, so the halved counter goes
    // without them.
    if (!IsZoomedOut3D() && !IsSideHidden(GetGame().GetHexSide(x, y)))
        DrawCounterTexts(unit, faceCounter);
}

void CCounters3DView::DrawCounterTexts(const CPlacedUnit& unit, const CPixelRect& counter)
{
    CSurfaceDC dc(*this, false);
    if (!dc.GetHandle())
        return;
    // On a 64-pixel counter this leaves a box 50 wide and 30 high, with one text in each corner:
    // strength, morale, movement left and fatigue.
    const CPixelRect box{counter.left + 7, counter.top + 15, counter.right - 7, counter.bottom - 19};
    // Movement used can exceed the allowance, and the counter then shows 0. An allowance of 10
    // with 4 used in rail mode reads "6R"; rail mode is tested before travel mode.
    const int movementLeft = std::max(0, GetGame().GetMovementAllowance(unit) - unit.m_movementUsed);
    std::string movement = std::to_string(movementLeft);
    if (unit.HasStatus(RAIL_MODE))
        movement += "R";
    else if (unit.HasStatus(TRAVEL_MODE))
        movement += "T";
    const struct {
        std::string text;
        unsigned format;
    } texts[] = {{std::to_string(unit.m_strength), FORMAT_LEFT | FORMAT_TOP},
                 {GetQualityLetter(GetMoraleValue(unit)), FORMAT_RIGHT | FORMAT_TOP},
                 {movement, FORMAT_LEFT | FORMAT_BOTTOM},
                 {std::to_string(unit.m_fatigue), FORMAT_RIGHT | FORMAT_BOTTOM}};
    dc->SelectFont(&m_counterFont);
    dc->SetBackMode(BACK_TRANSPARENT);
    dc->SetTextColour(MakeColour(0, 0, 0));
    for (const auto& text : texts)
        dc->DrawText(text.text.c_str(), box, text.format | FORMAT_SINGLE_LINE);
}

void CCounters3DView::DrawFigures3D(int x, int y)
{
    // A later unit in stack order takes the place of an earlier one.
    const CPlacedUnit* places[6] = {};
    int positions[6] = {};
    int position = 0;
    for (const CPlacedUnit& unit : GetGame().GetStackAt(x, y)) {
        const int index = DirectionIndex(unit.GetPlaceInHex());
        if (index < 6) {
            places[index] = &unit;
            positions[index] = position;
        }
        // Units without a place are counted as well, so the position remains the unit's index in
        // the stack, as the selection expects.
        ++position;
    }
    // The order follows the vertical offsets of the places, -12, 0, 8 and 12, so figures nearer to
    // the viewer overlap those behind.
    for (const int index : kPlaceOrder) {
        if (index >= 0) {
            if (places[index])
                DrawFigure(*places[index], positions[index], x, y);
            continue;
        }
        for (int d = 0; d < 6; ++d)
            if (GetGame().HasUnitBridgeFrom(x, y, DirectionFromIndex(d)))
                DrawMarkerAt(art::MARK3D_UNIT_BRIDGE + d, GetPlacePoint(x, y, DirectionFromIndex(d)));
    }
}

void CCounters3DView::DrawFigure(const CPlacedUnit& unit, int position, int x, int y)
{
    const CPixelPoint point = GetPlacePoint(x, y, unit.GetPlaceInHex());
    const int size = GetSymbolCell(0).Width();
    const CPixelRect rect = CPixelRect::FromSize(point.x - size / 2, point.y - size / 2, size, size);
    const bool highlighted = IsUnitHighlighted(unit, x, y);
    if (m_unitBasesShown) {
        const bool selected = x == GetHotSpotX() && y == GetHotSpotY() && IsStackPositionSelected(position);
        // The highlighted base is the cell right after the plain one, for selected and unselected
        // bases alike. Without bases the highlight needs a marker of its own.
        const int cell = (selected ? art::NATION3D_SELECTED_BASE : art::NATION3D_BASE) + (highlighted ? 1 : 0);
        if (const CBitmapSurface* sheet = GetNationSheet(unit.GetNationality()))
            sheet->BlitTo(rect, *this, {cell * size, 0}, false);
    } else if (highlighted) {
        DrawMarkerIn(art::MARK3D_HIGHLIGHT, rect);
    }
    ColourRef colour = 0;
    if (GetDivisionalMarkingColour(unit, x, y, colour)) {
        CSurfaceDC dc(*this, false);
        if (dc.GetHandle()) {
            const int w = rect.Width();
            const int h = rect.Height();
            const CBrushObject brush(colour);
            const CPenObject pen(PEN_NULL, 0, colour);
            dc->SelectBrush(&brush);
            dc->SelectPen(&pen);
            // The ellipse is centred two thirds down the cell, under the figure drawn next. A cell
            // of 60 x 60 gives one 48 wide and 30 high, starting at x 6 and y 25.
            dc->Ellipse(CPixelRect::FromSize(rect.left + w / 2 - 4 * w / 10, rect.top + 2 * h / 3 - h / 4, 4 * w / 5,
                                             h / 2));
        }
    }
    // The pictures of a figure's six facings follow one another from its index. The remainder
    // keeps a direction index of 6 within them, as facing 0.
    DrawMarkerIn(GetUnit3DFigureIndex(unit) + DirectionIndex(unit.m_facing) % 6, rect);
}

void CCounters3DView::DrawUnidentifiedStack3D(int x, int y)
{
    const CStackList& stack = GetGame().GetStackAt(x, y);
    // The head of the list is read below, so an empty stack must stop here.
    if (stack.IsEmpty())
        return;
    const CPlacedUnit& top = stack.GetHead()->value;
    // Of the highlights, only that for fire targets is shown on an unidentified stack; it goes
    // beneath the marker.
    if (GetHighlightKind() == HIGHLIGHT_FIRE_TARGETS && IsUnitHighlighted(top, x, y))
        DrawMarker3D(art::MARK3D_HIGHLIGHT, x, y);
    const int side = top.GetSide();
    if (side == 0 || side == 1)
        DrawMarker3D(art::MARK3D_UNIDENTIFIED + side, x, y);
}

void CCounters3DView::DrawMarkerAt(int index, CPixelPoint centre)
{
    // Markers are one symbol cell in size at the current zoom, centred on the point.
    const int size = GetSymbolCell(0).Width();
    DrawMarkerIn(index, CPixelRect::FromSize(centre.x - size / 2, centre.y - size / 2, size, size));
}

void CCounters3DView::DrawMarker3D(int index, int x, int y)
{
    DrawMarkerAt(index, {GetHexCentreX(x, y), GetHexCentreY(x, y)});
}

void CCounters3DView::DrawCounterCell(const CBitmapSurface* sheet, int cell, const CPixelRect& rect)
{
    if (sheet)
        sheet->BlitTo(rect, *this, {cell * rect.Width(), 0}, false);
}

const CBitmapSurface* CCounters3DView::GetCounterSheet(int nationality) const
{
    // The nationality is an array index, so a value out of range yields no sheet, and
    // DrawCounterCell then draws nothing.
    if (nationality < 0 || nationality >= NATIONALITY_COUNT)
        return nullptr;
    return m_counterSheets[IsZoomedOut3D() ? 1 : 0][nationality].get();
}

const CBitmapSurface* CCounters3DView::GetBlankCounterSheet() const
{
    return m_blankCounters[IsZoomedOut3D() ? 1 : 0].get();
}

bool CCounters3DView::SaveSnapshot(const char* path) const
{
    CBusyCursor busy;
    const CPixelSize client = GetClientSize();
    CDibFile dib(client.width, client.height, 0);
    if (dib.IsEmpty())
        return false;
    const CSurface* buffer = GetCompositionBuffer();
    const CPixelSize shown = GetShownSize();
    for (int y = 0; y < client.height; ++y)
        for (int x = 0; x < client.width; ++x) {
            // The buffer can be missing or its shown part smaller than the window; pixels outside
            // it are saved as white.
            const bool held = buffer && x < shown.width && y < shown.height;
            dib.SetColourAt(x, y, held ? ColourOf(buffer->GetPixel(x, y)) : MakeColour(255, 255, 255));
        }
    return dib.WriteFile(path);
}

void CCounters3DView::DrawOverview(CDrawContext& dc, int width, int height)
{
    // The layers cover one another in order: the base class's map, mines and obstacles, impassable
    // hexes and units, objectives, and finally the ellipse around the highlighted organisation.
    CUnits2DView::DrawOverview(dc, width, height);
    if (width <= 0 || height <= 0)
        return;
    const CGame& game = GetGame();
    // An empty map counts as one column and one row, which avoids a division by zero.
    const int columns = std::max(1, GetMap().GetWidth());
    const int rows = std::max(1, GetMap().GetHeight());
    const int hexWidth = width / columns;
    const int hexHeight = height / rows;
    // A picture 400 wide with 100 columns has 4 pixels a hex and counts as small. At 1000 wide the
    // pitch is 10, and unit squares are 11 wide so that neighbours leave no gap.
    const bool small = hexWidth < 5;
    const auto square = [&](int x, int y, int w, int h, ColourRef colour) {
        const CPixelPoint p = GetOverviewPoint(x, y, width, height);
        dc.FillRect(CPixelRect::FromSize(p.x - w / 2, p.y - h / 2, w, h), CBrushObject(colour));
    };
    // Small pictures show every hex as a 6 x 6 square.
    const int c = small ? 6 : hexWidth + 1;
    const int r = small ? 6 : hexHeight + 1;
    for (int x = 0; x < GetMap().GetWidth(); ++x)
        for (int y = 0; y < GetMap().GetHeight(); ++y)
            if (IsGameHex(x, y) && game.TestHexFlags(x, y, HEX_MINES_1 | HEX_MINES_2 | HEX_MINES_3 | HEX_OBSTACLES) &&
                game.IsHexVisibleToPlayer(x, y))
                square(x, y, small ? 5 : hexWidth, small ? 5 : hexHeight, MakeColour(92, 92, 92));
    CPixelRect organisation{};
    bool anyOrganisation = false;
    for (int x = 0; x < GetMap().GetWidth(); ++x)
        for (int y = 0; y < GetMap().GetHeight(); ++y) {
            if (!IsGameHex(x, y))
                continue;
            if (game.TestHexFlags(x, y, HEX_IMPASSABLE)) {
                square(x, y, c / 2, r / 2, MakeColour(96, 96, 96));
                // An impassable hex gets its half-size square and nothing else in this pass, even
                // if units are there.
                continue;
            }
            if (!game.IsHexOccupied(x, y) && !game.IsHexDetected(x, y))
                continue;
            const int side = game.GetHexSide(x, y);
            square(x, y, c, r, side == 1 ? MakeColour(255, 0, 0) : MakeColour(0, 0, 255));
            if (GetHighlightKind() == HIGHLIGHT_ORGANIZATION &&
                game.HasUnitOfOrganization(x, y, GetHighlightedOrganization())) {
                // The first hex found sets all four edges; later ones can only widen them. The
                // edges are hex coordinates, both ends included.
                if (!anyOrganisation)
                    organisation = {x, y, x, y};
                organisation = {std::min(organisation.left, x), std::min(organisation.top, y),
                                std::max(organisation.right, x), std::max(organisation.bottom, y)};
                anyOrganisation = true;
            }
        }
    // Objectives come after the units and hide their squares. Those without a value, or whose
    // owner belongs to no side, are left out.
    if (AreObjectivesShown())
        for (int x = 0; x < GetMap().GetWidth(); ++x)
            for (int y = 0; y < GetMap().GetHeight(); ++y)
                if (IsGameHex(x, y) && game.m_objectives.At(x, y).m_value != 0 &&
                    GetNationalitySide(game.m_objectives.At(x, y).m_owner) >= 0)
                    square(x, y, c, r, MakeColour(255, 255, 0));
    if (!anyOrganisation)
        return;
    // Widened by a third of its span, and 5 more pixels for a small span.
    const CPixelPoint a = GetOverviewPoint(organisation.left, organisation.top, width, height);
    const CPixelPoint b = GetOverviewPoint(organisation.right, organisation.bottom, width, height);
    const int spanX = organisation.right - organisation.left + 1;
    const int spanY = organisation.bottom - organisation.top + 1;
    // Ends at x 100 and 160 over 7 columns give 20 + 5 = 25, so the ellipse runs from 75 to 185.
    // For a single hex the 5 pixels alone keep it from shrinking to a point.
    const int wx = (b.x - a.x) / 3 + (spanX < 10 ? 5 : 0);
    const int wy = (b.y - a.y) / 3 + (spanY < 10 ? 5 : 0);
    const CPenObject pen(PEN_SOLID, 2, MakeColour(0, 0, 0));
    const CBrushObject hollow = CBrushObject::Hollow();
    const CPenObject* oldPen = dc.SelectPen(&pen);
    const CBrushObject* oldBrush = dc.SelectBrush(&hollow);
    dc.Ellipse({a.x - wx, a.y - wy, b.x + wx, b.y + wy});
    // The caller's brush and pen go back before the local ones are destroyed.
    dc.SelectBrush(oldBrush);
    dc.SelectPen(oldPen);
}
