/*
 * Lets the user type a hex as two numbers, starting from the pair given to the constructor. The
 * fields are parsed once, in done, so the getters return the starting pair until the dialog
 * closes.
 */
#include "CHexCoorDialog.h"

#include "DialogButtons.h"
#include "DialogControls.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <climits>

CHexCoorDialog::CHexCoorDialog(QWidget* parent, int x, int y)
    : QDialog(parent), m_xEdit(new QLineEdit(QString::number(x), this)),
      m_yEdit(new QLineEdit(QString::number(y), this)), m_x(x), m_y(y)
{
    setWindowTitle(QStringLiteral("Hex Coordinate Dialog"));
    SetControlId(m_xEdit, ID_X);
    SetControlId(m_yEdit, ID_Y);
    m_xEdit->setMaxLength(80);
    m_yEdit->setMaxLength(80);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("X Coordinate"), m_xEdit);
    fields->addRow(QStringLiteral("Y Coordinate"), m_yEdit);
    layout->addLayout(fields);
    layout->addWidget(MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel, false));
}

int CHexCoorDialog::ReadCoordinate(const QString& text)
{
    const QString kept = text.left(80).trimmed();
    int i = 0;
    bool negative = false;
    if (i < kept.size() && (kept[i] == u'-' || kept[i] == u'+'))
        negative = kept[i++] == u'-';
    // The range test follows each digit, so the long long cannot overflow. "-12ab" gives -12 and
    // "ab" gives 0, but "-2147483648" gives -1, since the limit is tested before the sign is
    // applied.
    long long value = 0;
    for (; i < kept.size() && kept[i] >= u'0' && kept[i] <= u'9'; ++i) {
        value = value * 10 + (kept[i].unicode() - u'0');
        if (value > INT_MAX)
            return -1;
    }
    return int(negative ? -value : value);
}

// Both OK and Cancel end here, so a cancelled dialog also changes m_x and m_y; the dialog's result
// tells the two apart.
void CHexCoorDialog::done(int result)
{
    m_x = ReadCoordinate(m_xEdit->text());
    m_y = ReadCoordinate(m_yEdit->text());
    QDialog::done(result);
}
