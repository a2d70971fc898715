#pragma once

#include "CBrushObject.h"
#include "CFontObject.h"
#include "CHexDirection.h"
#include "CHexGeometryView.h"
#include "CHexMap.h"
#include "CPenObject.h"
#include "CTerrainSheets.h"
#include "Vocabulary.h"

#include <QTimer>

#include <memory>

class CBitmapSurface;
class CDrawContext;
class CMaskedBitmap;
class CRegion;

// A cell row of a 2D terrain sheet whose mean colour stands for a hex in the
// overview; row -1 for none.
struct COverviewCell {
    ETerrainSheet sheet = SHEET_2D_FEATURES;
    int row = -1;
};
struct CMapLabel;
namespace art {
struct SheetGrid;
}

// The fourth layer of the map window: the terrain sheets, the terrain's
// display options, the hot spot with its blinking outline, the compass and
// the place-name labels, and the repaint through which every layer draws.
//
// A repaint of a map-pixel rectangle limits both buffers to it, lets
// DrawRect (virtual: the upper layers add units and markers) draw terrain
// into the terrain buffer when asked and copy it into the composition
// buffer, puts the hot spot on top in the 2D views, and writes the labels.
// So the terrain buffer holds the map without units, and a redraw without
// terrain only rebuilds the composition buffer from it.
//
// The six hex-state queries let the terrain show trenches, damage, ditches
// and rubble without knowing the game; this layer answers "nothing".
class CTerrainView : public CHexGeometryView {
    Q_OBJECT

public:
    static constexpr int FONT_COUNT = 4;
    static constexpr int BLINK_INTERVAL_MS = 500;

    explicit CTerrainView(const CHexMap& map, QWidget* parent = nullptr);
    ~CTerrainView() override;

    // Redraw entry points; each is on the screen when it returns. Nothing is
    // drawn while drawing is disabled or before the first layout.
    void RedrawAll() override; // RedrawView(true)
    void RedrawView(bool withTerrain);
    // One column and one row pitch around the hex centre, without terrain.
    void RedrawHex(int x, int y);
    // Two pitches around the hex centre, the left and top edges not below 0.
    void RedrawAround(int x, int y, bool withTerrain);

    // Scrolling repaints the uncovered strip with terrain.
    void BeforeScrollHorz(int dx) override;
    void BeforeScrollVert(int dy) override;

    // Layer operations; every override calls its base first where noted.
    // Draws the map-pixel rectangle into the buffers (override: base first).
    virtual void DrawRect(const CPixelRect& rect, bool withTerrain);
    // Compass letters and place-name labels on the composition buffer.
    virtual void DrawLabels(CDrawContext& dc);
    virtual bool IsTrenchShown(int x, int y) const;
    virtual bool IsRailDamaged(int x, int y) const;
    virtual bool IsHexsideDamaged(int x, int y, CHexDirection direction) const;
    virtual CHexDirection GetDitchHexsides(int x, int y) const;
    virtual bool IsBridgeDamaged(int x, int y) const;
    virtual bool IsRubble(int x, int y) const;
    // A new scenario: caches dropped, hot spot and mouse hex at (0, 0),
    // ranges recomputed, everything redrawn (override: base first).
    virtual void ResetView();
    // Moves the hot spot and redraws the old and the new hex (override: base first).
    virtual void MoveHotSpot(int x, int y);
    // Frees pictures made from the terrain; nothing here.
    virtual void DropCaches();

    // Switches the view mode with the given hex in the middle of the window.
    void SetViewMode(EViewMode mode, int centreX, int centreY);
    void SetGroundCondition(int condition, bool redraw);
    int GetGroundCondition() const { return m_groundCondition; }

