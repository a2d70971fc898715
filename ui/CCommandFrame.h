#pragma once

#include "CTurnFrame.h"

// Layer 9 of the main frame: the Command and Engineer menus.
class CCommandFrame : public CTurnFrame {
    Q_OBJECT

public:
    CCommandFrame();
    ~CCommandFrame() override;
};
