#pragma once

#include "CTerrainView.h"

// Layer 5 of the map window: the cached overview picture of the jump map.
class CJumpMapView : public CTerrainView {
public:
    explicit CJumpMapView(const CHexMap& map, QWidget* parent = nullptr);
    ~CJumpMapView() override;
};
