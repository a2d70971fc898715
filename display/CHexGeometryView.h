#pragma once

#include "CDirectDrawWindow.h"
#include "CHexOutline.h"
#include "CHexPair.h"
#include "EViewMode.h"

class CHexMap;

// The third layer of the map window: the map (not owned) and the view mode,
// and every geometric question of the display. It draws nothing.
//
// Hex (x, y) is column x, place y in the column; odd columns sit half a row
// higher. Positions are map pixels (buffer pixel + scroll offset). In the 3D
// views each elevation index step raises a hex by the elevation step.
class CHexGeometryView : public CDirectDrawWindow {
    Q_OBJECT

public:
    // The pixel metrics of one view mode.
    struct CMetrics {
        int rowPitch;      // R
        int halfRow;       // H
        int columnPitch;   // K
        int halfColumn;    // K2
        int halfTopEdge;   // Q
        int elevationStep; // E: pixels per elevation index
        int topMargin;     // M: H in the 2D views, H + R in the 3D views
    };

    explicit CHexGeometryView(const CHexMap& map, QWidget* parent = nullptr);

    const CHexMap& GetMap() const { return m_map; }
    EViewMode GetViewMode() const { return m_viewMode; }
    // Changes the metrics only; the terrain layer's SetViewMode redraws.
    void SelectViewMode(EViewMode mode) { m_viewMode = mode; }
    static const CMetrics& GetMetrics(EViewMode mode);
    const CMetrics& GetMetrics() const { return GetMetrics(m_viewMode); }

    int GetMapWidth() const;
    int GetMapHeight() const;
    int GetHexCentreX(int x, int y) const;
    int GetHexCentreY(int x, int y) const;
    // The pixel of a fractional hex position, hex (x, y) spanning x to x + 1
    // and y to y + 1 (map labels).
    int GetPointX(double fx) const;
    int GetPointY(double fx, double fy) const;

    // The hex under a map pixel, clamped to the map. Columns are vertical
    // strips (the slanted sides are not tested); in the 3D views the walk
    // down the column finds a hex raised over the pixel.
    CHexPair PixelToHex(int px, int py) const;
    // The hexes to draw for a pixel rectangle: first column and row, and the
    // counts, ending at the map's edge.
    void GetHexRange(int px, int py, int width, int height, int& firstX, int& firstY, int& columns,
                     int& rows) const;

    // 3D: the hexagon and its first point again (7 points); 2D: a square of
    // side 2 x K2 around the centre and its first point again (5 points).
    CHexOutline GetHexOutline(int x, int y) const;
    // The same one pixel inward (the hot spot).
    CHexOutline GetInsetHexOutline(int x, int y) const;
    // 3D only: the top face and the side faces down to 2 x E below (9 points).
    CHexOutline GetHexPrism(int x, int y) const;
    // A small flat hexagon above the centre (6 points).
    CHexOutline GetMarkerOutline(int x, int y) const;
    // The shift of contour ends per step of elevation difference.
    CPixelPoint GetContourShift() const;

    int GetScrollOffsetX() const;
    int GetScrollOffsetY() const;

protected:
    int OnCreate() override;

private:
    // The hex's elevation index, 0 off the map.
    int ElevationIndex(int x, int y) const;

    const CHexMap& m_map;
    EViewMode m_viewMode = VIEW_2D_NORMAL;
};
