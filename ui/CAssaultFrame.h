#pragma once

#include "CCommandFrame.h"

// Layer 10 of the main frame: the Assault menu.
class CAssaultFrame : public CCommandFrame {
    Q_OBJECT

public:
    CAssaultFrame();
    ~CAssaultFrame() override;
};
