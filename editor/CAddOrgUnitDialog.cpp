/*
 * Fills the shared Org/Unit dialog for a node yet to be made: the parent limits both lists, the
 * first entries are selected, and only then do the base class's nation and value steps run.
 */
#include "CAddOrgUnitDialog.h"

#include "CObNode.h"
#include "DialogControls.h"
#include "EchelonChoices.h"
#include "Vocabulary.h"

#include <QCheckBox>
#include <QComboBox>

CAddOrgUnitDialog::CAddOrgUnitDialog(QWidget* parent, const std::filesystem::path& base, const CObNode* parentNode)
    : COrgUnitDialog(parent, base, COrgUnitValues())
{
    if (parentNode) {
        FillNationList(*m_nation, base, GetNationalitySide(parentNode->m_nationality));
        SelectChoice(*m_nation, parentNode->m_nationality);
    } else {
        FillNationList(*m_nation, base);
        // An empty list gets -1, Qt's index for no selection.
        m_nation->setCurrentIndex(m_nation->count() > 0 ? 0 : -1);
    }
    FillCategoryList(*m_category, GetAddEchelons(parentNode));
    m_category->setCurrentIndex(m_category->count() > 0 ? 0 : -1);
    OnNationChanged();
    ShowValues();
    m_isUnit->setChecked(false);
    EnableUnitControls(false);
}
