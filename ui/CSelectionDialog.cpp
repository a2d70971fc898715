/*
 * Fills a list with the units of one hex, marks the lines passed in and reads the marked lines
 * back when the dialog ends. The selection is held as list indexes in both directions, so it has
 * meaning only for the same stack in the same order.
 */
#include "CSelectionDialog.h"

#include "CGame.h"
#include "CStackListBox.h"
#include "DialogButtons.h"
#include "DialogControls.h"
#include "DialogPlacement.h"
#include "StackLines.h"

#include <QVBoxLayout>

CSelectionDialog::CSelectionDialog(QWidget* parent, const CGame& game, int x, int y, const int* indexes, int count,
                                   CMaskedBitmap* symbols)
    : QDialog(parent), m_list(new CStackListBox(game, symbols, this))
{
    setWindowTitle(QStringLiteral("Selection Dialog"));
    SetControlId(m_list, IDC_STACK_LIST);
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    m_list->setMinimumSize(380, 6 * CUnitListBox::ROW_HEIGHT + 4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(MakeDialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel));

    // The hex comes before the lines that are built from it, and the lines before the count that
    // sets the capacity. With three units, the indexes 0, 5, 2 leave 0 and 2.
    m_list->SetHex(x, y);
    FillStackLines(*m_list, game, false);
    m_capacity = static_cast<std::size_t>(m_list->count());
    for (int i = 0; i < count && m_selection.size() < m_capacity; ++i)
        if (indexes[i] >= 0 && indexes[i] < m_list->count())
            m_selection.push_back(indexes[i]);
    for (const int index : m_selection)
        m_list->item(index)->setSelected(true);
}

void CSelectionDialog::done(int result)
{
    // This runs for Cancel as well, so the caller needs the dialog's result to know whether to use
    // the selection. Indexes come out in ascending order, whatever order they were clicked in.
    m_selection.clear();
    for (int i = 0; i < m_list->count() && m_selection.size() < m_capacity; ++i)
        if (m_list->item(i)->isSelected())
            m_selection.push_back(i);
    QDialog::done(result);
}

void CSelectionDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_placed)
        PlaceDialogNearCursor(*this);
    m_placed = true;
}
