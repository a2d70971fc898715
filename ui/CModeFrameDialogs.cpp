// The Mode menu's windows of network play: the network key, the chat, the
// turn timer and the players.

#include "CCommDialog.h"
#include "CKeyDialog.h"
#include "CModeFrame.h"
#include "CMultiPlayerDialog.h"
#include "CTimerDialog.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {
// The longest limit the turn timer can count in milliseconds.
constexpr int MAX_TIMER_MINUTES = INT_MAX / 60000;
}

void CModeFrame::OnNewEncryptionKey()
{
    if (m_playMode != MODE_CALLER) {
        ShowStatusMessage("Encryption keys are only used with modem callers");
        return;
    }
    CKeyDialog dialog(this, -1);
    if (dialog.exec() == QDialog::Accepted)
        SendRecord("k" + dialog.GetKey());
}

void CModeFrame::OnCommunicationDialog()
{
    if (!IsNetworkPlay()) {
        ShowStatusMessage("Comm dialog only available when modem is being used");
        return;
    }
    m_chatDialog->show();
    m_chatDialog->raise();
}

void CModeFrame::OnSetMultiPlayerTimer()
{
    if (!IsNetworkPlay()) {
        ShowStatusMessage("Timer can only be established under network play");
        return;
    }
    if (m_playMode != MODE_HOST) {
        ShowStatusMessage("Only the host can establish timer");
        return;
    }
    CTimerDialog dialog(this, m_turnTimerMinutes);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_turnTimerMinutes = std::clamp(dialog.GetMinutes(), 0, MAX_TIMER_MINUTES);
    RestartTurnTimer();
    SendRecord(CStr(("A" + std::to_string(m_turnTimerMinutes)).c_str()));
}

void CModeFrame::OnMultiPlayerDialog()
{
    if (!IsNetworkPlay()) {
        ShowStatusMessage("Multi-Player dialog only available under network play");
        return;
    }
    m_multiPlayerDialog->Open();
}
