#pragma once

#include "CJumpMapView.h"

// Layer 6 of the map window: mouse clicks and drags turned into hexes for
// the frame's callbacks, and smooth scrolling.
class CMouseView : public CJumpMapView {
public:
    explicit CMouseView(const CHexMap& map, QWidget* parent = nullptr);
    ~CMouseView() override;
};
