#pragma once

#include "CAnimationView.h"

// The map window, the most derived of its ten layers: shading modes,
// highlights, the last fire line and the A/I orders overlay. The frame makes
// it with the game state and creates it as its child.
class CMapView : public CAnimationView {
public:
    explicit CMapView(const CGame& game, QWidget* parent = nullptr);
    ~CMapView() override;

    // Redraws, without terrain, the rectangle spanned by the two hex centres
    // widened by half a column and half a row pitch each way (after a move,
    // or to erase a fire line); nothing when a hex is unset (-1, -1), both
    // are the same, or the first is off the map.
    void RedrawHexSpan(int x1, int y1, int x2, int y2);
};
