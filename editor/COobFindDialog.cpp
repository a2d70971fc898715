/*
 * Builds a small modal dialog around one edit box, filled with the text it is given, and keeps the
 * box's content in m_text for the caller to read after exec().
 */
#include "COobFindDialog.h"

#include "DialogControls.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

COobFindDialog::COobFindDialog(QWidget* parent, const CStr& text)
    : QDialog(parent), m_edit(new QLineEdit(FromText(text), this)), m_text(text)
{
    setWindowTitle(QStringLiteral("Find Dialog"));
    SetControlId(*m_edit, IDC_TEXT);
    m_edit->setMinimumWidth(260);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Enter string to find:"), this));
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
}

// Accepting, cancelling and closing all come through here, so the text is taken whatever the
// result; the caller must check for Accepted.
void COobFindDialog::done(int result)
{
    m_text = ToText(m_edit->text());
    QDialog::done(result);
}
