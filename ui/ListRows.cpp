/*
 * Builds list rows that carry a caller's pointer and, on request, paints their text with evenly
 * spaced tab stops. Both ways of adding a row share one helper, which puts the pointer in the
 * item's user data, where the header's templates read it back. Only the pointer is stored, so its
 * object must outlive any use through the row.
 */
#include "ListRows.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextOption>

namespace {

// Paints the row as the style does, then its text with the tab stops.
class CTabStopDelegate : public QStyledItemDelegate {
public:
    CTabStopDelegate(QObject* parent, int averageCharacters)
        : QStyledItemDelegate(parent), m_averageCharacters(averageCharacters)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        const QString text = plain.text;
        // With the text removed from the copied option, the style draws just the rest of the row;
        // otherwise the text would appear twice.
        plain.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);
        QTextOption textOption(Qt::AlignLeft | Qt::AlignVCenter);
        textOption.setWrapMode(QTextOption::NoWrap);
        textOption.setTabStopDistance(m_averageCharacters * option.fontMetrics.averageCharWidth());
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        painter->save();
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect.adjusted(3, 0, -3, 0), text, textOption);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QString text = index.data(Qt::DisplayRole).toString();
        // An estimate, not a measurement: a tab counts as one character plus a full stop. With
        // stops of 10 characters and an average width of 6 pixels, "ab\tcd" gives 5 * 6 + 1 * 10 *
        // 6 = 90.
        size.setWidth(text.size() * option.fontMetrics.averageCharWidth() +
                      text.count(QLatin1Char('\t')) * m_averageCharacters * option.fontMetrics.averageCharWidth());
        return size;
    }

private:
    int m_averageCharacters;
};

QListWidgetItem* MakeRow(const QString& text, const void* data)
{
    auto* item = new QListWidgetItem(text);
    // The variant must hold a plain void*, the type GetRowData asks for, so const is cast away.
    item->setData(Qt::UserRole, QVariant::fromValue(const_cast<void*>(data)));
    return item;
}

} // namespace

QListWidgetItem* AppendRow(QListWidget& list, const QString& text, const void* data)
{
    QListWidgetItem* item = MakeRow(text, data);
    list.addItem(item);
    return item;
}

QListWidgetItem* InsertSortedRow(QListWidget& list, const QString& text, const void* data)
{
    int row = list.count();
    // The search runs from the end and needs rows already in this order. Inserting "bravo" into
    // Alpha, Bravo, Delta passes only Delta and lands at row 2.
    while (row > 0 && QString::compare(list.item(row - 1)->text(), text, Qt::CaseInsensitive) > 0)
        --row;
    QListWidgetItem* item = MakeRow(text, data);
    list.insertItem(row, item);
    return item;
}

void SetListTabStops(QListWidget& list, int averageCharacters)
{
    // The view does not take ownership of a delegate, so the list is made its parent and deletes
    // it.
    list.setItemDelegate(new CTabStopDelegate(&list, averageCharacters));
}
