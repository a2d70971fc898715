// Compass letters and place-name labels, drawn over the composition buffer.
#include "CTerrainView.h"

#include "ArtLayout.h"
#include "CDrawContext.h"
#include "CMapLabel.h"
#include "CMaskedBitmap.h"

#include <string>

namespace {
constexpr int kCompassOrientations = 8;
// The row is the map's compass orientation and the column a direction index from 0 to 5, so
// orientation 2 with direction 3 gives "W". Rows 2 and 6 are the ones with E and W, and they have
// no N or S.
constexpr const char* kCompass[kCompassOrientations][6] = {
    {"N", "NE", "SE", "S", "SW", "NW"},  {"NE", "SE", "S", "SW", "NW", "N"},  {"E", "SE", "SW", "W", "NW", "NE"},
    {"SE", "S", "SW", "NW", "N", "NE"},  {"S", "SW", "NW", "N", "NE", "SE"},  {"SW", "NW", "N", "NE", "SE", "S"},
    {"W", "NW", "NE", "E", "SE", "SW"},  {"NW", "N", "NE", "SE", "S", "SW"},
};
constexpr int kCompassFont = 1;
constexpr ColourRef kBlack = MakeColour(0, 0, 0);
constexpr ColourRef kWhite = MakeColour(255, 255, 255);
// DrawMapLabel indexes this with a label's colour number and falls back to black for a number
// outside it.
constexpr ColourRef kLabelColours[] = {kBlack, MakeColour(0, 0, 255), MakeColour(0, 102, 0)};
const CPenObject kBoxPen(PEN_SOLID, 1, kBlack);
const CBrushObject kBoxBrush(kWhite);

// Selects the label drawing state and puts the previous state back.
class CLabelState {
public:
    // Storing the old state and setting the new one happen in one step, as each select or set call
    // hands back what it replaces. The two colours are only read here, so the body may change them
    // once both are stored.
    explicit CLabelState(CDrawContext& dc)
        : m_dc(dc), m_pen(dc.SelectPen(&kBoxPen)), m_brush(dc.SelectBrush(&kBoxBrush)),
          m_font(dc.SelectFont(nullptr)), m_textColour(dc.GetTextColour()), m_backColour(dc.GetBackColour()),
          m_backMode(dc.SetBackMode(BACK_TRANSPARENT)), m_align(dc.SetTextAlign(TEXT_ALIGN_LEFT))
    {
        m_dc.SetTextColour(kBlack);
        m_dc.SetBackColour(kWhite);
    }
    // Runs when DrawLabels returns, so the drawing methods it calls can leave their own font,
    // alignment and text colour selected.
    ~CLabelState()
    {
        m_dc.SelectPen(m_pen);
        m_dc.SelectBrush(m_brush);
        if (m_font)
            m_dc.SelectFont(m_font);
        m_dc.SetTextColour(m_textColour);
        m_dc.SetBackColour(m_backColour);
        m_dc.SetBackMode(m_backMode);
        m_dc.SetTextAlign(m_align);
    }

private:
    CDrawContext& m_dc;
    const CPenObject* m_pen;
    const CBrushObject* m_brush;
    const CFontObject* m_font;
    ColourRef m_textColour;
    ColourRef m_backColour;
    EBackMode m_backMode;
    unsigned m_align;
};
}

const char* CTerrainView::GetCompassText(int orientation, int directionIndex)
{
    // An index out of range gives an empty string, never null, so callers can test the first
    // character.
    if (orientation < 0 || orientation >= kCompassOrientations || directionIndex < 0 || directionIndex >= 6)
        return "";
    return kCompass[orientation][directionIndex];
}

void CTerrainView::DrawLabels(CDrawContext& dc)
{
    // Must be a named local: its lifetime spans all the drawing below. The compass comes first, so
    // a place name that overlaps it ends up on top.
    CLabelState state(dc);
    DrawCompass(dc);
    for (const CMapLabel& label : GetMap().GetLabels())
        DrawMapLabel(dc, label);
}

