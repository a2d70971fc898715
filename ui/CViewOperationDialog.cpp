#include "CViewOperationDialog.h"

#include "CCounterListDialog.h"
#include "CHexMap.h"
#include "CMemberCallback.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "CStrategyOption.h"
#include "DialogButtons.h"
#include "ListRows.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CViewOperationDialog* g_openOperationDialog = nullptr;

namespace {

// The first mode of the group's flags, then a blank; "" without one.
const char* GetArrivalModeText(unsigned int flags)
{
    if (flags & ARRIVAL_PARA)
        return "(Para) ";
    if (flags & ARRIVAL_GLIDER)
        return "(Glider) ";
    if (flags & ARRIVAL_AMPHIB)
        return "(Amphib) ";
    if (flags & ARRIVAL_HELI)
        return "(Heli) ";
    return "";
}

} // namespace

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
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CViewOperationDialog::OnSelChange);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CViewOperationDialog::OnDblClk);
    resize(560, 240);
}

CViewOperationDialog::~CViewOperationDialog()
{
    if (g_openOperationDialog == this)
        g_openOperationDialog = nullptr;
}

QString CViewOperationDialog::FormatRow(const CScheduledReinforcement& scheduled)
{
    const CReinforcementGroup& group = scheduled.m_group;
    QString row = QStringLiteral("%1 (%2%)").arg(QString::fromLatin1(scheduled.m_date.GetText().GetText())).arg(scheduled.m_chance);
    row += QString::fromLatin1(CHexMap::FormatHexLocation(group.m_x, group.m_y).GetText());
    row += QLatin1Char(' ') + QString::fromLatin1(GetArrivalModeText(group.m_arrivalFlags));
    const CObUnit* first = group.m_units.IsEmpty() ? nullptr : group.m_units.GetHead()->value.m_unit;
    if (!first)
        return row;
    row += QString::fromLatin1(GetSideName(GetNationalitySide(first->m_nationality))) + QLatin1Char(' ');
    row += QString::fromLatin1(first->GetName().GetText()) + QStringLiteral(", ");
    row += QString::fromLatin1(GetFormationName(first).GetText());
    if (group.m_units.GetCount() > 1)
        row += QStringLiteral(", ...");
    return row;
}

void CViewOperationDialog::OnSelChange()
{
    const CScheduledReinforcement* scheduled = GetSelectedRowData<const CScheduledReinforcement>(*m_list);
    if (!scheduled)
        return;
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
