#pragma once

#include "CUnits2DView.h"

// Layer 8 of the map window. In the two 3D views it replaces the 2D unit
// drawing: hexes are drawn row by row from the back, the odd columns of a
// row (which stand higher) first; units show as stacked 3D counters, cycled
// by repeated clicks on the hot spot, or as figures at their places in the
// hex over their bases; markers take their 3D forms. It keeps the stack
// selection of the hot-spot hex and writes the map snapshot.
class CCounters3DView : public CUnits2DView {
public:
    static constexpr int STACK_SELECTION_SIZE = 8;

    explicit CCounters3DView(const CGame& game, QWidget* parent = nullptr);
    ~CCounters3DView() override;

    // "3D Counters" and the inverse of "Unit Bases Off"; each redraws
    // without terrain in the 3D views.
    void Set3DCounters(bool on);
    void ShowUnitBases(bool on);
    bool Are3DCountersShown() const { return m_countersShown; }
    bool AreUnitBasesShown() const { return m_unitBasesShown; }

    // The stack positions chosen in the hex information window; positions
    // outside 0..7 are ignored.
    void SetStackSelection(const int* positions, int count);
    void ClearStackSelection();
    bool IsStackPositionSelected(int position) const;
    // The stack position whose face the hot spot's counters show.
    int GetCycleIndex() const { return m_cycleIndex; }

    // Clears the stack selection, then the base's move.
    void MoveHotSpot(int x, int y) override;
    // 2D views: the base's; 3D views: back to front.
    void DrawUnitsInRange(int firstX, int firstY, int columns, int rows) override;

    // Where a place in a hex stands: the centre moved toward the hexside;
    // the centre for anything that is not a direction.
    CPixelPoint GetPlacePoint(int x, int y, CHexDirection place) const;

    // The base's overview, then mines and obstacles, impassable hexes, the
    // hexes whose holders show, objectives and an ellipse around the
    // highlighted organisation's hexes.
    void DrawOverview(CDrawContext& dc, int width, int height) override;

    // Writes the shown part of the composition buffer, the client area's
    // size, as a 24-bit BMP file; false when it cannot be written.
    bool SaveSnapshot(const char* path) const;

protected:
    int OnCreate() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    // The stack selection set without a redraw.
    void SelectStackPositions(const int* positions, int count);
    // s(n) of the 3D views: n, halved in 3D Zoom-Out.
    int Scaled(int n) const;

private:
    void DrawHex3D(int x, int y);
    void DrawFortifications3D(int x, int y);
    void DrawUnits3D(int x, int y);
    void DrawCounters3D(int x, int y);
    void DrawCounterTexts(const CPlacedUnit& unit, const CPixelRect& counter);
    void DrawFigures3D(int x, int y);
    void DrawFigure(const CPlacedUnit& unit, int position, int x, int y);
    void DrawUnidentifiedStack3D(int x, int y);
    // A marker sheet cell of the mode's size centred on a point.
    void DrawMarkerAt(int index, CPixelPoint centre);
    void DrawMarker3D(int index, int x, int y);
    void DrawCounterCell(const CBitmapSurface* sheet, int cell, const CPixelRect& rect);
    const CBitmapSurface* GetCounterSheet(int nationality) const;
    const CBitmapSurface* GetBlankCounterSheet() const;
    bool IsZoomedOut3D() const { return GetViewMode() == VIEW_3D_ZOOM_OUT; }

    bool m_stackSelection[STACK_SELECTION_SIZE] = {};
    bool m_unitBasesShown = true;
    CFontObject m_objectiveFont;
    CFontObject m_objectiveFontSmall;
    bool m_countersShown = true;
    CFontObject m_counterFont;
    int m_cycleIndex = 0;
    // "100" (3D Normal) and "50" (3D Zoom-Out).
    std::unique_ptr<CBitmapSurface> m_counterSheets[2][NATIONALITY_COUNT];
    std::unique_ptr<CBitmapSurface> m_blankCounters[2];
};
