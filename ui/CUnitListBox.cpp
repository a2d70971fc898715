/*
 * Paints rows of units from left to right: picture, mark, text. DrawItem asks GetItemUnit and
 * IsItemGreyed, which derived lists override, and passes one rectangle through DrawPicture and
 * DrawMark; each moves its left edge on, and what remains is the text's place. The symbol sheet is
 * only read here and may be null, which changes no position.
 */
#include "CUnitListBox.h"

#include "CBrushObject.h"
#include "CDrawContext.h"
#include "CMaskedBitmap.h"
#include "CPlacedUnit.h"
#include "CSurface.h"
#include "GameFlags.h"
#include "UnitSymbols.h"

#include <QFontMetrics>

#include <algorithm>

namespace {
constexpr int kCell = 32;
constexpr int kSheetColumns = 12;
// Pixel corners on the sheet: column 10 and column 9 of row 1, which are cells 22 and 21.
constexpr CPixelPoint kBrokenCell{320, 32};
constexpr CPixelPoint kDisruptedCell{288, 32};
}

CUnitListBox::CUnitListBox(CMaskedBitmap* symbols, QWidget* parent)
    : COwnerDrawListBox(ROW_HEIGHT, parent),
      m_font("MS Sans Serif", 14, kWeightBold),
      m_symbols(symbols),
      m_greyColour(FromQColor(palette().color(QPalette::Disabled, QPalette::Text)))
{
}

CUnitListBox::~CUnitListBox() = default;

void CUnitListBox::SetIconMode(bool on)
{
    m_iconMode = on;
    viewport()->update();
}

// The base list knows no units, so DrawItem paints nothing until a derived list overrides this.
const CPlacedUnit* CUnitListBox::GetItemUnit(int) const
{
    return nullptr;
}

bool CUnitListBox::IsItemGreyed(int) const
{
    return false;
}

const CPlacedUnit* CUnitListBox::GetListRowUnit(const CStackList& units, int row)
{
    if (row == -1)
        return units.IsEmpty() ? nullptr : &units.GetTail()->value;
    CStackNode* node = units.GetHead();
    for (int i = 0; node && i < row; ++i)
        node = node->next;
    // A row below -1 never enters the loop and is caught here; a row past the end has run node
    // down to null.
    return row >= 0 && node ? &node->value : nullptr;
}

void CUnitListBox::DrawItem(CSurface& target, int row, const CPixelRect& rect, unsigned state) const
{
    const CPlacedUnit* unit = GetItemUnit(row);
    if (!unit)
        return;
    CDrawContext* context = target.GetDC();
    if (!context)
        return;
    context->SetBackColour(FromQColor(palette().color(QPalette::Base)));
    context->SetTextColour(FromQColor(palette().color(QPalette::Text)));
    context->SelectFont(&m_font);
    // A working copy. From left 0 the picture moves it to -5 + 32 = 27 (TEXT_LEFT), and a mark on
    // to 27 - 7 + 25 = 45 (MARKED_TEXT_LEFT). Background, focus frame and inversion thus cover the
    // text part only.
    CPixelRect r = rect;
    DrawPicture(*context, r, *unit);
    DrawMark(*context, r, *unit);

    const QListWidgetItem* entry = item(row);
    const QByteArray text = entry ? entry->text().toLatin1() : QByteArray();
    const CBrushObject background(context->GetBackColour());
    context->FillRect(r, background);
    context->SetBackMode(BACK_TRANSPARENT);
    const unsigned format = FORMAT_LEFT | FORMAT_VCENTRE | FORMAT_SINGLE_LINE;
    if (IsItemGreyed(row)) {
        const ColourRef previous = context->SetTextColour(m_greyColour);
        context->DrawText(text.constData(), r, format);
        context->SetTextColour(previous);
    } else {
        context->DrawText(text.constData(), r, format);
    }
    // The frame and the inversion below work on the surface itself, so the context is given back
    // first.
    target.ReleaseDC(context);

    if (state & ITEM_FOCUS)
        DrawFocusFrame(target, r);
    if (state & ITEM_SELECTED)
        InvertRect(target, r);
}

int CUnitListBox::GetWidestRowWidth() const
{
    const QFontMetrics metrics(m_font.GetFont());
    int widest = 0;
    for (int row = 0; row < count(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(item(row)->text()));
    // Allows for a mark in every row, so an unmarked one has 18 pixels to spare; an empty list
    // gives 45.
    return MARKED_TEXT_LEFT + widest;
}

void CUnitListBox::DrawPicture(CDrawContext& context, CPixelRect& r, const CPlacedUnit& unit) const
{
    const int index = m_iconMode ? GetUnitIconIndex(unit) : GetUnitSymbolIndex(unit, false);
    r.left -= 5;
    if (m_symbols) {
        const CPixelRect square = CPixelRect::FromSize(r.left, r.top + (r.bottom - r.top - kCell) / 2, kCell, kCell);
        // Cells count along the rows of 12: index 26 is column 2, row 2, at pixel 64, 64.
        m_symbols->Draw(context, square, {index % kSheetColumns * kCell, index / kSheetColumns * kCell});
    }
    // Moves on even without a sheet, which keeps the texts aligned.
    r.left += kCell;
}

void CUnitListBox::DrawMark(CDrawContext& context, CPixelRect& r, const CPlacedUnit& unit) const
{
    CPixelPoint cell;
    // A unit both broken and disrupted shows the broken mark only.
    if (unit.HasStatus(BROKEN))
        cell = kBrokenCell;
    else if (unit.HasStatus(DISRUPTED))
        cell = kDisruptedCell;
    else
        return;
    r.left -= 7;
    if (m_symbols) {
        const CPixelRect square =
            CPixelRect::FromSize(r.left, r.top + (r.bottom - r.top - kCell) / 2 - 1, kCell, kCell);
        m_symbols->Draw(context, square, cell);
    }
    r.left += 25;
}