    // Display options; each redraws everything.
    void ShowLabels(bool on);
    void ShowHexOutlines(bool on);
    void ShowContours(bool on);
    void ShowAreaBoundaries(bool on);
    void SetAltLabelStyle(bool on);
    // Off stops the blinking and leaves the outline shown.
    void SetBlinkHotSpot(bool on);
    bool AreLabelsShown() const { return m_labelsShown; }
    bool AreHexOutlinesShown() const { return m_hexOutlines; }
    bool AreContoursShown() const { return m_contours; }
    bool AreAreaBoundariesShown() const { return m_areaBoundaries; }
    bool IsAltLabelStyle() const { return m_altLabelStyle; }
    bool IsBlinkHotSpot() const { return m_blinkHotSpot; }
    bool IsBlinkPhaseOn() const { return m_blinkPhase; }
    bool IsDrawingEnabled() const { return m_drawingEnabled; }

    int GetHotSpotX() const { return m_hotSpotX; }
    int GetHotSpotY() const { return m_hotSpotY; }
    int GetMouseHexX() const { return m_mouseX; }
    int GetMouseHexY() const { return m_mouseY; }
    void SetMouseHex(int x, int y);
    int GetLabelAnchorX() const { return m_labelAnchorX; }
    int GetLabelAnchorY() const { return m_labelAnchorY; }

    // The unit and marker symbol sheet of the view mode and a cell of it
    // (12 cells to a row).
    const CBitmapSurface* GetSymbolSheet() const;
    CPixelRect GetSymbolCell(int index) const;
    // The large 2D symbol sheet with its key colour masked, for GDI drawing.
    CMaskedBitmap* GetMaskedSymbols() const { return m_maskedSymbols.get(); }
    const CTerrainSheets& GetSheets() const { return m_sheets; }

    // The fixed choice among n look-alike cells for a hex.
    static int GetCellVariant(int x, int y, int n);
    // The compass letters for a side of the anchor hex (direction index
    // 0..5) under a compass orientation 0..7; empty outside the table.
    static const char* GetCompassText(int orientation, int directionIndex);
    // The two ends of one side of a hex outline in the current view: in 3D
    // the side between two corners of the hexagon, in 2D a side of the
    // square (Up Right and Down Right the upper and lower half of its right
    // edge, Down Left and Up Left those of its left edge).
    void GetSideEnds(int x, int y, int directionIndex, CPixelPoint& from, CPixelPoint& to) const;
    // The three lower sides of a 3D hex moved down to the foot of its side
    // face over the hex below; the point count (4), 0 when there is none.
    int GetLowerEdge(int x, int y, CPixelPoint points[4]) const;

protected:
    int OnCreate() override;
    void resizeEvent(QResizeEvent* event) override;

    // The repaint sequence for a map-pixel rectangle; presenting is the caller's.
    void Repaint(const CPixelRect& rect, bool withTerrain);
    // Repaints a map-pixel rectangle and presents it; nothing while drawing
    // is not possible.
    void RepaintAndPresent(const CPixelRect& rect, bool withTerrain);
    // Whether a redraw may draw now.
    bool CanDraw() const;
    // Column and row pitch scroll metrics from the client size, then the hot
    // spot centred.
    void RecomputeScrollRanges();
    int GetVisibleColumns() const;
    int GetVisibleRows() const;
    // One cell of a sheet, centred on a point or from a top-left point, in
    // map pixels, into the terrain buffer or the composition buffer; in the
    // zoom-out views from the half-size sheet with size and source position
    // halved.
    void DrawCell(ETerrainSheet sheet, const art::SheetGrid& grid, int column, int row, int cx, int cy,
                  bool intoTerrain = true);
    void DrawCellAt(ETerrainSheet sheet, const art::SheetGrid& grid, int column, int row, int left, int top,
                    bool intoTerrain = true);
    // Halves every colour channel of the composition buffer inside the hex
    // outline, within the area being repainted.
    void ShadeHex(int x, int y);
    // Takes from a region (map pixels) the prisms of the hex's front
    // neighbours that stand higher; false when none does (3D views).
    bool SubtractHigherFrontPrisms(int x, int y, CRegion& region) const;
    // The 2D ground (or water) cell and feature cell of a hex, as the
    // overview shows it.
    void GetOverviewCells(int x, int y, COverviewCell& ground, COverviewCell& feature) const;
    // The mean colour of a cell's first variant on the "50" sheet, the key
    // colour left out; black without the sheet.
    ColourRef GetMeanCellColour(const COverviewCell& cell) const;
    // Moves the hot spot without redrawing (the caller redraws).
    void PlaceHotSpot(int x, int y);

private:
    void OnBlinkTimer();
    CPixelRect ClientMapRect() const;
    // The part of the client area the buffers hold, in map pixels.
    CPixelRect ShownMapRect() const;
    void DrawHotSpot();
    bool IsHalfSizeView() const;

