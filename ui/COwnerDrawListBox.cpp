/*
 * Draws each row of a list through the program's own surface code. For every row the delegate
 * makes a surface of the row's size, fills it with the palette's base colour, has the box's
 * DrawItem paint on it and copies the image to the view. The static helpers mark rows by inverting
 * pixels.
 */
#include "COwnerDrawListBox.h"

#include "CSurface.h"
#include "DrawTypes.h"

#include <QAbstractItemDelegate>
#include <QPainter>

#include <memory>

namespace {

// Flips the colour bits with XOR, so a second pass with the same test restores the old pixels.
template <typename Test>
void InvertPixels(CSurface& target, const CPixelRect& rect, Test test)
{
    // Right and bottom are exclusive; an empty rectangle changes nothing.
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (test(x, y))
                target.SetPixel(x, y, target.GetPixel(x, y) ^ kPixelColourBits);
}

class COwnerDrawDelegate : public QAbstractItemDelegate {
public:
    explicit COwnerDrawDelegate(COwnerDrawListBox& box) : QAbstractItemDelegate(&box), m_box(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const std::unique_ptr<CSurface> row = CSurface::Create(option.rect.width(), option.rect.height());
        if (!row)
            return;
        const QColor base = m_box.palette().color(QPalette::Base);
        row->Fill(PixelOf(MakeColour(base.red(), base.green(), base.blue())));
        unsigned state = 0;
        if (option.state & QStyle::State_Selected)
            state |= COwnerDrawListBox::ITEM_SELECTED;
        if (option.state & QStyle::State_HasFocus)
            state |= COwnerDrawListBox::ITEM_FOCUS;
        m_box.DrawItem(*row, index.row(), row->GetBounds(), state);
        painter->drawImage(option.rect.topLeft(), row->GetImage());
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {0, m_box.GetRowHeight()};
    }

private:
    COwnerDrawListBox& m_box;
};

} // namespace

COwnerDrawListBox::COwnerDrawListBox(int rowHeight, QWidget* parent) : QListWidget(parent), m_rowHeight(rowHeight)
{
    // The delegate is a child of the box, which therefore deletes it; setItemDelegate takes no
    // ownership.
    setItemDelegate(new COwnerDrawDelegate(*this));
    setUniformItemSizes(true);
    setSortingEnabled(false);
}

ColourRef COwnerDrawListBox::FromQColor(const QColor& colour)
{
    return MakeColour(colour.red(), colour.green(), colour.blue());
}

void COwnerDrawListBox::DrawFocusFrame(CSurface& target, const CPixelRect& rect)
{
    InvertPixels(target, rect, [&rect](int x, int y) {
        const bool border = x == rect.left || x == rect.right - 1 || y == rect.top || y == rect.bottom - 1;
        // In a 3 by 3 rectangle at (0, 0) this picks the four corners: (1, 0) has an odd sum and
        // (1, 1) is not on the border.
        return border && (x + y) % 2 == 0;
    });
}

void COwnerDrawListBox::InvertRect(CSurface& target, const CPixelRect& rect)
{
    InvertPixels(target, rect, [](int, int) { return true; });
}
