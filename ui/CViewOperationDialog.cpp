/*
 * Lists the reinforcement groups of one strategy option and reports the selected group's position.
 * Each row carries the address of its CScheduledReinforcement, which both handlers read back, so
 * the option and its groups must outlive the dialog. Selecting stores the hex and then invokes the
 * callback; double-clicking opens a nested modal unit list.
 */
#include "CViewOperationDialog.h"

#include "CCounterListDialog.h"
#include "CMemberCallback.h"
#include "CStrategyOption.h"
#include "DialogButtons.h"
#include "ListRows.h"
#include "ReinforcementRows.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CViewOperationDialog* g_openOperationDialog = nullptr;

CViewOperationDialog::CViewOperationDialog(QWidget* parent, const CStrategyOption* option)
    : QDialog(parent), m_option(option), m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("View Operation Dialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Reinforcements (Select to scroll, double-click to view):"), this));
    layout->addWidget(m_list);
    auto* buttons = MakeDialogButtons(*this, QDialogButtonBox::Ok, false);
    layout->addWidget(buttons);
    for (const CScheduledReinforcement& scheduled : option->m_groups)
        AppendRow(*m_list, FormatRow(scheduled), &scheduled);
    // Connected after the rows are in, so filling the list cannot run OnSelChange.
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CViewOperationDialog::OnSelChange);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CViewOperationDialog::OnDblClk);
    resize(560, 240);
}

CViewOperationDialog::~CViewOperationDialog()
{
    // Another dialog may hold the global by now, so only its own address is cleared.
    if (g_openOperationDialog == this)
        g_openOperationDialog = nullptr;
}

QString CViewOperationDialog::FormatRow(const CScheduledReinforcement& scheduled)
{
    // Only %1 is a placeholder and the last percent sign stays: a chance of 75 gives "75%".
    return FormatScheduledGroup(scheduled, QStringLiteral("%1%").arg(scheduled.m_chance));
}

void CViewOperationDialog::OnSelChange()
{
    const CScheduledReinforcement* scheduled = GetSelectedRowData<const CScheduledReinforcement>(*m_list);
    if (!scheduled)
        return;
    // Stored before the callback runs, since the callback reads the hex from this dialog.
    m_selectedX = scheduled->m_group.m_x;
    m_selectedY = scheduled->m_group.m_y;
    if (m_callback)
        m_callback->Invoke();
}

void CViewOperationDialog::OnDblClk()
{
    const CScheduledReinforcement* scheduled = GetSelectedRowData<const CScheduledReinforcement>(*m_list);
    if (!scheduled)
        return;
    CCounterListDialog units(this, scheduled->m_group.m_units, m_symbols);
    units.exec();
}
