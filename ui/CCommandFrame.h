#pragma once

#include "CHexInfoWnd.h"
#include "CTurnFrame.h"

class CGame;
class CUnitListBox;

// Layer 9 of the main frame: the Command and Engineer menus and the keys
// that act on the selected units of the hot spot in place.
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

    void ResetCommandState() override;
    // A dialog's unit list shows pictures or symbols as the map does.
    void ApplyUnitIcons(CUnitListBox& list);
    bool IsAlternateFireOn() const { return m_useAlternateFire; }

    // The commands with steps of their own; the others run through
    // RunCommand by id.
    void OnCombineBreakdown();
    void OnReconSpotting();
    void OnRemoveFromMap();
    void OnBridgeOperations();
    void OnDamageBridgeOrATDitch();
    void OnSelectionDialog();
    void OnUseAlternateFire();

protected:
    // Alt is held down as the command runs.
    virtual bool IsAltHeld() const;

    // The hot spot and its selected units as 1-based stack positions.
    struct CUnitSelection {
        int x = 0;
        int y = 0;
        int positions[CHexInfoWnd::MAX_SELECTION];
        int count = 0;
    };
    // The hot spot's selection; false, with the refusal, when some unit is
    // not under the player's command.
    bool ReadControlledSelection(CUnitSelection& units);

private:
    // What a unit command does once the game state accepted it.
    enum ESuccess { R1, R2, R3, R4, R5, R6, R7, R8, R9 };
    using UnitOperation = CStr (CGame::*)(int x, int y, const int* positions, int count);

    // Local control (else the refusal on the status line), then the
    // blocked-hex marker gone.
    bool BeginUnitCommand(const char* refusal);
    // The same, then the controlled selection.
    bool BeginUnitCommand(const char* refusal, CUnitSelection& units);
    void RunUnitCommand(const char* refusal, UnitOperation operation, ESuccess success);
    // A refusal to the status line, else the success actions; answers
    // whether the command succeeded.
    bool Finish(const CStr& result, ESuccess success, CUnitSelection& units);
    void OnSuccess(ESuccess success, CUnitSelection& units);

    bool m_useAlternateFire = false;
};
