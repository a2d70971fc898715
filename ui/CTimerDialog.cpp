/*
 * Shows one text field holding the minutes and parses it only in done, so GetMinutes returns the
 * starting value until the dialog closes.
 */
#include "CTimerDialog.h"

#include "DialogButtons.h"
#include "DialogControls.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <climits>
#include <cstdlib>

CTimerDialog::CTimerDialog(QWidget* parent, int minutes)
    : QDialog(parent), m_edit(new QLineEdit(QString::number(minutes), this)), m_minutes(minutes)
{
    setWindowTitle(QStringLiteral("Timer Dialog"));
    SetControlId(m_edit, ID_MINUTES);
    m_edit->setMaxLength(MAX_TEXT_LENGTH);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Enter timeout value in minutes"), m_edit);
    layout->addLayout(fields);
    layout->addWidget(MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel, false));
}

int CTimerDialog::ReadMinutes(const QString& text)
{
    const QByteArray bytes = text.left(MAX_TEXT_LENGTH).toLatin1();
    // Too many digits stop at the ends of long long, which the tests below bring into int:
    // "3000000000" gives 2147483647, "12abc" gives 12 and "-5" stays -5.
    const long long value = std::strtoll(bytes.constData(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

void CTimerDialog::done(int result)
{
    // Cancel also stores the typed number, so a caller must look at the dialog's result before
    // using it.
    m_minutes = ReadMinutes(m_edit->text());
    QDialog::done(result);
}
