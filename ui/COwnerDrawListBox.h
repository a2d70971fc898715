#pragma once

#include "Colour.h"
#include "PixelGeometry.h"

#include <QColor>
#include <QListWidget>

class CSurface;

// A list whose rows, all of one height, the derived class draws itself:
// each row into a surface of its own, erased to the list's background, that
// is then put on the view.
class COwnerDrawListBox : public QListWidget {
public:
    // State bits of a row being drawn.
    enum EItemState : unsigned {
        ITEM_SELECTED = 0x1,
        ITEM_FOCUS = 0x2,
    };

    COwnerDrawListBox(int rowHeight, QWidget* parent);

    int GetRowHeight() const { return m_rowHeight; }
    // Draws a row into the rectangle of a surface whose background is
    // already erased.
    virtual void DrawItem(CSurface& target, int row, const CPixelRect& rect, unsigned state) const = 0;

protected:
    static ColourRef FromQColor(const QColor& colour);
    // A dotted frame inverted on the rectangle's border, every other pixel.
    static void DrawFocusFrame(CSurface& target, const CPixelRect& rect);
    // Every pixel of the rectangle turned into its difference with white.
    static void InvertRect(CSurface& target, const CPixelRect& rect);

private:
    int m_rowHeight;
};
