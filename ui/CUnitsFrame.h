#pragma once

#include "CAIFrame.h"

// Layer 6 of the main frame: the Units menu.
class CUnitsFrame : public CAIFrame {
    Q_OBJECT

public:
    CUnitsFrame();
    ~CUnitsFrame() override;
};
