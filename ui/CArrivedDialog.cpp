/*
 * Shows the arrived reinforcement groups and keeps track of which one is chosen, so that the
 * callback run by a double click can ask for its number. Rows and group numbers are filled in
 * step, and a refill forgets the selection.
 */
#include "CArrivedDialog.h"

#include "CGame.h"
#include "CHexMap.h"
#include "ReinforcementRows.h"

#include <QListWidget>

CArrivedDialog::CArrivedDialog(QWidget* parent, CGame* game)
    : CUnitsMenuDialog(parent, game, QStringLiteral("Arrived Dialog"), QStringLiteral("Arrived Units (Double-click to place)"),
                       QDialogButtonBox::Ok | QDialogButtonBox::Cancel),
      m_arrivals(game)
{
    resize(640, 260);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CArrivedDialog::OnSelChange);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CArrivedDialog::OnDblClk);
}

int CArrivedDialog::GetSelectedGroupNumber() const
{
    if (m_selectedRow < 0 || m_selectedRow >= static_cast<int>(m_groupNumbers.size()))
        return 0;
    return m_groupNumbers[m_selectedRow];
}

void CArrivedDialog::done(int result)
{
    // Reads the selection a last time, so the answer after closing matches what was marked then.
    OnSelChange();
    CUnitsMenuDialog::done(result);
}

void CArrivedDialog::FillList()
{
    m_list->clear();
    m_groupNumbers.clear();
    int number = 0;
    for (const CReinforcementGroup& group : m_arrivals->GetAvailableReinforcements(-1)) {
        m_list->addItem(FormatGroupUnits(group) + QString::fromLatin1(CHexMap::FormatHexLocation(group.m_x, group.m_y).GetText()));
        // Row 0 gets number 1, row 1 number 2, and so on.
        m_groupNumbers.push_back(++number);
    }
    m_selectedRow = -1;
}

void CArrivedDialog::OnSelChange()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    m_selectedRow = selected.isEmpty() ? -1 : m_list->row(selected.first());
}

void CArrivedDialog::OnDblClk()
{
    // The callback comes first, while the clicked row still answers for its group; the refill
    // afterwards renumbers the rows and resets the selection.
    InvokeCallback();
    FillList();
}
