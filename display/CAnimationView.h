#pragma once

#include "CCounters3DView.h"

// Layer 9 of the map window: fire and explosion animations.
class CAnimationView : public CCounters3DView {
public:
    explicit CAnimationView(const CGame& game, QWidget* parent = nullptr);
    ~CAnimationView() override;
};
