/*
 * Lets the user pick a nation, which loads that nation's sorted component names into the second
 * list, and type a new name. The nationality is stored at once, but the old name's position and
 * the new name are read from the controls only when the dialog ends.
 */
#include "CChangeNameDialog.h"

#include "CComponentDef.h"
#include "DialogControls.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

CChangeNameDialog::CChangeNameDialog(QWidget* parent, const std::filesystem::path& base)
    : QDialog(parent), m_base(base), m_nation(new QComboBox(this)), m_oldName(new QComboBox(this)),
      m_newNameEdit(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Change Name Dialog"));
    SetControlId(*m_nation, IDC_NATION);
    SetControlId(*m_oldName, IDC_OLD_NAME);
    SetControlId(*m_newNameEdit, IDC_NEW_NAME);
    m_oldName->setMinimumWidth(240);
    FillNationList(*m_nation, m_base);
    // Qt emits activated for the user's own choices only, so filling the list does not set the
    // nationality.
    connect(m_nation, &QComboBox::activated, this, [this] { OnNationChosen(); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Nation"), m_nation);
    form->addRow(QStringLiteral("Old Name"), m_oldName);
    form->addRow(QStringLiteral("New Name"), m_newNameEdit);
    form->addRow(buttons);
}

void CChangeNameDialog::OnNationChosen()
{
    m_nationality = GetChoice(*m_nation);
    m_oldName->clear();
    CComponentDefList definitions;
    LoadSortedComponents(definitions, m_base, m_nationality);
    for (const CComponentDef& definition : definitions)
        m_oldName->addItem(FromText(definition.m_name));
    // Qt selects the first entry added to an empty list; this undoes it, so done stores 0 unless
    // the user picks a name.
    m_oldName->setCurrentIndex(-1);
}

void CChangeNameDialog::done(int result)
{
    // The third name has index 2 and gives 3; no selection is -1 and gives 0.
    m_oldNamePosition = m_oldName->currentIndex() + 1;
    m_newName = ReadName(m_newNameEdit->text());
    QDialog::done(result);
}
