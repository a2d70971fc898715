/*
 * Lists the game's air availability changes, one sorted row for each event, and opens the full
 * unit list of an event on a double click. Rows hold pointers into the game's own event list, so
 * that list must not change while the dialog is open.
 */
#include "CAirAvailDialog.h"

#include "CGame.h"
#include "CObOrganization.h"
#include "CUnitListDialog.h"
#include "DialogButtons.h"
#include "ListRows.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CAirAvailDialog::CAirAvailDialog(QWidget* parent, const CGame* game)
    : QDialog(parent), m_list(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Air Availability Dialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Air Availability Changes"), this));
    layout->addWidget(m_list);
    auto* buttons = MakeDialogButtons(*this, QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    resize(480, 280);
    for (const CAirAvailabilityEvent& event : game->m_airAvailabilityEvents) {
        const int side = event.GetSide();
        // Events without a side (-1) are skipped, and so are those of a hidden A/I side, whose air
        // strength is not to be revealed.
        if (side != -1 && !game->IsSideHiddenAi(side))
            InsertSortedRow(*m_list, FormatRow(event), &event);
    }
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CAirAvailDialog::OnDblClk);
}

QString CAirAvailDialog::FormatRow(const CAirAvailabilityEvent& event)
{
    // The row is named after the first unit, so an event must hold at least one.
    const CObUnit* first = event.m_units.GetHead()->value;
    QString row = QStringLiteral("%1 %2 %3 ").arg(QString::fromLatin1(GetSideName(event.GetSide())),
                                                  QString::fromLatin1(event.m_date.GetText().GetText()),
                                                  event.m_available ? QStringLiteral("AVAIL") : QStringLiteral("NOAVAIL"));
    row += QString::fromLatin1(first->GetName().GetText());
    if (first->m_parent)
        row += QStringLiteral(", ") + QString::fromLatin1(first->m_parent->GetName().GetText());
    // An event with three units shows the first one followed by dots; the rest appear in the
    // dialog opened by OnDblClk.
    if (event.m_units.GetCount() > 1)
        row += QStringLiteral(", ...");
    return row;
}

void CAirAvailDialog::OnDblClk()
{
    const CAirAvailabilityEvent* event = GetSelectedRowData<const CAirAvailabilityEvent>(*m_list);
    if (!event)
        return;
    CUnitListDialog units(this, event->m_units);
    units.exec();
}
