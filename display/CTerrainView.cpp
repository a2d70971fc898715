/*
 * Keeps the terrain view's two buffers up to date and presents them. The public redraws work out a
 * rectangle in map pixels and end in Repaint, which runs DrawRect under a clip and adds labels;
 * presenting follows as a separate step in buffer pixels. Scrolling repaints just the strip about
 * to appear. CanDraw gates these paths, and changes of scenario or view mode switch drawing off
 * while the scroll ranges move, then redraw once. The hot spot's blink phase is shared state that
 * each repaint reads to decide whether to draw the outline.
 */
#include "CTerrainView.h"

#include "ArtLayout.h"
#include "CBitmapSurface.h"
#include "CDibFile.h"
#include "CMaskedBitmap.h"
#include "CRegion.h"
#include "CSurfaceDC.h"

#include <QResizeEvent>

#include <algorithm>
#include <string>

namespace {
constexpr const char* kLabelFace = "Arial";
// Heights and weights are parallel tables: entry i of both describes font i.
constexpr int kFontHeights[CTerrainView::FONT_COUNT] = {16, 18, 24, 36};
constexpr int kFontWeights[CTerrainView::FONT_COUNT] = {kWeightNormal, kWeightBold, kWeightBold, kWeightBold};
constexpr int kSymbolCell = 32;
constexpr int kSymbolCellHalf = 16;
}

CTerrainView::CTerrainView(const CHexMap& map, QWidget* parent)
    : CHexGeometryView(map, parent),
      m_outlinePen2D(PEN_SOLID, 1, MakeColour(99, 99, 99)),
      m_outlinePen3D(PEN_SOLID, 1, MakeColour(0, 0, 0)),
      m_contourPen(PEN_SOLID, 2, MakeColour(115, 74, 0)),
      m_hotSpotPen(PEN_SOLID, 2, MakeColour(255, 0, 0)),
      m_boundaryPen(PEN_SOLID, 2, MakeColour(255, 255, 0)),
      m_blackBrush(MakeColour(0, 0, 0))
{
    for (int i = 0; i < FONT_COUNT; ++i)
        m_fonts[i] = std::make_unique<CFontObject>(kLabelFace, kFontHeights[i], kFontWeights[i]);
    m_blinkTimer.setInterval(BLINK_INTERVAL_MS);
    connect(&m_blinkTimer, &QTimer::timeout, this, &CTerrainView::OnBlinkTimer);
}

CTerrainView::~CTerrainView() = default;

int CTerrainView::OnCreate()
{
    // A failed base creation ends here, before any buffer or sheet is made and before the blink
    // timer runs.
    if (CHexGeometryView::OnCreate() == -1)
        return -1;
    CreateCompositionBuffer();
    m_sheets.LoadFixedSheets();
    m_sheets.LoadGroundConditionSheets(m_groundCondition);
    const std::string symbols = std::string(art::MAP_FOLDER) + "2DSymbolsLg.bmp";
    m_maskedSymbols = std::make_unique<CMaskedBitmap>(CDibFile(symbols.c_str()), nullptr);
    m_blinkTimer.start();
    return 0;
}

void CTerrainView::resizeEvent(QResizeEvent* event)
{
    CHexGeometryView::resizeEvent(event);
    // Set before the ranges are recomputed, because CanDraw refuses every repaint until the first
    // size is known.
    m_laidOut = true;
    RecomputeScrollRanges();
    const CPixelSize client = GetClientSize();
    // Growth in either direction uncovers area that needs drawing; a window that only shrinks is
    // not redrawn here.
    const bool grew = client.width > m_lastClientWidth || client.height > m_lastClientHeight;
    if (grew)
        RedrawAll();
    m_lastClientWidth = client.width;
    m_lastClientHeight = client.height;
}

void CTerrainView::OnBlinkTimer()
{
    m_blinkPhase = !m_blinkPhase;
    // The phase is flipped first, so the hex is rebuilt from the terrain buffer with the outline
    // in one phase and without it in the other.
    RedrawHex(m_hotSpotX, m_hotSpotY);
}

int CTerrainView::GetVisibleColumns() const
{
    // One column is held back from the count: a client 640 wide with a pitch of 40 gives 16 - 1 =
    // 15. The clamp covers a tiny window, where the result would be negative, and a map smaller
    // than the window.
    const int columns = GetClientSize().width / GetMetrics().columnPitch - 1;
    return std::clamp(columns, 0, GetMap().GetWidth());
}

int CTerrainView::GetVisibleRows() const
{
    const int rows = GetClientSize().height / GetMetrics().rowPitch - 2;
    return std::clamp(rows, 0, GetMap().GetHeight());
}

