/*
 * Lets the user edit a player's name and side choice. The constructor puts the starting values
 * into the controls and done copies them back, so the getters give the edited values only after
 * closing.
 */
#include "CPlayerDialog.h"

#include "DialogButtons.h"
#include "DialogControls.h"
#include "Latin1Text.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CPlayerDialog::CPlayerDialog(QWidget* parent, const char* name, bool sideFixed)
    : QDialog(parent), m_nameEdit(new QLineEdit(this)),
      m_sameSideBox(new QCheckBox(QStringLiteral("Play same side as Host player"), this)), m_name(name),
      m_sameSide(sideFixed)
{
    setWindowTitle(QStringLiteral("Player Dialog"));
    SetControlId(m_nameEdit, ID_NAME);
    SetControlId(m_sameSideBox, ID_SAME_SIDE);
    m_nameEdit->setMaxLength(MAX_NAME_LENGTH);
    m_nameEdit->setText(FromLatin1Str(m_name));
    if (sideFixed) {
        // Checked as well as disabled, because done reads the box and not the sideFixed argument.
        m_sameSideBox->setChecked(true);
        m_sameSideBox->setEnabled(false);
    }
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Player name"), m_nameEdit);
    layout->addLayout(fields);
    layout->addWidget(m_sameSideBox);
    layout->addWidget(MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel, false));
}

void CPlayerDialog::done(int result)
{
    // Read before the base call, which emits the closing signals, so their slots already see the
    // new values.
    m_name = ToLatin1Str(m_nameEdit->text().left(MAX_NAME_LENGTH));
    m_sameSide = m_sameSideBox->isChecked();
    QDialog::done(result);
}
