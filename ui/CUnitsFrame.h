#pragma once

#include "CAIFrame.h"

#include <memory>

class CArrivedDialog;
class CEventListDialog;
class CReinforcementGroup;
class CReleaseDialog;
class CScheduleDialog;
class CWithdrawDialog;

// Layer 6 of the main frame: the Units menu.
class CUnitsFrame : public CAIFrame {
    Q_OBJECT

public:
    CUnitsFrame();
    ~CUnitsFrame() override;

    // Commands.
    void OnScheduled();
    void OnArrived();
    void OnReleases();
    void OnWithdrawals();
    void OnAirAvailability();
    void OnCorpsAttachments();
    void OnSupplyVariations();
    void OnDeceptionUnits();
    void OnStrategies();

    // The strategy dialogs' callback, also the Turn layer's: goes to the
    // selected group's arrival hex of the open operation dialog.
    void OnOperationSelect();

    // The dialogs' callbacks: the map goes to the selected row's arrival hex
    // or organisation, which is highlighted.
    void OnScheduleSelect();
    void OnReleaseSelect();
    void OnWithdrawalSelect();

    // The Arrived command, also offered at Next: true when the dialog was
    // closed with OK (a placement was attempted).
    bool ShowArrivedDialog();
    // Places the group selected in the arrived dialog, unit after unit until
    // it is empty or a placement is refused; also the dialog's double click.
    void PlaceArrivedGroup();

    void CreateLayerDialogs() override;
    void DestroyLayerDialogs() override;

private:
    // Without local control the refusal; else the dialog, whose Cancel
    // removes the highlight its selections left.
    void ShowEventDialog(CEventListDialog& dialog, const char* refusal);
    void GoToSelectedOrganization(const CEventListDialog& dialog);
    // Each landing of the group: the arrival sound on the first, then the
    // hot spot on the landed units, the redraws, the records and the
    // enemy's mine and reaction checks.
    void PlaceGroupUnits(CReinforcementGroup& group);

    std::unique_ptr<CScheduleDialog> m_scheduleDialog;
    std::unique_ptr<CArrivedDialog> m_arrivedDialog;
    std::unique_ptr<CReleaseDialog> m_releaseDialog;
    std::unique_ptr<CWithdrawDialog> m_withdrawDialog;
};
