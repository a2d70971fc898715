#pragma once

#include "CInfoFrame.h"

// Layer 8 of the main frame: the Turn menu.
class CTurnFrame : public CInfoFrame {
    Q_OBJECT

public:
    CTurnFrame();
    ~CTurnFrame() override;
};
