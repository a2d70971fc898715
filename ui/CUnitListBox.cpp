#include "CUnitListBox.h"

#include "CBrushObject.h"
#include "CDrawContext.h"
#include "CMaskedBitmap.h"
#include "CPlacedUnit.h"
#include "CSurface.h"
#include "DrawTypes.h"
#include "GameFlags.h"
#include "UnitSymbols.h"

#include <QAbstractItemDelegate>
#include <QPainter>

#include <memory>

namespace {
constexpr int kCell = 32;
constexpr int kSheetColumns = 12;
constexpr CPixelPoint kBrokenCell{320, 32};
constexpr CPixelPoint kDisruptedCell{288, 32};

ColourRef FromQColor(const QColor& colour)
{
    return MakeColour(colour.red(), colour.green(), colour.blue());
}

// Turns every pixel of the rectangle for which the test holds into its
// difference with white.
template <typename Test>
void InvertPixels(CSurface& target, const CPixelRect& rect, Test test)
{
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (test(x, y))
                target.SetPixel(x, y, target.GetPixel(x, y) ^ kPixelColourBits);
}

// A dotted frame inverted on the rectangle's border, every other pixel.
void DrawFocusFrame(CSurface& target, const CPixelRect& rect)
{
    InvertPixels(target, rect, [&rect](int x, int y) {
        const bool border = x == rect.left || x == rect.right - 1 || y == rect.top || y == rect.bottom - 1;
        return border && (x + y) % 2 == 0;
    });
}

// Draws each row into a surface of its own, erased to the list's
// background, and puts it on the view.
class CUnitListDelegate : public QAbstractItemDelegate {
public:
    explicit CUnitListDelegate(CUnitListBox& box) : QAbstractItemDelegate(&box), m_box(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const std::unique_ptr<CSurface> row = CSurface::Create(option.rect.width(), option.rect.height());
        if (!row)
            return;
        row->Fill(PixelOf(FromQColor(m_box.palette().color(QPalette::Base))));
        unsigned state = 0;
        if (option.state & QStyle::State_Selected)
            state |= CUnitListBox::ITEM_SELECTED;
        if (option.state & QStyle::State_HasFocus)
            state |= CUnitListBox::ITEM_FOCUS;
        m_box.DrawItem(*row, index.row(), row->GetBounds(), state);
        painter->drawImage(option.rect.topLeft(), row->GetImage());
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {0, CUnitListBox::ROW_HEIGHT};
    }

private:
    CUnitListBox& m_box;
};
}

CUnitListBox::CUnitListBox(CMaskedBitmap* symbols, QWidget* parent)
    : QListWidget(parent),
      m_font("MS Sans Serif", 14, kWeightBold),
      m_symbols(symbols),
      m_greyColour(FromQColor(palette().color(QPalette::Disabled, QPalette::Text)))
{
    setItemDelegate(new CUnitListDelegate(*this));
    setUniformItemSizes(true);
    setSortingEnabled(false);
}

CUnitListBox::~CUnitListBox() = default;

void CUnitListBox::SetIconMode(bool on)
{
    m_iconMode = on;
    viewport()->update();
}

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
    target.ReleaseDC(context);

    if (state & ITEM_FOCUS)
        DrawFocusFrame(target, r);
    if (state & ITEM_SELECTED)
        InvertPixels(target, r, [](int, int) { return true; });
}

void CUnitListBox::DrawPicture(CDrawContext& context, CPixelRect& r, const CPlacedUnit& unit) const
{
    const int index = m_iconMode ? GetUnitIconIndex(unit) : GetUnitSymbolIndex(unit, false);
    r.left -= 5;
    if (m_symbols) {
        const CPixelRect square = CPixelRect::FromSize(r.left, r.top + (r.bottom - r.top - kCell) / 2, kCell, kCell);
        m_symbols->Draw(context, square, {index % kSheetColumns * kCell, index / kSheetColumns * kCell});
    }
    r.left += kCell;
}

void CUnitListBox::DrawMark(CDrawContext& context, CPixelRect& r, const CPlacedUnit& unit) const
{
    CPixelPoint cell;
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
