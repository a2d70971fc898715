/*
 * Shows one text at a time and turns Step, the timer and the speed keys into a single OK for it.
 * Show sets the text waiting and may start the timer; OnOK and OnCancel end the wait and call back
 * the owner, which may call Show again from there. Run and the delay decide whether the timer
 * presses OK.
 */
#include "CAIDialog.h"

#include "CMemberCallback.h"
#include "CommandReportText.h"
#include "DialogControls.h"
#include "DialogHelp.h"
#include "DialogPlacement.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CAIDialog::CAIDialog(QWidget* frame)
    : QDialog(frame), m_edit(new QPlainTextEdit), m_step(new QPushButton(QStringLiteral("Step"))),
      m_run(new QPushButton(QStringLiteral("Run"))), m_cancel(new QPushButton(QStringLiteral("Cancel")))
{
    setWindowTitle(QStringLiteral("A/I Action Dialog"));
    setWindowModality(Qt::WindowModal);
    SetControlId(m_edit, ID_TEXT);
    m_edit->setReadOnly(true);
    m_edit->setMinimumSize(320, 140);
    SetControlId(m_step, ID_STEP);
    SetControlId(m_run, ID_RUN);
    SetControlId(m_cancel, ID_CANCEL);
    auto* help = new QPushButton(QStringLiteral("Help"));
    SetControlId(help, ID_HELP);
    m_step->setDefault(true);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_step, m_run, m_cancel, help})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addLayout(buttons);
    connect(m_step, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_run, &QPushButton::clicked, this, [this] { OnRun(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(help, &QPushButton::clicked, this, [this] { OnHelp(); });
    // One OK for each start; the next Show starts it again.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { OnOK(); });
    adjustSize();
    PlaceDialogAtScreenCorner(*this);
}

// Defined here because the header only declares CMemberCallback, and unique_ptr needs the whole
// type to delete it.
CAIDialog::~CAIDialog() = default;

void CAIDialog::SetCallbacks(std::unique_ptr<CMemberCallback> ok, std::unique_ptr<CMemberCallback> cancel)
{
    m_okCallback = std::move(ok);
    m_cancelCallback = std::move(cancel);
}

void CAIDialog::Show(const char* text, bool cancelEnabled)
{
    m_text = ResolveChoices(text, true);
    m_waiting = true;
    ShowText();
    m_cancel->setEnabled(cancelEnabled);
    m_shownOnce = true;
    // While running, a hidden move is not worth a delay. The timer of 0 fires from the event loop,
    // after Show has returned to its caller.
    if (m_running && m_text == HIDDEN_MOVE_TEXT) {
        m_timer.start(0);
        return;
    }
    // Without a delay nothing is shown, so nothing would ever press OK but
    // the timer, running or not.
    if (m_running || m_delay == 0)
        m_timer.start(m_delay);
    if (m_delay == 0)
        return;
    show();
    raise();
    activateWindow();
    m_step->setFocus();
}

void CAIDialog::ShowText()
{
    // m_text keeps the details; only the displayed copy loses them.
    const CStr shown = StripDetails(m_text.GetText(), m_running);
    m_edit->setPlainText(QString::fromLatin1(shown.GetText()));
}

void CAIDialog::OnOK()
{
    // Hiding, stopping and clearing come before the callback: a Show called from it sets all three
    // anew, and clearing afterwards would undo that.
    QDialog::accept();
    m_timer.stop();
    m_waiting = false;
    if (m_okCallback)
        m_okCallback->Invoke();
}

void CAIDialog::OnCancel()
{
    QDialog::reject();
    m_timer.stop();
    m_waiting = false;
    if (CMemberCallback* callback = m_cancelCallback ? m_cancelCallback.get() : m_okCallback.get())
        callback->Invoke();
}

// Escape and the window's close button arrive here, so they reach the callback too. OnCancel names
// QDialog::reject explicitly, or the two would call each other without end.
void CAIDialog::reject()
{
    OnCancel();
}

void CAIDialog::OnRun()
{
    if (m_running)
        m_timer.stop();
    m_running = !m_running;
    m_run->setText(m_running ? QStringLiteral("Pause") : QStringLiteral("Run"));
    // Switching on presses OK for a waiting text at once; switching off leaves it waiting for
    // Step.
    if (m_running && m_waiting)
        OnOK();
}

void CAIDialog::OnHelp()
{
    // The waiting text must not get its OK from the timer while help is open.
    m_timer.stop();
    OnDialogHelp(*this);
}

void CAIDialog::OnSlower()
{
    if (m_delay < LONGEST_DELAY)
        m_delay = m_delay == 0 ? SHORTEST_DELAY : m_delay * 2;
    RunOrStep(false);
}

void CAIDialog::OnNormalSpeed()
{
    const int old = m_delay;
    m_delay = NORMAL_DELAY;
    // The waiting text gets its OK now if it was on a longer delay than the new one.
    RunOrStep(old > NORMAL_DELAY);
}

void CAIDialog::OnFaster()
{
    // Halving stops at 1, so a delay of 0 comes from OnFastest alone.
    if (m_delay > SHORTEST_DELAY)
        m_delay /= 2;
    RunOrStep(true);
}

void CAIDialog::OnFastest()
{
    m_delay = 0;
    hide();
    // The window is hidden by now, so a waiting text needs this OK to go on.
    RunOrStep(true);
}

void CAIDialog::RunOrStep(bool step)
{
    // Before the first Show a speed key just sets the delay.
    if (!m_shownOnce)
        return;
    if (!m_running)
        OnRun();
    else if (step && m_waiting)
        OnOK();
}

void CAIDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F5: OnSlower(); break;
    case Qt::Key_F6: OnNormalSpeed(); break;
    case Qt::Key_F7: OnFaster(); break;
    case Qt::Key_F8: OnFastest(); break;
    default: break;
    }
    // Passed on for every key, so that Enter and Escape keep their work in QDialog.
    QDialog::keyPressEvent(event);
}

void CAIDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_placedOnScreen)
        PlaceDialogAtScreenCorner(*this);
    m_placedOnScreen = true;
}
