#pragma once

#include "CAssaultFrame.h"
#include "EViewMode.h"

// Layer 11 of the main frame: the View menu.
class CViewFrame : public CAssaultFrame {
    Q_OBJECT

public:
    CViewFrame();
    ~CViewFrame() override;

    // Repaints, then the map view changes to the mode around the hot spot,
    // or around the window's centre while Alt is held.
    void SetViewMode(EViewMode mode);

protected:
    // The map view starts in the initial view.
    int OnCreate() override;
};
