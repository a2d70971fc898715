#pragma once

#include "CFontObject.h"
#include "COwnerDrawListBox.h"
#include "CPlacedUnit.h"

class CDrawContext;
class CMaskedBitmap;
class CSurface;

// A list of placed units, one row each: the unit's picture from the large
// 2D symbol sheet (its graphical icon in icon mode), a broken or disrupted
// mark, then the row's text. Derived lists say which unit stands in which
// row and which rows are greyed; a row without a unit stays blank. Rows keep
// the order they were added in.
class CUnitListBox : public COwnerDrawListBox {
public:
    // Tall enough for a picture and the mark one pixel above it.
    static constexpr int ROW_HEIGHT = 34;
    static constexpr int TEXT_LEFT = 27;        // text start without a mark
    static constexpr int MARKED_TEXT_LEFT = 45; // and with one

    // The sheet is the map view's masked one (not owned); it may be none,
    // which leaves the picture places empty.
    explicit CUnitListBox(CMaskedBitmap* symbols, QWidget* parent = nullptr);
    ~CUnitListBox() override;

    // Repaints the whole list with the other pictures.
    void SetIconMode(bool on);
    bool IsIconMode() const { return m_iconMode; }

    // The unit of a row; row -1 asks for the focus row of an empty list.
    virtual const CPlacedUnit* GetItemUnit(int row) const;
    virtual bool IsItemGreyed(int row) const;

    void DrawItem(CSurface& target, int row, const CPixelRect& rect, unsigned state) const override;
    // The width a row needs for its picture, a mark and its whole text, for
    // the widest row.
    int GetWidestRowWidth() const;

protected:
    // The unit of a row of a list, 0 the first; -1 the last; none past the
    // end.
    static const CPlacedUnit* GetListRowUnit(const CStackList& units, int row);

private:
    void DrawPicture(CDrawContext& context, CPixelRect& r, const CPlacedUnit& unit) const;
    void DrawMark(CDrawContext& context, CPixelRect& r, const CPlacedUnit& unit) const;

    CFontObject m_font;
    CMaskedBitmap* m_symbols;
    bool m_iconMode = false;
    ColourRef m_greyColour;
};
