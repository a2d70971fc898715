#include "CModeFrame.h"

#include "CGame.h"
#include "CMapView.h"
#include "CReportDialog.h"
#include "MessageBox.h"

CModeFrame::CModeFrame() = default;

CModeFrame::~CModeFrame() = default;

int CModeFrame::OnCreate()
{
    if (CSettingsFrame::OnCreate() == -1)
        return -1;
    m_reportWindow = std::make_unique<CReportDialog>(CReportDialog::REPORT_OK, this, false);
    return 0;
}

bool CModeFrame::IsStatePublisher() const
{
    return m_playMode == MODE_HOST || m_playMode == MODE_PBEM || m_playMode == MODE_RECORD ||
           m_playMode == MODE_HOT_SEAT;
}

bool CModeFrame::IsPbemOrHotSeat() const
{
    return m_playMode == MODE_PBEM || m_playMode == MODE_HOT_SEAT;
}

bool CModeFrame::CanControlUnits(const int*, int, int, int) const
{
    return true;
}

bool CModeFrame::HexHasControlledUnit(int, int) const
{
    return true;
}

void CModeFrame::HighlightControlledOrganizations()
{
    const CObNodeRefList none;
    GetMapView().HighlightCommandedUnits(none, none);
}

bool CModeFrame::IsNetworkPlay() const
{
    return m_playMode == MODE_HOST || m_playMode == MODE_CALLER;
}

bool CModeFrame::IsNormalMode() const
{
    return m_playMode == MODE_NONE || m_playMode == MODE_RECORD;
}

bool CModeFrame::IsPbemAutomaticDefensiveFire()
{
    const CGame& game = GetGame();
    return game.HasOptionalRule(RULE_AUTO_DEFENSIVE_FIRE) && m_playMode == MODE_PBEM &&
           game.m_turnRecord.m_phase == PHASE_DEFENSIVE_FIRE && !IsLocalControl() && !IsReplaying();
}

bool CModeFrame::IsEncryptedPbem() const
{
    return m_playMode == MODE_PBEM && (GetOptions().pbemEncryption || m_encipheredFileRead);
}

bool CModeFrame::IsSaveDisabled() const
{
    return IsEncryptedPbem() && (GetOptions().pbemNoFileSave || m_saveDisabledFileRead);
}

void CModeFrame::SetModifiedFlag(bool changed)
{
    if (m_playMode != MODE_CALLER)
        SetFileChanged(changed);
}

// The passwords and the move log come with play by e-mail.
void CModeFrame::ResetPbemLog()
{
    m_completed = false;
}

// No special mode starts in this program yet; leaving the mode it runs in
// (none) is the save question alone.
bool CModeFrame::LeaveSpecialMode()
{
    return CSettingsFrame::SaveModified();
}

bool CModeFrame::SaveModified()
{
    if (m_playMode == MODE_CALLER)
        return true;
    if (IsSaveDisabled())
        return !IsFileChanged() || ShowMessageBox(this, "OK to exit without saving?", "PBEM File No Save",
                                                  MESSAGE_OK_CANCEL) != ANSWER_CANCEL;
    if (IsReplaying())
        return true;
    return CSettingsFrame::SaveModified();
}

CStr CModeFrame::GetStatusText()
{
    CStr text = CSettingsFrame::GetStatusText();
    if (m_completed)
        return text + " (Completed)";
    if (IsNormalMode())
        return text;
    return text + (m_localSide == GetGame().m_turnRecord.m_side ? " (Local Control)" : " (Remote Control)");
}

bool CModeFrame::IsLocalControl()
{
    if (IsReplaying())
        return false;
    const bool localToMove = m_localSide == GetGame().m_turnRecord.m_side;
    switch (m_playMode) {
    case MODE_HOST:
    case MODE_CALLER:
    case MODE_HOT_SEAT:
        return localToMove;
    case MODE_PBEM:
        return localToMove && !m_completed;
    case MODE_NONE:
    case MODE_RECORD:
        break;
    }
    return true;
}

bool CModeFrame::IsLocalCommander()
{
    return IsLocalControl();
}

void CModeFrame::OnEncryptionKeyReceived() {}

// The records of the special modes are built by the play modes; outside
// them (MODE_NONE, the only mode this program starts so far) a hook sends
// nothing.
void CModeFrame::SendEndOfPhase() {}
void CModeFrame::SendHexListStates(const CHexList&) {}
void CModeFrame::SendCommandHexState(int, int) {}
void CModeFrame::SendHexState(int, int) {}
void CModeFrame::SendHexStateWithSpotting(int, int) {}
void CModeFrame::SendHexAndNeighbourStates(int, int) {}
void CModeFrame::SendMove(int, int, int, int) {}
void CModeFrame::SendFire(int, int, int, int, int, int, int) {}
void CModeFrame::SendAssault(int, int) {}
void CModeFrame::SendMineAttack(int, int) {}
void CModeFrame::SendInterdiction(int, int) {}
void CModeFrame::SendAirUnitPlaced(int, int, int, const CPlacedUnit&) {}
void CModeFrame::SendDamageRail(int, int) {}
void CModeFrame::SendExitHexValue(int, int) {}
void CModeFrame::SendReinforcementPlaced(int) {}
void CModeFrame::SendArrivedReinforcements(const CIntList&) {}
void CModeFrame::SendReleases(const CIntList&) {}
void CModeFrame::SendPendingWithdrawals(const CIntList&) {}
void CModeFrame::SendRestoredUnits(const CIntList&) {}
void CModeFrame::SendAirUnitStates(const CIntList&) {}
void CModeFrame::SendSupplyEvents(const CIntList&) {}
void CModeFrame::SendStrategyDecisionTaken(int) {}
void CModeFrame::SendWeather() {}
void CModeFrame::SendReport(const char*) {}
void CModeFrame::SendSideReport(const char*) {}
void CModeFrame::SendAIOrder(const CObNode*, int, int, bool) {}
void CModeFrame::SendAIOrderDeleted(const CObNode*) {}
void CModeFrame::SendCorpsAttachments(int) {}
void CModeFrame::SendFullState() {}
