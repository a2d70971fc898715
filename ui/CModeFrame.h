#pragma once

#include "CSettingsFrame.h"

// Layer 4 of the main frame: the Mode menu and the play modes.
class CModeFrame : public CSettingsFrame {
    Q_OBJECT

public:
    CModeFrame();
    ~CModeFrame() override;
};