void CTerrainView::DrawCompass(CDrawContext& dc)
{
    const CHexMap& map = GetMap();
    const int ax = m_labelAnchorX;
    const int ay = m_labelAnchorY;
    // The compass belongs to one view mode and needs an anchor hex on the map, since the letters
    // go onto that hex's neighbours.
    if (GetViewMode() != VIEW_2D_NORMAL || !map.IsOnMap(ax, ay))
        return;
    const int cx = GetHexCentreX(ax, ay);
    const int cy = GetHexCentreY(ax, ay);
    if (m_maskedSymbols) {
        const art::SheetGrid& grid = art::SYMBOLS_2D_LARGE;
        const int cell = art::MARK2D_COMPASS;
        // The cell number counts along the rows of the sheet: with 10 columns, cell 23 would be
        // column 3 of row 2.
        const CPixelPoint source{art::CellX(grid, cell % grid.columns), art::CellY(grid, cell / grid.columns)};
        m_maskedSymbols->Draw(
            dc, CPixelRect::FromSize(cx - grid.cellWidth / 2, cy - grid.cellHeight / 2, grid.cellWidth, grid.cellHeight),
            source);
    }
    dc.SelectFont(m_fonts[kCompassFont].get());
    dc.SetTextAlign(TEXT_ALIGN_CENTRE | TEXT_ALIGN_BASELINE);
    for (int d = 0; d < 6; ++d) {
        int nx = 0;
        int ny = 0;
        // At the map's edge a neighbour can be missing, and its letter is left out.
        if (!map.GetNeighbour(DirectionFromIndex(d), ax, ay, nx, ny))
            continue;
        const char* text = GetCompassText(map.GetCompassOrientation(), d);
        if (*text == '\0')
            continue;
        const int tx = GetHexCentreX(nx, ny);
        const int ty = GetHexCentreY(nx, ny);
        const CPixelSize extent = dc.GetTextExtent(text);
        const int top = ty - extent.height / 2;
        // Subtracting the half width from the full width keeps the odd pixel. A text 15 by 12 at
        // (100, 50) has its top at 44 and its box from 91 to 110 across and from 44 to 59 down;
        // the baseline below falls at 44 + 48 / 5 = 53.
        dc.Rectangle({tx - extent.width / 2 - 2, top, tx + (extent.width - extent.width / 2) + 2,
                      top + extent.height + extent.height / 4});
        // The text's cell starts at the box's top.
        dc.TextOut(tx, top + extent.height * 4 / 5, text);
    }
}

void CTerrainView::DrawMapLabel(CDrawContext& dc, const CMapLabel& label)
{
    if (!label.HasValidStyle())
        return;
    const bool zoomedOut = IsHalfSizeView();
    // Half size uses the next lower font, and font 0 has none below it, so those labels are
    // dropped. This also keeps the font index further down from becoming -1.
    if (zoomedOut && label.font == 0)
        return;
    // Positions come from the map file unchecked: only a label on the map
    // is drawn, as the map keeps only those when it cuts a window.
    const CHexMap& map = GetMap();
    if (!(label.x >= 0 && label.x < map.GetWidth() && label.y >= 0 && label.y < map.GetHeight()))
        return;
    const int px = GetPointX(label.x);
    const int py = GetPointY(label.x, label.y);
    // Labels up to one window beyond each edge may reach into the window.
    const CPixelRect client = ClientMapRect();
    // Three windows wide and high: a client area from 0 to 800 reaches from -800 to 1600. Only the
    // label's point is tested, as its text has not been measured yet.
    const CPixelRect reach{client.left - client.Width(), client.top - client.Height(), client.right + client.Width(),
                           client.bottom + client.Height()};
    if (!reach.Contains(px, py))
        return;

    std::string text = label.text.GetText();
    unsigned align = TEXT_ALIGN_BASELINE;
    // The plus sign marks the label's point, so it stands at the end of the text that touches it.
    // Centred text has none, and any other alignment value is treated as right-aligned.
    switch (label.alignment) {
    case CMapLabel::ALIGN_LEFT:
        text = "+ " + text;
        align |= TEXT_ALIGN_LEFT;
        break;
    case CMapLabel::ALIGN_CENTRE: align |= TEXT_ALIGN_CENTRE; break;
    default:
        text += " +";
        align |= TEXT_ALIGN_RIGHT;
        break;
    }
    dc.SelectFont(m_fonts[zoomedOut ? label.font - 1 : label.font].get());
    dc.SetTextAlign(align);
    // Measured only after the plus sign is added and the font selected, since both change the
    // width.
    const CPixelSize extent = dc.GetTextExtent(text.c_str());
    // The left edge of the text, worked out to match the alignment: with the point at 200 and a
    // width of 60 it is 200 for left, 170 for centre and 140 for right.
    const int start = label.alignment == CMapLabel::ALIGN_LEFT     ? px
                      : label.alignment == CMapLabel::ALIGN_CENTRE ? px - extent.width / 2
                                                                   : px - extent.width;
    const bool knownColour = label.colour >= 0 && label.colour < static_cast<int>(std::size(kLabelColours));
    const ColourRef colour = knownColour ? kLabelColours[label.colour] : kBlack;
    // Two ways to lift the text off the terrain: white copies one pixel off on each diagonal, or a
    // box. With a start of 170, a width of 60, a height of 12 and a baseline at 100, the box runs
    // from 165 to 235 and from 88 to 106.
    if (m_altLabelStyle) {
        dc.SetTextColour(kWhite);
        for (const CPixelPoint halo : {CPixelPoint{-1, -1}, CPixelPoint{1, -1}, CPixelPoint{1, 1}, CPixelPoint{-1, 1}})
            dc.TextOut(px + halo.x, py + halo.y, text.c_str());
    } else {
        dc.Rectangle({start - 5, py - extent.height, start - 5 + extent.width + 10, py + extent.height / 2});
    }
    // Set after the halo, which leaves white selected, and for every label, as the previous one
    // leaves its own colour behind.
    dc.SetTextColour(colour);
    dc.TextOut(px, py, text.c_str());
}
