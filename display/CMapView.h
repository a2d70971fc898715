#pragma once

#include "CAnimationView.h"

// The map window, the most derived of its ten layers: shading modes,
// highlights, the last fire line and the A/I orders overlay. The frame makes
// it with the game state and creates it as its child.
class CMapView : public CAnimationView {
public:
    explicit CMapView(const CGameCore& game, QWidget* parent = nullptr);
    ~CMapView() override;
};
