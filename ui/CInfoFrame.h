#pragma once

#include "CUnitsFrame.h"

// Layer 7 of the main frame: the Info menu.
class CInfoFrame : public CUnitsFrame {
    Q_OBJECT

public:
    CInfoFrame();
    ~CInfoFrame() override;

    // Command 705: the victory standing.
    void OnVictory();
};
