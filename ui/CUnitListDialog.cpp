/*
 * Builds its rows once, in the constructor, in the order of the units given; later changes to a
 * unit's name or parent do not reach them.
 */
#include "CUnitListDialog.h"

#include "CObOrganization.h"
#include "CObUnit.h"
#include "DialogButtons.h"
#include "ListRows.h"

#include <QListWidget>
#include <QVBoxLayout>

CUnitListDialog::CUnitListDialog(QWidget* parent, const CObUnitRefList& units)
    : QDialog(parent), m_units(units), m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Unit List Dialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    auto* buttons = MakeDialogButtons(*this, QDialogButtonBox::Ok, false);
    layout->addWidget(buttons);
    resize(520, 220);
    for (const CObUnit* unit : m_units) {
        QString text = QString::fromLatin1(unit->GetName().GetText());
        // Climbs until a node has no parent, nearest organisation first: a company in a battalion
        // in a brigade reads "company, battalion, brigade". A unit without a parent shows its name
        // alone.
        for (const CObNode* ancestor = unit->m_parent; ancestor; ancestor = ancestor->m_parent)
            text += QStringLiteral(", ") + QString::fromLatin1(ancestor->GetName().GetText());
        AppendRow(*m_list, text);
    }
}
