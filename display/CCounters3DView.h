#pragma once

#include "CUnits2DView.h"

// Layer 8 of the map window: 3D counters, stack cycling, unit bases and the
// map snapshot.
class CCounters3DView : public CUnits2DView {
public:
    explicit CCounters3DView(const CGame& game, QWidget* parent = nullptr);
    ~CCounters3DView() override;
};
