/*
 * Runs a chat window that composes typed lines and keeps a bounded history. Enter leads to
 * SendInputLine(), which stores the composed line and its private flag, shows the line through
 * AddLine() and only then invokes the callback, so the callback can read both through the getters.
 */
#include "CCommDialog.h"

#include "DialogControls.h"
#include "Latin1Text.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

CCommDialog::CCommDialog(QWidget* parent)
    : QDialog(parent), m_input(new QLineEdit(this)), m_historyView(new QPlainTextEdit(this)),
      m_sideOnlyBox(new QCheckBox(QStringLiteral("Send to my side only"), this))
{
    setWindowTitle(QStringLiteral("Comm Dialog"));
    setModal(false);
    SetControlId(m_input, ID_INPUT);
    SetControlId(m_historyView, ID_HISTORY);
    SetControlId(m_sideOnlyBox, ID_SIDE_ONLY);
    m_input->setMaxLength(MAX_TEXT_LENGTH);
    // The lines come from other computers: plain text, never markup.
    m_historyView->setReadOnly(true);
    m_historyView->setMinimumSize(360, 180);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_historyView);
    layout->addWidget(m_input);
    layout->addWidget(m_sideOnlyBox);
    connect(m_input, &QLineEdit::returnPressed, this, &CCommDialog::SendInputLine);
}

CCommDialog::~CCommDialog() = default;

void CCommDialog::AddLine(const char* text)
{
    show();
    QString history = m_history.left(MAX_TEXT_LENGTH);
    if (!history.isEmpty())
        history += QStringLiteral("\r\n");
    history += QString::fromLatin1(text);
    // The oldest characters go first: 1020 characters, the two of the separator and a new line of
    // 10 make 1032, so the first 9 are cut.
    if (history.size() > MAX_TEXT_LENGTH)
        history = history.right(MAX_TEXT_LENGTH);
    m_history = history;
    // replace() changes the string in place, so it works on a copy and m_history keeps its "\r\n".
    m_historyView->setPlainText(QString(m_history).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_historyView->moveCursor(QTextCursor::End);
    m_historyView->verticalScrollBar()->setValue(m_historyView->verticalScrollBar()->maximum());
    QApplication::alert(this, FLASH_MS);
}

void CCommDialog::SendInputLine()
{
    const CStr text = ToLatin1Str(m_input->text().left(MAX_TEXT_LENGTH));
    m_private = m_sideOnlyBox->isChecked();
    // Player Ann typing hello gives "Ann: hello", or "(Ann): hello" with the box checked.
    m_line = m_private ? "(" + m_playerName + "): " + text : m_playerName + ": " + text;
    m_input->clear();
    AddLine(m_line.GetText());
    if (m_sendCallback)
        m_sendCallback->Invoke();
}
