/*
 * Offers two sorted lists for the side to move, the organizations that can be attached and the
 * corps that can take them, and keeps the pair selected when it closes. Each row carries a pointer
 * to its node, which done reads back, so the nodes must outlive the dialog.
 */
#include "CAddAttachDialog.h"

#include "CGame.h"
#include "CObOrganization.h"
#include "DialogButtons.h"
#include "ListRows.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

CAddAttachDialog::CAddAttachDialog(QWidget* parent, CGame* game)
    : QDialog(parent), m_attachable(new QListWidget(this)), m_corps(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Add Attachment Dialog"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Attachable Organizations:"), this), 0, 0);
    layout->addWidget(m_attachable, 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("Attachment Organizations:"), this), 0, 1);
    layout->addWidget(m_corps, 1, 1);
    auto* buttons = MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons, 2, 0, 1, 2);
    resize(560, 320);

    CObNodeRefs corps;
    CObNodeRefs candidates;
    game->ListCorpsAndSubordinates(game->m_turnRecord.m_side, corps, candidates);
    for (CObNode* node : candidates) {
        QString text = QString::fromLatin1(node->GetName().GetText());
        // An organization that already has a parent shows it after an arrow, so the user sees what
        // it would leave.
        if (node->m_parent)
            text += QStringLiteral(" => ") + QString::fromLatin1(node->m_parent->GetName().GetText());
        InsertSortedRow(*m_attachable, text, node);
    }
    for (CObNode* node : corps)
        InsertSortedRow(*m_corps, QString::fromLatin1(node->GetName().GetText()), node);
}

void CAddAttachDialog::done(int result)
{
    CObNode* organization = GetSelectedRowData<CObNode>(*m_attachable);
    CObNode* corps = GetSelectedRowData<CObNode>(*m_corps);
    // The result is not looked at, so a pair is stored on Cancel too; callers have to check what
    // exec returned.
    if (organization && corps) {
        m_chosenOrganization = organization;
        m_chosenCorps = corps;
    }
    QDialog::done(result);
}