    // Terrain drawing into the terrain buffer.
    void DrawTerrain(const CPixelRect& rect);
    void DrawTerrain2D(int x0, int y0, int columns, int rows);
    void DrawTerrain3D(int x0, int y0, int columns, int rows);
    void DrawGround2D(int x, int y);
    void DrawLineHexsides2D(int x, int y);
    void DrawRoadsAndMarks2D(int x, int y);
    void DrawFeatures2D(int x, int y);
    void DrawCrossings2D(int x, int y);
    void DrawHex3D(int x, int y);
    void DrawBanks3D(int x, int y);
    void DrawHexsides3D(int x, int y);
    void DrawSegments3D(int x, int y, int layer, ETerrainSheet sheet);
    void DrawSidePieces3D(int x, int y, CHexDirection sides, ETerrainSheet sheet, const art::SheetGrid& grid,
                          int row);
    void DrawFeatures3D(int x, int y);
    void DrawRoads(int x, int y, bool threeD);
    void DrawWaterBridge(int x, int y, ETerrainSheet sheet, const art::SheetGrid& grid, int row);
    // Rubble in place of a built-up hex's features; false when it has none.
    bool DrawRubble(int x, int y, ETerrainSheet sheet, const art::SheetGrid& grid, int row);
    void DrawOverlays(int x0, int y0, int columns, int rows);
    void DrawHexOutlines(CDrawContext& dc, int x0, int y0, int columns, int rows);
    void DrawContours(CDrawContext& dc, int x0, int y0, int columns, int rows);
    void DrawAreaBoundaries(CDrawContext& dc, int x0, int y0, int columns, int rows);

    int Terrain(int x, int y) const;
    CHexDirection Hexsides(int x, int y, int layer) const;
    // The road pattern of one road layer: its own sides widened by the next
    // road layer's; empty when the layer has none of its own.
    CHexDirection RoadLayerSides(int x, int y, int layer) const;
    // The union of the trail, secondary, primary and rail sides.
    CHexDirection AllRoadSides(int x, int y) const;
    bool IsNeighbourHigher(int x, int y, int directionIndex) const;

    // Labels.
    void DrawCompass(CDrawContext& dc);
    void DrawMapLabel(CDrawContext& dc, const CMapLabel& label);

    CTerrainSheets m_sheets;
    std::unique_ptr<CMaskedBitmap> m_maskedSymbols;
    CPenObject m_outlinePen2D;
    CPenObject m_outlinePen3D;
    CPenObject m_contourPen;
    CPenObject m_hotSpotPen;
    CPenObject m_boundaryPen;
    CBrushObject m_blackBrush;
    std::unique_ptr<CFontObject> m_fonts[FONT_COUNT];

    bool m_labelsShown = false;
    bool m_hexOutlines = true;
    bool m_contours = false;
    bool m_areaBoundaries = false;
    bool m_blinkHotSpot = true;
    bool m_altLabelStyle = false;
    bool m_blinkPhase = true;
    bool m_drawingEnabled = true;
    bool m_laidOut = false; // the window has had its first size
    int m_lastClientWidth = 0;
    int m_lastClientHeight = 0;
    int m_hotSpotX = 0;
    int m_hotSpotY = 0;
    int m_mouseX = 0;
    int m_mouseY = 0;
    int m_labelAnchorX = 1;
    int m_labelAnchorY = 1;
    int m_groundCondition = CONDITION_NORMAL;
    QTimer m_blinkTimer; // timer 0
};
