#pragma once

#include "CTurnFrame.h"

// Layer 9 of the main frame: the Command and Engineer menus.
class CCommandFrame : public CTurnFrame {
    Q_OBJECT

public:
    CCommandFrame();
    ~CCommandFrame() override;

    // What a right click or a drag on the map chose (the target hex given):
    // the selected units move to it (a drag hex by hex; Alt makes it an A/I
    // order) or fire at it, or the artillery dialog's battery fires at it.
    // Hooks of the movement and fire commands, which do nothing until those
    // are built.
    virtual void MoveSelectedUnitsTo(int x, int y, bool hexByHex);
    virtual void FireSelectedUnitsAt(int x, int y);
    virtual bool IsBatterySelected();
    virtual void FireSelectedBatteryAt(int x, int y);
};
