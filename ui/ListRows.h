#pragma once

#include <QListWidget>
#include <QVariant>

// Rows of the game's list dialogs. A row keeps what it shows in its own item
// (never found again by its index), so a sorted list cannot mix them up.

// The pointer a row keeps; null for a row without one.
template <typename T>
T* GetRowData(const QListWidgetItem* item)
{
    return item ? static_cast<T*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

// The selected row's pointer; null without a selection.
template <typename T>
T* GetSelectedRowData(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? nullptr : GetRowData<T>(selected.first());
}

// Appends a row that keeps the pointer.
QListWidgetItem* AppendRow(QListWidget& list, const QString& text, const void* data = nullptr);
// Inserts the row in alphabetical order, case ignored, after the rows of
// equal text.
QListWidgetItem* InsertSortedRow(QListWidget& list, const QString& text, const void* data = nullptr);

// Draws the rows' tabs as stops every so many average character widths.
void SetListTabStops(QListWidget& list, int averageCharacters);
