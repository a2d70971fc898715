// The core frame's report settings and its two report windows.

#include "CCoreFrame.h"
#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CPhaseDialog.h"
#include "CReportDialog.h"
#include "Vocabulary.h"

// Shows reports in two windows: a modal box built anew for each ShowReport call, and one lasting
// phase dialog for command reports, which can be reopened with its last text. The box follows
// three shared settings, its parent, the continuous flag and the delay, which callers change for a
// while with a push and a matching pop.
void CCoreFrame::ShowReport(const char* text, const char* caption)
{
    CReportDialog box(CReportDialog::REPORT_OK, m_reportParent, true);
    box.SetContinuous(m_continuousAction);
    box.SetDelay(m_reportDelay);
    box.SetReport(text, caption);
    if (m_reportDelay != 0)
        box.exec();
}

void CCoreFrame::PushReportSettings(QWidget* parent, bool continuous, int delay)
{
    m_savedReportParent = m_reportParent;
    m_savedContinuousAction = m_continuousAction;
    m_reportParent = parent;
    // A push can turn the flag on but not off: with it already true, passing false leaves it true.
    m_continuousAction = continuous || m_continuousAction;
    // The old delay goes into the one slot that the pop reads, so no other SetReportDelay may come
    // between: from 1500, push 0, set 500, and the pop gives 0.
    SetReportDelay(delay);
}

void CCoreFrame::PopReportSettings()
{
    m_reportParent = m_savedReportParent;
    m_continuousAction = m_savedContinuousAction;
    RestoreReportDelay();
}

void CCoreFrame::SetReportDelay(int delay)
{
    m_savedReportDelay = m_reportDelay;
    m_reportDelay = delay;
}

void CCoreFrame::RestoreReportDelay()
{
    m_reportDelay = m_savedReportDelay;
}

bool CCoreFrame::ShowCommandReport(const char* text, int side)
{
    if (m_continuousMode || m_game->IsSideHiddenAi(side))
        return true;
    if (m_phaseDialog->isVisible())
        m_phaseDialog->accept();
    m_phaseDialog->SetCaption((CStr(GetSideName(side)) + " Command Report").GetText());
    m_phaseDialog->SetReport(text);
    // While minimised the dialog is filled but not run, and the answer is false;
    // OnLastCommandReport can still show the text.
    const bool pressedOK = !m_minimised && m_phaseDialog->exec() == QDialog::Accepted;
    m_infoWnd->Refresh();
    return pressedOK;
}

void CCoreFrame::OnPhaseReportLineSelected()
{
    GoToHex(m_phaseDialog->GetSelectedX(), m_phaseDialog->GetSelectedY(), false);
}

void CCoreFrame::OnLastCommandReport()
{
    m_phaseDialog->exec();
}
