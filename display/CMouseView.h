#pragma once

#include "CHexPair.h"
#include "CJumpMapView.h"

// Layer 6 of the map window: mouse clicks and drags turned into hexes for
// the frame's callbacks, smooth scrolling, and the frame's redraws of hex
// lists and hex neighbourhoods.
class CMouseView : public CJumpMapView {
public:
    explicit CMouseView(const CHexMap& map, QWidget* parent = nullptr);
    ~CMouseView() override;

    // RedrawHex for every hex of the list (the changed hexes of a command).
    void RedrawHexList(const CHexList& list);
    // Two column and two row pitches around the hex centre, without terrain,
    // the left and top edges not below 0.
    void RedrawAroundHex(int x, int y);
};
