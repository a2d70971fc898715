#pragma once

#include "CAssaultFrame.h"

// Layer 11 of the main frame: the View menu.
class CViewFrame : public CAssaultFrame {
    Q_OBJECT

public:
    CViewFrame();
    ~CViewFrame() override;
};
