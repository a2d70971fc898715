#pragma once

#include "CCommandFrame.h"

// Layer 10 of the main frame: the Assault menu.
class CAssaultFrame : public CCommandFrame {
    Q_OBJECT

public:
    CAssaultFrame();
    ~CAssaultFrame() override;

    // What a right click or a drag on the map chose: in the Assault Phase
    // the target becomes the hex to be assaulted; otherwise the selected
    // units assault it. Hooks of the Assault layer's commands, which do
    // nothing until those are built.
    virtual void SelectAssaultHex(int x, int y);
    virtual void AssaultHex(int x, int y);
};
