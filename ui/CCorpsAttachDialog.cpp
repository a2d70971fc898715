/*
 * Lists the corps attachments of the side to move and lets the player add one or take one back. A
 * change goes to the game first, through ApplyCorpsAttachment or RevertCorpsAttachment, and the
 * attachment list and the rows follow only when the game accepts it. Each row carries a pointer to
 * its node in the game's list, so a node and its row have to go together.
 */
#include "CCorpsAttachDialog.h"

#include "CAddAttachDialog.h"
#include "CGame.h"
#include "CObOrganization.h"
#include "DialogButtons.h"
#include "ListRows.h"
#include "MessageBox.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString FormatAttachment(const CObNode& organization, const CObNode& corps)
{
    return QString::fromLatin1(organization.GetName().GetText()) + QStringLiteral(" => ") +
           QString::fromLatin1(corps.GetName().GetText());
}

} // namespace

CCorpsAttachDialog::CCorpsAttachDialog(QWidget* parent, CGame* game)
    : QDialog(parent), m_game(game), m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Corps Attachment Dialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Corps Attachments:"), this));
    layout->addWidget(m_list);
    auto* buttons = MakeDialogButtons(*this, QDialogButtonBox::Ok);
    QPushButton* add = buttons->addButton(QStringLiteral("Add"), QDialogButtonBox::ActionRole);
    QPushButton* remove = buttons->addButton(QStringLiteral("Delete"), QDialogButtonBox::ActionRole);
    connect(add, &QPushButton::clicked, this, &CCorpsAttachDialog::OnAdd);
    connect(remove, &QPushButton::clicked, this, &CCorpsAttachDialog::OnDelete);
    layout->addWidget(buttons);
    resize(420, 300);
    FillList();
}

void CCorpsAttachDialog::FillList()
{
    m_list->clear();
    const int side = m_game->m_turnRecord.m_side;
    for (CCorpsAttachmentList::Node* node = m_game->m_corpsAttachments.GetHead(); node; node = node->next) {
        const CCorpsAttachment& attachment = node->value;
        // FormatAttachment dereferences both ends, so an entry lacking either gets no row. The
        // side is that of the moved organisation, not of the corps.
        if (attachment.m_node && attachment.m_newParent &&
            GetNationalitySide(attachment.m_node->m_nationality) == side)
            InsertSortedRow(*m_list, FormatAttachment(*attachment.m_node, *attachment.m_newParent), node);
    }
}

void CCorpsAttachDialog::OnAdd()
{
    CAddAttachDialog choose(this, m_game);
    if (choose.exec() == QDialog::Accepted)
        Add(choose.GetChosenOrganization(), choose.GetChosenCorps());
}

void CCorpsAttachDialog::Add(CObNode* organization, CObNode* corps)
{
    // The cast to CObOrganization further down relies on the IsUnit test here.
    if (!organization || !corps || corps->IsUnit())
        return;
    CCorpsAttachmentList& attachments = m_game->m_corpsAttachments;
    for (CCorpsAttachmentList::Node* node = attachments.GetHead(); node; node = node->next) {
        // Only an attachment of this organisation to another corps is replaced. With A attached to
        // X, adding A to Y first takes back A to X, then records A to Y.
        if (node->value.m_node != organization || node->value.m_newParent == corps)
            continue;
        // The old attachment goes first, so the new one starts from the
        // parent the organisation had before any; a refusal adds nothing.
        if (!m_game->RevertCorpsAttachment(node->value))
            return;
        attachments.Remove(node);
        // The row of the removed node still points at it, so the rows are rebuilt before anything
        // can read them.
        FillList();
        // Set here too, because a return further down can leave the old attachment taken back and
        // no new one made.
        m_changed = true;
        break;
    }
    if (organization->m_parent == corps) {
        ShowMessageBox(this, "Corps Attachment is the default", "Corps Attachment Message");
        return;
    }
    // Built before ApplyCorpsAttachment, while m_parent is still the parent a later revert has to
    // restore.
    const CCorpsAttachment attachment(organization, organization->m_parent, static_cast<CObOrganization*>(corps));
    if (!m_game->ApplyCorpsAttachment(attachment))
        return;
    InsertSortedRow(*m_list, FormatAttachment(*organization, *corps), attachments.Append(attachment));
    m_changed = true;
}

void CCorpsAttachDialog::OnDelete()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    if (auto* node = GetRowData<CCorpsAttachmentList::Node>(selected.first())) {
        // A refused revert keeps the attachment and its row.
        if (!m_game->RevertCorpsAttachment(node->value))
            return;
        m_game->m_corpsAttachments.Remove(node);
    }
    // Deleting a QListWidgetItem also takes it out of its list widget.
    delete selected.first();
    m_changed = true;
}
