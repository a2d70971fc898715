#pragma once

#include "CModeFrame.h"

// Layer 5 of the main frame: the A/I menu and the computer opponent's steps.
class CAIFrame : public CModeFrame {
    Q_OBJECT

public:
    CAIFrame();
    ~CAIFrame() override;
};
