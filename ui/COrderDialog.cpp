/*
 * Fills a list once, at construction, with the orders of the side to move, each row carrying its
 * organisation's pointer. Choosing a row and pressing Delete only call callbacks, as the game is
 * const here. After a delete callback the order list is searched again, and the row goes only if
 * the order is gone.
 */
#include "COrderDialog.h"

#include "CGame.h"
#include "CMemberCallback.h"
#include "CObOrganization.h"
#include "DialogButtons.h"
#include "DialogControls.h"
#include "DialogPlacement.h"
#include "ListRows.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QString FormatOrder(const CAIOrder& order)
{
    // The organisation must not be null; the constructor skips orders without one.
    const CObNode& organization = *order.m_organization;
    QString line = QString::fromLatin1(organization.GetName().GetText());
    if (organization.m_parent)
        line += QStringLiteral(", ") + QString::fromLatin1(organization.m_parent->GetName().GetText());
    return line + QStringLiteral(" => (%1, %2)").arg(order.m_objective.GetX()).arg(order.m_objective.GetY());
}

} // namespace

COrderDialog::COrderDialog(QWidget* parent, const CGame& game)
    : QDialog(parent), m_game(game), m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("A/I Order Dialog"));
    SetControlId(m_list, ID_LIST);
    auto* buttons = MakeDialogButtons(*this, QDialogButtonBox::Ok);
    QPushButton* remove = buttons->addButton(QStringLiteral("Delete"), QDialogButtonBox::ActionRole);
    SetControlId(remove, ID_DELETE);
    connect(remove, &QPushButton::clicked, this, &COrderDialog::OnDelete);
    // Also runs when the selection is emptied, and GetChosenOrganization then returns null. The
    // callback is tested at each call because SetCallbacks can only come after construction.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_selected)
            m_selected->Invoke();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(560, 300);
    for (const CAIOrder& order : m_game.GetOrderList(m_game.m_turnRecord.m_side))
        if (order.m_organization)
            AppendRow(*m_list, FormatOrder(order), order.m_organization);
}

COrderDialog::~COrderDialog() = default;

void COrderDialog::SetCallbacks(std::unique_ptr<CMemberCallback> selected, std::unique_ptr<CMemberCallback> deleted)
{
    m_selected = std::move(selected);
    m_deleted = std::move(deleted);
}

const CObNode* COrderDialog::GetChosenOrganization() const
{
    return GetSelectedRowData<const CObNode>(*m_list);
}

void COrderDialog::OnDelete()
{
    // Taken before the callback, which may remove the order. Without a selection the callback
    // still runs, but no row is touched.
    const CObNode* organization = GetChosenOrganization();
    if (m_deleted)
        m_deleted->Invoke();
    // The frame may have refused: the line stays with its order. The line
    // goes without choosing another.
    if (organization && !HasOrder(organization)) {
        // Removing the current row makes Qt move to a neighbour, which would call the selection
        // callback for a line the user did not choose.
        const QSignalBlocker quiet(m_list);
        delete m_list->selectedItems().first();
        m_list->clearSelection();
    }
}

bool COrderDialog::HasOrder(const CObNode* organization) const
{
    // The list is fetched from the game anew, so it shows what the delete callback did.
    return FindAIOrder(organization, m_game.GetOrderList(m_game.m_turnRecord.m_side)) != nullptr;
}

void COrderDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    PlaceDialogInParent(*this);
}
