/*
 * Fills the shared Org/Unit dialog from an existing unit: lists and name are set first, then the
 * base class's nation and value steps run.
 */
#include "CEditUnitDialog.h"

#include "CObUnit.h"
#include "DialogControls.h"
#include "EchelonChoices.h"
#include "Vocabulary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

CEditUnitDialog::CEditUnitDialog(QWidget* parent, const std::filesystem::path& base, const CObUnit& unit)
    : COrgUnitDialog(parent, base, COrgUnitValues(unit))
{
    FillNationList(*m_nation, base, GetNationalitySide(unit.m_nationality));
    SelectChoice(*m_nation, unit.m_nationality);
    FillCategoryList(*m_category, GetUnitEchelons(unit));
    SelectChoice(*m_category, unit.m_echelon);
    FindControl<QLineEdit>(*this, IDC_NAME)->setText(FromText(unit.m_name));
    m_isUnit->setChecked(true);
    // The node is already a unit, so the box shows this but cannot be changed.
    m_isUnit->setEnabled(false);
    OnNationChanged();
    ShowValues();
    EnableUnitControls(true);
}
