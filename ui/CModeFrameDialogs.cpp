// The Mode menu's windows of network play: the network key, the chat, the
// turn timer and the players.

#include "CCommDialog.h"
#include "CKeyDialog.h"
#include "CModeFrame.h"
#include "CMultiPlayerDialog.h"
#include "CTimerDialog.h"
#include "NetworkRecords.h"

#include <algorithm>

// Each handler first tests the play mode and answers an unsuitable one with a status message,
// changing nothing. The key and timer windows are modal locals whose values count only once exec()
// returns Accepted, and the result then goes out through SendRecord. The chat and multi-player
// windows are long-lived members that are merely brought up.
void CModeFrame::OnNewEncryptionKey()
{
    if (m_playMode != MODE_CALLER) {
        ShowStatusMessage("Encryption keys are only used with modem callers");
        return;
    }
    CKeyDialog dialog(this, -1);
    if (dialog.exec() == QDialog::Accepted)
        SendRecord(WriteKeyRecord(dialog.GetKey().GetText()));
}

void CModeFrame::OnCommunicationDialog()
{
    if (!IsNetworkPlay()) {
        ShowStatusMessage("Comm dialog only available when modem is being used");
        return;
    }
    m_chatDialog->show();
    // show() does nothing for a chat window that is already open behind others; raise() brings it
    // to the front.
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
    // A day at most: the callers refuse a longer limit.
    m_turnTimerMinutes = std::clamp(dialog.GetMinutes(), 0, MAX_TIMER_MINUTES);
    // The limit is clamped before either use, so the local timer and the record agree: an entry of
    // -5 becomes 0 in both.
    RestartTurnTimer();
    SendRecord(WriteTimerRecord(m_turnTimerMinutes));
}

void CModeFrame::OnMultiPlayerDialog()
{
    if (!IsNetworkPlay()) {
        ShowStatusMessage("Multi-Player dialog only available under network play");
        return;
    }
    m_multiPlayerDialog->Open();
}
