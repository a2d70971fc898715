/*
 * Lists the game's scheduled reinforcements and attaches to each row the address of its entry in
 * the game. The hex getters and the double click go back from the selected row to that entry, so
 * the game's list must not be rebuilt while rows point into it.
 */
#include "CScheduleDialog.h"

#include "CCounterListBox.h"
#include "CCounterListDialog.h"
#include "CGame.h"
#include "ListRows.h"
#include "ReinforcementRows.h"

#include <QListWidget>

CScheduleDialog::CScheduleDialog(QWidget* parent, const CGame* game)
    : CUnitsMenuDialog(parent, game, QStringLiteral("Scheduled Dialog"),
                       QStringLiteral("Scheduled Reinforcements (Select to scroll, double-click to view):"),
                       QDialogButtonBox::Ok)
{
    resize(780, 260);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CScheduleDialog::InvokeCallback);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CScheduleDialog::OnDblClk);
}

int CScheduleDialog::GetSelectedX() const
{
    const auto* scheduled = GetSelectedRowData<const CScheduledReinforcement>(*m_list);
    return scheduled ? scheduled->m_group.m_x : -1;
}

int CScheduleDialog::GetSelectedY() const
{
    const auto* scheduled = GetSelectedRowData<const CScheduledReinforcement>(*m_list);
    return scheduled ? scheduled->m_group.m_y : -1;
}

QString CScheduleDialog::FormatRow(const CGame& game, const CScheduledReinforcement& scheduled)
{
    const int side = scheduled.m_group.GetSide();
    // The test is on the opponent of the group's side, not on the side itself, whose hidden groups
    // FillList leaves out. A chance of 40 shows as "40%".
    const QString chance = game.IsSideHiddenAi(OtherSide(side)) ? QStringLiteral("??") : QStringLiteral("%1%").arg(scheduled.m_chance);
    const QString passed = scheduled.m_date.IsBefore(game.m_turnRecord.m_date) ? QStringLiteral("* ") : QString();
    return passed + FormatScheduledGroup(scheduled, chance);
}

void CScheduleDialog::FillList()
{
    // Clearing first lets the list be filled again without doubling its rows.
    m_list->clear();
    for (const CScheduledReinforcement& scheduled : m_game->m_scheduledReinforcements)
        if (!m_game->IsSideHiddenAi(scheduled.m_group.GetSide()))
            AppendRow(*m_list, FormatRow(*m_game, scheduled), &scheduled);
}

void CScheduleDialog::OnDblClk()
{
    const auto* scheduled = GetSelectedRowData<const CScheduledReinforcement>(*m_list);
    if (!scheduled)
        return;
    // The unit list lives only for this call, so its icon mode has to be set before exec, which
    // returns when it is closed.
    CCounterListDialog units(this, scheduled->m_group.m_units, m_symbols);
    units.GetList().SetIconMode(m_iconMode);
    units.exec();
}