void CTerrainView::RecomputeScrollRanges()
{
    const int columns = GetVisibleColumns();
    const int rows = GetVisibleRows();
    SetHorzScrollMetrics(GetMetrics().columnPitch, GetMap().GetWidth() - columns);
    SetVertScrollMetrics(GetMetrics().rowPitch, GetMap().GetHeight() - rows);
    // Half the visible count is taken off to centre the hot spot: at column 20 with 15 visible the
    // view starts at 13. Near the left or top edge it starts at 0.
    ScrollToCell(std::max(0, m_hotSpotX - columns / 2), std::max(0, m_hotSpotY - rows / 2));
}

bool CTerrainView::CanDraw() const
{
    return m_drawingEnabled && m_laidOut;
}

CPixelRect CTerrainView::ClientMapRect() const
{
    const CPixelSize client = GetClientSize();
    const CPixelPoint offset = GetBufferOffset();
    return CPixelRect::FromSize(offset.x, offset.y, client.width, client.height);
}

CPixelRect CTerrainView::ShownMapRect() const
{
    const CPixelSize shown = GetShownSize();
    const CPixelPoint offset = GetBufferOffset();
    return CPixelRect::FromSize(offset.x, offset.y, shown.width, shown.height);
}

void CTerrainView::RepaintAndPresent(const CPixelRect& rect, bool withTerrain)
{
    if (!CanDraw())
        return;
    Repaint(rect, withTerrain);
    const CPixelPoint offset = GetBufferOffset();
    // Repaint works in map pixels but Present in buffer pixels: with a buffer offset of 100, map
    // columns 130 to 190 are presented as 30 to 90.
    Present(rect.Offset(-offset.x, -offset.y));
}

void CTerrainView::RedrawAll()
{
    RedrawView(true);
}

void CTerrainView::RedrawView(bool withTerrain)
{
    if (!CanDraw())
        return;
    const CPixelSize client = GetClientSize();
    // Remembering the size drawn lets the next resize tell whether the window has grown since.
    m_lastClientWidth = client.width;
    m_lastClientHeight = client.height;
    Repaint(ClientMapRect(), withTerrain);
    PresentAll();
}

void CTerrainView::RedrawHex(int x, int y)
{
    const int cx = GetHexCentreX(x, y);
    const int cy = GetHexCentreY(x, y);
    const int k = GetMetrics().columnPitch;
    const int r = GetMetrics().rowPitch;
    RepaintAndPresent({cx - k, cy - r, cx + k, cy + r}, false);
}

void CTerrainView::RedrawAround(int x, int y, bool withTerrain)
{
    const int cx = GetHexCentreX(x, y);
    const int cy = GetHexCentreY(x, y);
    const int k = 2 * GetMetrics().columnPitch;
    const int r = 2 * GetMetrics().rowPitch;
    RepaintAndPresent({std::max(0, cx - k), std::max(0, cy - r), cx + k, cy + r}, withTerrain);
}

void CTerrainView::BeforeScrollHorz(int dx)
{
    CHexGeometryView::BeforeScrollHorz(dx);
    if (!CanDraw())
        return;
    const CPixelRect shown = ShownMapRect();
    // A positive dx uncovers the left edge, a negative one the right: with 100 to 900 shown, dx =
    // -40 repaints 860 to 900. The strip is only put into the buffers here, not presented.
    const CPixelRect strip = dx > 0 ? CPixelRect{shown.left, shown.top, shown.left + dx, shown.bottom}
                                    : CPixelRect{shown.right + dx, shown.top, shown.right, shown.bottom};
    Repaint(strip, true);
}

void CTerrainView::BeforeScrollVert(int dy)
{
    CHexGeometryView::BeforeScrollVert(dy);
    if (!CanDraw())
        return;
    const CPixelRect shown = ShownMapRect();
    const CPixelRect strip = dy > 0 ? CPixelRect{shown.left, shown.top, shown.right, shown.top + dy}
                                    : CPixelRect{shown.left, shown.bottom + dy, shown.right, shown.bottom};
    Repaint(strip, true);
}

void CTerrainView::Repaint(const CPixelRect& rect, bool withTerrain)
{
    SetClipRegion(std::make_unique<CRegion>(rect), true);
    DrawRect(rect, withTerrain);
    // In 2D the outline comes after the whole virtual DrawRect and so lies above what overrides
    // add. In 3D the base DrawRect draws it, before overrides that call the base first add theirs.
    if (!Is3DView(GetViewMode()) && m_blinkPhase)
        DrawHotSpot();
    // The context is taken while the clip is still set, so that labels stay within the rectangle
    // being repainted; clearing the clip first would lose that limit.
    CSurfaceDC dc(*this, false);
    SetClipRegion(nullptr, true);
    if (m_labelsShown && dc.GetHandle())
        DrawLabels(*dc);
}

