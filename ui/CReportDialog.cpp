/*
 * Prepares a report and shows it in a box that can close itself. A modal box keeps the text from
 * SetReport until showEvent, while a modeless one shows it at once. The continuous mode affects
 * both the text and the timer, so SetContinuous has to come before SetReport and before opening.
 */
#include "CReportDialog.h"

#include "CommandReportText.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

std::string PrepareReportText(const char* text, bool continuous)
{
    const CStr shown = StripDetails(text, continuous);
    const std::string source(shown.GetText());
    std::string prepared;
    // Turns "a\nb\n" into "a\r\nb": the inner line end becomes two characters and the final one
    // goes.
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] != '\n') {
            if (prepared.size() == CReportDialog::TEXT_LIMIT)
                break;
            prepared += source[i];
            continue;
        }
        if (i + 1 == source.size())
            break; // a final line end
        // With 10239 characters only one place is left, so the text stops here instead of keeping
        // half a line end.
        if (prepared.size() + 2 > CReportDialog::TEXT_LIMIT)
            break;
        prepared += "\r\n";
    }
    return prepared;
}

CReportDialog::CReportDialog(ETemplate buttons, QWidget* parent, bool modal)
    : QDialog(parent), m_edit(new QPlainTextEdit(this)), m_modal(modal)
{
    setWindowTitle(QStringLiteral("Report Dialog"));
    setModal(modal);
    m_edit->setObjectName(QStringLiteral("101"));
    m_edit->setReadOnly(true);
    m_edit->setMinimumSize(360, 200);
    auto* box = new QDialogButtonBox(this);
    m_ok = box->addButton(QDialogButtonBox::Ok);
    m_ok->setDefault(true);
    // Goes to OnOK and not straight to accept, because in continuous mode the first press must
    // leave the box open.
    connect(m_ok, &QPushButton::clicked, this, [this] { OnOK(); });
    if (buttons == REPORT_OK_CANCEL)
        connect(box->addButton(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addWidget(box);
    if (!modal) {
        // Parked at a quarter of the screen's width and three quarters of
        // its height, hidden and never taking the focus.
        setAttribute(Qt::WA_ShowWithoutActivating);
        // The size must be settled first, as the position is worked out from it.
        adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            move(area.left() + area.width() / 4 - width() / 2, area.top() + area.height() * 3 / 4 - height() / 2);
        }
    }
}

CReportDialog::~CReportDialog() = default;

void CReportDialog::SetReport(const char* text, const char* caption)
{
    m_caption = caption;
    m_text = PrepareReportText(text, m_continuous);
    if (m_modal)
        return; // shown when the box opens
    ShowText();
    show();
}

void CReportDialog::ShowText()
{
    if (!m_caption.IsEmpty())
        setWindowTitle(QString::fromLatin1(m_caption.GetText()));
    m_edit->setPlainText(QString::fromLatin1(m_text.c_str()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void CReportDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_modal)
        return;
    ShowText();
    if (const QWidget* parent = parentWidget()) {
        adjustSize();
        const QRect frame = parent->frameGeometry();
        move(frame.center() - QPoint(width() / 2, height() / 2));
    }
    // An id of 0 means no timer, so a repeated show event does not start a second one.
    if (m_continuous && m_timer == 0) {
        m_timer = startTimer(m_delay);
        m_ok->setText(QStringLiteral("Stop"));
    }
}

void CReportDialog::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer)
        return QDialog::timerEvent(event);
    // A Qt timer repeats until killed, so it is stopped before the box closes.
    KillTimer();
    accept();
}

void CReportDialog::OnOK()
{
    if (!m_continuous) {
        accept();
        return;
    }
    KillTimer();
    // With the mode off, the next press takes the branch above and closes the box.
    m_continuous = false;
    m_ok->setText(QStringLiteral("OK"));
}

void CReportDialog::KillTimer()
{
    if (m_timer != 0)
        killTimer(m_timer);
    m_timer = 0;
}
