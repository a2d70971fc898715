#pragma once

#include "CMouseView.h"

class CGame;

// Layer 7 of the map window, where the 2D unit symbols, markers and
// highlights and the game's answers to the hex-state queries belong. It hands
// the game's map to the layers below.
class CUnits2DView : public CMouseView {
public:
    explicit CUnits2DView(const CGame& game, QWidget* parent = nullptr);
    ~CUnits2DView() override;
};
