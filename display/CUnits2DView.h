#pragma once

#include "CMouseView.h"

class CGameCore;

// Layer 7 of the map window: 2D unit symbols, markers and highlights, and the
// hex-state queries answered from the game state. It hands the game's map to
// the layers below.
class CUnits2DView : public CMouseView {
public:
    explicit CUnits2DView(const CGameCore& game, QWidget* parent = nullptr);
    ~CUnits2DView() override;
};
