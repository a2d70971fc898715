#pragma once

#include "CCoreFrame.h"

// Layer 3 of the main frame: the Settings menu.
class CSettingsFrame : public CCoreFrame {
    Q_OBJECT

public:
    CSettingsFrame();
    ~CSettingsFrame() override;
};