void CTerrainView::DrawRect(const CPixelRect& rect, bool withTerrain)
{
    if (withTerrain)
        DrawTerrain(rect);
    const CPixelPoint offset = GetBufferOffset();
    // The copy wipes the previous outline and everything else drawn over the terrain in this
    // rectangle, which is why a redraw without terrain is enough to remove them.
    CopyTerrainToComposition(rect.Offset(-offset.x, -offset.y));
    if (Is3DView(GetViewMode()) && m_blinkPhase)
        DrawHotSpot();
}

void CTerrainView::DrawHotSpot()
{
    const int x = m_hotSpotX;
    const int y = m_hotSpotY;
    if (!GetMap().IsOnMap(x, y))
        return;
    const CHexOutline outline = GetHexOutline(x, y);
    auto clip = std::make_unique<CRegion>(CRegion::FromPolygon(outline.points, outline.count));
    // In 3D the clip also loses the parts hidden by nearer, higher hexes, so the outline does not
    // show through them.
    if (Is3DView(GetViewMode()))
        SubtractHigherFrontPrisms(x, y, *clip);
    SetClipRegion(std::move(clip), false);
    {
        // The inner block ends the context's life before the clip is taken away; the old pen goes
        // back first, since the context is only borrowed.
        CSurfaceDC dc(*this, false);
        const CHexOutline inset = GetInsetHexOutline(x, y);
        const CPenObject* oldPen = dc->SelectPen(&m_hotSpotPen);
        dc->Polyline(inset.points, inset.count);
        dc->SelectPen(oldPen);
    }
    SetClipRegion(nullptr, false);
}

bool CTerrainView::SubtractHigherFrontPrisms(int x, int y, CRegion& region) const
{
    // Nearer hexes standing higher cover part of this one.
    bool covered = false;
    const int elevation = GetMap().GetElevationIndex(x, y);
    for (const int d : {CHexDirection::DOWN_LEFT, CHexDirection::DOWN, CHexDirection::DOWN_RIGHT}) {
        int nx = 0;
        int ny = 0;
        // Neighbours off the map or at the same height hide nothing: for a hex at elevation 2, one
        // in front at 3 is subtracted, one at 2 is not.
        if (!GetMap().GetNeighbour(d, x, y, nx, ny) || GetMap().GetElevationIndex(nx, ny) <= elevation)
            continue;
        const CHexOutline prism = GetHexPrism(nx, ny);
        region.Subtract(CRegion::FromPolygon(prism.points, prism.count));
        covered = true;
    }
    return covered;
}

void CTerrainView::MoveHotSpot(int x, int y)
{
    if (x != m_hotSpotX || y != m_hotSpotY) {
        const int oldX = m_hotSpotX;
        const int oldY = m_hotSpotY;
        // The new place must be stored before the old hex is redrawn, or the repaint would draw
        // the outline there again. Turning the phase on makes the moved outline visible at once.
        PlaceHotSpot(x, y);
        RedrawHex(oldX, oldY);
    }
    RedrawHex(x, y);
}

void CTerrainView::PlaceHotSpot(int x, int y)
{
    m_hotSpotX = x;
    m_hotSpotY = y;
    m_blinkPhase = true;
}

void CTerrainView::SetMouseHex(int x, int y)
{
    m_mouseX = x;
    m_mouseY = y;
}

void CTerrainView::ResetView()
{
    DropCaches();
    m_hotSpotX = m_hotSpotY = 0;
    m_mouseX = m_mouseY = 0;
    // With drawing off, scrolling caused by the new ranges paints no strips; the single RedrawAll
    // at the end does the work.
    m_drawingEnabled = false;
    m_lastClientWidth = m_lastClientHeight = 0;
    RecomputeScrollRanges();
    m_drawingEnabled = true;
    m_labelAnchorX = m_labelAnchorY = 1;
    RedrawAll();
}

void CTerrainView::SetViewMode(EViewMode mode, int centreX, int centreY)
{
    // The mode comes first because the pitches, and with them the visible counts and ranges,
    // depend on it.
    SelectViewMode(mode);
    m_drawingEnabled = false;
    m_lastClientWidth = m_lastClientHeight = 0;
    RecomputeScrollRanges();
    // Overrides the centring on the hot spot just done by RecomputeScrollRanges: centre column 30
    // with 15 visible scrolls to 23.
    SetHorzScrollPos(centreX - GetVisibleColumns() / 2);
    SetVertScrollPos(centreY - GetVisibleRows() / 2);
    m_drawingEnabled = true;
    RedrawAll();
}

