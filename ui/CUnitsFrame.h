#pragma once

#include "CAIFrame.h"

// Layer 6 of the main frame: the Units menu.
class CUnitsFrame : public CAIFrame {
    Q_OBJECT

public:
    CUnitsFrame();
    ~CUnitsFrame() override;

    // Commands.
    void OnAirAvailability();
    void OnCorpsAttachments();
    void OnSupplyVariations();
    void OnDeceptionUnits();
    void OnStrategies();

    // The strategy dialogs' callback, also the Turn layer's: goes to the
    // selected group's arrival hex of the open operation dialog.
    void OnOperationSelect();
};
