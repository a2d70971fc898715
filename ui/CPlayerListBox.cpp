/*
 * Paints a side's players as rows of a picture and a name. The constructor loads the image strip
 * once, the flags live in the list items under UserRole, and DrawItem combines both with the row
 * number, so setting new flags is enough to change a name's colour.
 */
#include "CPlayerListBox.h"

#include "ArtLayout.h"
#include "CBrushObject.h"
#include "CDibFile.h"
#include "CDrawContext.h"
#include "CMaskedBitmap.h"
#include "CSurface.h"
#include "DrawTypes.h"

namespace {
constexpr ColourRef kBlack = MakeColour(0, 0, 0);
constexpr ColourRef kRed = MakeColour(255, 0, 0);
}

CPlayerListBox::CPlayerListBox(QWidget* parent)
    : COwnerDrawListBox(ROW_HEIGHT, parent),
      m_font("MS Sans Serif", 14, kWeightNormal),
      m_boldFont("MS Sans Serif", 14, kWeightBold)
{
    const CDibFile strip("Resources/Players.bmp");
    // With no strip m_images stays null and DrawItem paints the name alone.
    if (!strip.IsEmpty())
        m_images = std::make_unique<CMaskedBitmap>(strip, nullptr);
}

CPlayerListBox::~CPlayerListBox() = default;

void CPlayerListBox::AddPlayer(const QString& name, unsigned flags)
{
    // Giving the list as parent appends the item and makes the list its owner.
    auto* line = new QListWidgetItem(name, this);
    line->setData(Qt::UserRole, flags);
}

unsigned CPlayerListBox::GetItemFlags(int row) const
{
    const QListWidgetItem* line = item(row);
    // A row outside the list gives 0, the same as a player with no flags.
    return line ? line->data(Qt::UserRole).toUInt() : 0;
}

void CPlayerListBox::SetItemFlags(int row, unsigned flags)
{
    if (QListWidgetItem* line = item(row))
        line->setData(Qt::UserRole, flags);
}

void CPlayerListBox::DrawItem(CSurface& target, int row, const CPixelRect& rect, unsigned state) const
{
    const QListWidgetItem* line = row >= 0 ? item(row) : nullptr;
    if (!line)
        return;
    CDrawContext* context = target.GetDC();
    if (!context)
        return;
    const ColourRef background = FromQColor(palette().color(QPalette::Base));
    // The mask is transparent on black text over a white background.
    context->SetBackColour(MakeColour(255, 255, 255));
    context->SetTextColour(kBlack);
    const int image = row + 1;
    if (m_images && image < art::PLAYER_IMAGES) {
        // In a row 14 high the image of 12 starts 1 pixel down. Row 2 takes image 3, which begins
        // at 3 * 18 = 54 in the strip.
        const int top = rect.top + (rect.bottom - rect.top - IMAGE_HEIGHT) / 2;
        m_images->Draw(*context, CPixelRect::FromSize(rect.left, top, IMAGE_WIDTH, IMAGE_HEIGHT),
                       {IMAGE_WIDTH * image, 0});
    }
    CPixelRect text = rect;
    text.left += TEXT_LEFT;
    context->SetBackColour(background);
    context->FillRect(text, CBrushObject(background));
    context->SetBackMode(BACK_TRANSPARENT);
    context->SetTextColour(line->data(Qt::UserRole).toUInt() & FLAG_TURN_COMPLETED ? kRed : kBlack);
    context->SelectFont(row == 0 ? &m_boldFont : &m_font);
    const QByteArray name = line->text().toLatin1();
    context->DrawText(name.constData(), text, FORMAT_LEFT | FORMAT_VCENTRE | FORMAT_SINGLE_LINE);
    target.ReleaseDC(context);
    // The frame writes pixels on the surface directly, so the context is released first. One test
    // covers both states: drawing the frame twice would invert it away again.
    if (state & (ITEM_SELECTED | ITEM_FOCUS))
        DrawFocusFrame(target, text);
}