void CTerrainView::SetGroundCondition(int condition, bool redraw)
{
    if (condition == m_groundCondition)
        return;
    m_groundCondition = condition;
    m_sheets.LoadGroundConditionSheets(condition);
    // Pictures made from the old ground no longer match. Without a redraw the buffers keep showing
    // it until terrain is next drawn.
    DropCaches();
    if (redraw)
        RedrawAll();
}

void CTerrainView::ShowLabels(bool on)
{
    m_labelsShown = on;
    if (on) {
        m_labelAnchorX = GetHorzScrollPos() + 1;
        // The anchor is fixed when labels are switched on and does not follow later scrolling.
        // Scrolled to column 4, row 3, it is column 5, row 3 + 1 = 4; from column 5 it is column
        // 6, row 3. The row is at least 1.
        m_labelAnchorY = std::max(1, GetVertScrollPos() + m_labelAnchorX % 2);
    }
    RedrawAll();
}

void CTerrainView::ShowHexOutlines(bool on)
{
    m_hexOutlines = on;
    RedrawAll();
}

void CTerrainView::ShowContours(bool on)
{
    m_contours = on;
    RedrawAll();
}

void CTerrainView::SetAltLabelStyle(bool on)
{
    m_altLabelStyle = on;
    RedrawAll();
}

void CTerrainView::ShowAreaBoundaries(bool on)
{
    m_areaBoundaries = on;
    DropCaches();
    RedrawAll();
}

void CTerrainView::SetBlinkHotSpot(bool on)
{
    m_blinkHotSpot = on;
    if (on) {
        m_blinkTimer.start();
        return;
    }
    m_blinkTimer.stop();
    // Leaves the outline on even if blinking stopped in its dark phase, and holds for later
    // repaints when nothing can be drawn now.
    m_blinkPhase = true;
    if (!CanDraw())
        return;
    DrawHotSpot();
    PresentAll();
}

bool CTerrainView::IsTrenchShown(int, int) const
{
    return false;
}

bool CTerrainView::IsRailDamaged(int, int) const
{
    return false;
}

bool CTerrainView::IsHexsideDamaged(int, int, CHexDirection) const
{
    return false;
}

CHexDirection CTerrainView::GetDitchHexsides(int, int) const
{
    return {};
}

bool CTerrainView::IsBridgeDamaged(int, int) const
{
    return false;
}

bool CTerrainView::IsRubble(int, int) const
{
    return false;
}

// Called before the full redraw on a new scenario, ground condition or boundary setting, so an
// override must leave its caches ready to be rebuilt.
void CTerrainView::DropCaches() {}

const CBitmapSurface* CTerrainView::GetSymbolSheet() const
{
    switch (GetViewMode()) {
    case VIEW_3D_NORMAL: return m_sheets.Get(SHEET_3D_SYMBOLS, false);
    case VIEW_2D_ZOOM_OUT: return m_sheets.Get(SHEET_2D_SYMBOLS, true);
    case VIEW_3D_ZOOM_OUT: return m_sheets.Get(SHEET_3D_SYMBOLS, true);
    default: return m_sheets.Get(SHEET_2D_SYMBOLS, false);
    }
}

CPixelRect CTerrainView::GetSymbolCell(int index) const
{
    const int size = GetViewMode() == VIEW_3D_ZOOM_OUT ? kSymbolCellHalf : kSymbolCell;
    // Cells are numbered row by row: with 12 columns, index 14 is column 2, row 1, at (64, 32) for
    // cells of 32 pixels and (32, 16) for cells of 16.
    const int column = index % art::SYMBOL_COLUMNS;
    const int row = index / art::SYMBOL_COLUMNS;
    return CPixelRect::FromSize(column * size, row * size, size, size);
}

int CTerrainView::GetCellVariant(int x, int y, int n)
{
    // Depends on the position alone, so a hex keeps its look across repaints: x = 2, y = 1, n = 4
    // gives (2 * 45 + 24 * 3) % 4 = 162 % 4 = 2. n must not be 0, and negative coordinates could
    // give a negative result.
    return ((y + 1) * (5 * y + 11 * x + 18) + (7 * x + 10) * (x + 1)) % n;
}

bool CTerrainView::IsHalfSizeView() const
{
    return GetViewMode() == VIEW_2D_ZOOM_OUT || GetViewMode() == VIEW_3D_ZOOM_OUT;
}
