/*
 * Keeps a list of map hexes whose rows come from the derived class's FillRows. Each row carries
 * its hex as item data, so a selection is turned back into coordinates without parsing the row's
 * text.
 */
#include "CHexRowsDialog.h"

#include "DialogButtons.h"
#include "DialogPlacement.h"
#include "ListRows.h"

#include <QLabel>
#include <QListWidget>
#include <QPoint>
#include <QShowEvent>
#include <QVBoxLayout>

CHexRowsDialog::CHexRowsDialog(QWidget* parent, const CGame* game, const char* caption, const char* label)
    : QDialog(parent), m_game(game), m_list(new QListWidget(this))
{
    setWindowTitle(QString::fromLatin1(caption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromLatin1(label), this));
    SetListTabStops(*m_list, 8);
    layout->addWidget(m_list);
    auto* buttons = MakeDialogButtons(*this, QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CHexRowsDialog::OnSelChange);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    resize(420, 320);
}

void CHexRowsDialog::AddRow(int x, int y, const QString& text)
{
    AppendRow(*m_list, text)->setData(Qt::UserRole + 1, QPoint(x, y));
}

QString CHexRowsDialog::FormatHex(int x, int y)
{
    // 5 and 12 give "(   5,   12)".
    return QStringLiteral("(%1, %2)").arg(x, 4).arg(y, 4);
}

void CHexRowsDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        // Clearing and refilling could emit selection changes; with the list's signals blocked,
        // neither m_selected nor the callback is touched. The blocker lasts to the end of this
        // block.
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        FillRows();
        CenterAtParentThreeQuarters(*this);
    }
    QDialog::showEvent(event);
}

void CHexRowsDialog::OnSelChange()
{
    // An emptied selection keeps the last hex. The new one is stored before the callback runs,
    // because the callback reads it through GetSelectedX and GetSelectedY.
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    const QPoint hex = selected.first()->data(Qt::UserRole + 1).toPoint();
    m_selected = CHexPair(hex.x(), hex.y());
    if (m_selectCallback)
        m_selectCallback->Invoke();
}
