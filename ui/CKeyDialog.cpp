/*
 * Asks for a key in a masked field and hands it over as a Latin-1 string. The label names the side
 * when one is given, and done copies the text into m_key before the dialog closes.
 */
#include "CKeyDialog.h"

#include "DialogButtons.h"
#include "DialogControls.h"
#include "DialogPlacement.h"
#include "Latin1Text.h"
#include "Vocabulary.h"

#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

CKeyDialog::CKeyDialog(QWidget* parent, int side)
    : QDialog(parent), m_edit(new QLineEdit(this)), m_label(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Key Dialog"));
    SetControlId(m_edit, ID_KEY);
    SetControlId(m_label, ID_LABEL);
    // Set before the text, so that a side name is shown literally and not interpreted as rich
    // text.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setText(side == -1 ? QStringLiteral("Encryption key:")
                                : QString::fromLatin1(GetSideName(side)) + QStringLiteral(" encryption key:"));
    m_label->setBuddy(m_edit);
    m_edit->setMaxLength(MAX_KEY_LENGTH);
    m_edit->setEchoMode(QLineEdit::Password);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_edit);
    layout->addWidget(MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel, false));
}

void CKeyDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        CenterOnParent(*this);
    QDialog::showEvent(event);
}

void CKeyDialog::done(int result)
{
    // Runs on Cancel too, so the dialog's result must be checked before the key is used. The field
    // is not cleared here.
    m_key = ToLatin1Str(m_edit->text().left(MAX_KEY_LENGTH));
    QDialog::done(result);
}
