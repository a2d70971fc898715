#pragma once

#include "CAnimationView.h"
#include "CHexPair.h"
#include "CHexRecord.h"
#include "CPenObject.h"

// The shade modes: the Shade menu's command id - 900.
enum EShadeMode : int {
    SHADE_NONE = 0,
    SHADE_VISIBLE_HEXES,
    SHADE_COMMAND_RANGE,
    SHADE_TARGET_HEXES,
    SHADE_MAXIMUM_RANGE,
    SHADE_REACHABLE_HEXES,
    SHADE_SAM_COVERAGE,
    SHADE_AIR_STRIKE_LIMITS,
    SHADE_PROTECTED_HEXES,
};

// The map window, the most derived of its ten layers. Over the units it
// draws, in every repaint, the combat markers of the last fire and of the
// assault being built, the movement trail of the last move, and the shading
// of one shade mode; it offers the redraws around a fire or a move. The
// frame makes it with the game state and creates it as its child.
class CMapView : public CAnimationView {
public:
    explicit CMapView(const CGame& game, QWidget* parent = nullptr);
    ~CMapView() override;

    // Choosing the current mode again turns shading off. The unit modes and
    // the reachable hexes wait for their unit or list before redrawing.
    void SetShadeMode(int mode);
    int GetShadeMode() const { return m_shadeMode; }
    // The unit (copied) whose ranges the unit modes shade, and its hex.
    void SetShadeUnit(const CPlacedUnit& unit, int x, int y);
    void SetReachableHexes(const CHexList& list);
    const CHexRecordList& GetSamCoverage() const { return m_samCoverage; }
    void ShowAssaultTarget(bool on) { m_showAssaultTarget = on; }
    bool IsAssaultTargetShown() const { return m_showAssaultTarget; }
    // Whether a hex shows clear under the current shade mode.
    bool IsHexClear(int x, int y) const;

    // The hot spot and the stack selection of the hex information window;
    // in "Visible Hexes" the whole view is redrawn instead of the two hexes.
    void SetHotSpotAndSelection(int x, int y, const int* positions, int count);
    void MoveHotSpot(int x, int y) override;
    // Shading off, its unit and list forgotten, then the base's reset.
    void ResetView() override;

    // Redraws, without terrain, the rectangle spanned by the end points of
    // the last fire widened by half a column and half a row pitch, and
    // presents it; nothing when a hex of it is unset, both are the same, or
    // the firing hex is off the map.
    void ShowLastFire();
    // The same for two given hexes' centres (after a move, or to erase a
    // fire line).
    void RedrawHexSpan(int x1, int y1, int x2, int y2);
    // 2D views only: the combat markers drawn and presented (before a fire's
    // sound or pause).
    void ShowCombatMarkers();

    // The base's drawing, then the combat markers, the movement trail and
    // the shading of the rectangle.
    void DrawRect(const CPixelRect& rect, bool withTerrain) override;

private:
    void DrawCombatMarkers();
    void DrawMovementTrail();
    // The arrows of the shown sides' orders, from the leader's hex (or the
    // centre of the units' rectangle) to the objective.
    void DrawAIOrders();
    // An order's arrow width: wider for a higher echelon, twice as wide in
    // the 3D views.
    int GetAIOrderArrowWidth(const CObNode* organization) const;
    void ShadeRect(const CPixelRect& rect);
    void BuildSamCoverage();
    // The two ends of the last fire in map pixels: the units' places in 3D,
    // the hex centres in 2D.
    CPixelPoint GetFireEndPoint(int x, int y, CHexDirection place) const;
    // A marker sheet cell of the mode's size centred on the hex, from a
    // source point of the sheet.
    void DrawMarkerFrom(CPixelPoint source, int x, int y);
    void RedrawPointSpan(CPixelPoint a, CPixelPoint b);
    bool IsShadeUnitHexSet() const { return !m_shadeUnitHex.IsNone(); }

    int m_shadeMode = SHADE_NONE;
    CPlacedUnit m_shadeUnit;
    CHexPair m_shadeUnitHex;
    CPenObject m_fireLinePen;
    bool m_showAssaultTarget = true;
    CPenObject m_aiOrderPens[2][2]; // by flagged order, then side
    CHexList m_reachableHexes;
    CHexRecordList m_samCoverage; // value the side, extra the range
};
