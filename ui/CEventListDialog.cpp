/*
 * Lists dated release and withdrawal events with the organisation each concerns. The two derived
 * dialogs only walk their own event list; AddEvent drops what the player may not see and FormatRow
 * makes the text. Each row carries its organisation, which OnSelChange keeps before it invokes the
 * callback.
 */
#include "CEventListDialog.h"

#include "CGame.h"
#include "CObNode.h"
#include "ListRows.h"

#include <QListWidget>

namespace {

int GetNodeSide(const CObNode& node)
{
    return GetNationalitySide(node.m_nationality);
}

} // namespace

CEventListDialog::CEventListDialog(QWidget* parent, const CGame* game, const QString& caption)
    : CUnitsMenuDialog(parent, game, caption, QString(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel)
{
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CEventListDialog::OnSelChange);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CEventListDialog::accept);
}

QString CEventListDialog::FormatRow(const CGame& game, const CGameDate& date, int chance, const char* suffix, const CObNode& node)
{
    const int side = GetNodeSide(node);
    QString row = date.IsBefore(game.m_turnRecord.m_date) ? QStringLiteral("* ") : QString();
    row += QString::fromLatin1(date.GetText().GetText()) + QStringLiteral(" (");
    // The chance is hidden according to the opposite side, not the organisation's own. In
    // QString::arg a doubled percent sign is no escape, so a chance of 40 with suffix T gives
    // "40%T".
    row += game.IsSideHiddenAi(OtherSide(side)) ? QStringLiteral("??") : QStringLiteral("%1%%2").arg(chance).arg(QString::fromLatin1(suffix));
    row += QStringLiteral(") ") + QString::fromLatin1(GetSideName(side)) + QLatin1Char(' ');
    return row + QString::fromLatin1(node.GetName().GetText());
}

void CEventListDialog::AddEvent(const CGameDate& date, int chance, const char* suffix, const CObNode* node)
{
    // An event without an organisation gets no row; the null test must come first, as GetNodeSide
    // dereferences the node.
    if (node && !m_game->IsSideHiddenAi(GetNodeSide(*node)))
        AppendRow(*m_list, FormatRow(*m_game, date, chance, suffix, *node), node);
}

void CEventListDialog::OnSelChange()
{
    // Without a selected row the last organisation is kept and the callback is not invoked.
    if (const CObNode* node = GetSelectedRowData<const CObNode>(*m_list)) {
        m_selected = node;
        InvokeCallback();
    }
}

CReleaseDialog::CReleaseDialog(QWidget* parent, const CGame* game)
    : CEventListDialog(parent, game, QStringLiteral("Release Dialog"))
{
}

void CReleaseDialog::FillList()
{
    // Cleared first, so filling again does not double the rows.
    m_list->clear();
    for (const CReleaseEvent& event : m_game->m_releaseEvents)
        AddEvent(event.m_date, event.m_chance, event.m_releaseWhenSpotted ? "T" : "", event.m_node);
}

CWithdrawDialog::CWithdrawDialog(QWidget* parent, const CGame* game)
    : CEventListDialog(parent, game, QStringLiteral("Withdrawal Dialog"))
{
}

void CWithdrawDialog::FillList()
{
    m_list->clear();
    // Withdrawals pass an empty suffix, so a chance of 40 reads "40%".
    for (const CWithdrawalEvent& event : m_game->m_withdrawalEvents)
        AddEvent(event.m_date, event.m_chance, "", event.m_node);
}
