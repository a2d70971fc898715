/*
 * Shows one hex in a docked strip and lets the mouse scroll its unit boxes and choose units. Draw
 * lays everything out along one axis: it tiles the background, then moves a shared origin past the
 * boxes, the arrows and the terrain panel, and records their rectangles. The mouse handlers test
 * clicks against those recorded rectangles, change the first box, the selection or a button state,
 * and draw again. Refresh also tells the frame through the callback, while RedrawWithoutCallback
 * serves purely visual changes. Selection entries are numbered by stack position, not by box on
 * screen.
 */
#include "CHexInfoWnd.h"

#include "ArtLayout.h"
#include "CBitmapSurface.h"
#include "CGame.h"
#include "CMapView.h"
#include "CSurfaceDC.h"
#include "HexInfoStyle.h"

#include <QMouseEvent>

#include <algorithm>
#include <filesystem>

using namespace hexinfo;

namespace {

// The values of both enums index m_arrows, so they must match the name and letter order in
// LoadPictures.
enum EArrowPicture { PICTURE_UP, PICTURE_DOWN, PICTURE_LEFT, PICTURE_RIGHT };
enum EArrowState { STATE_UP, STATE_PRESSED, STATE_DISABLED };

// A picture under "Info/" or a nation folder, or null when the file is
// missing (so no failure message is shown for it).
std::unique_ptr<CBitmapSurface> LoadPicture(const std::string& path, bool keyed)
{
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing, so an
    // unreadable path also counts as a missing picture.
    if (!std::filesystem::is_regular_file(path, error))
        return nullptr;
    auto picture = std::make_unique<CBitmapSurface>(path.c_str());
    if (!picture->HasSurface())
        return nullptr;
    if (keyed)
        picture->SetColourKeyFromFirstPixel();
    return picture;
}

std::string InfoFile(const char* name)
{
    return std::string(art::INFO_FOLDER) + name + ".bmp";
}

// A picture's size, or the size the art is drawn to when it is missing.
CPixelSize SizeOf(const CBitmapSurface* picture, art::PictureSize drawn)
{
    // With a size even for a missing picture, the layout and the arrow click areas stay usable
    // without the art.
    return picture ? CPixelSize{picture->GetWidth(), picture->GetHeight()} : CPixelSize{drawn.width, drawn.height};
}

} // namespace

CHexInfoWnd::CHexInfoWnd(const CGame& game, const CMapView& mapView, QWidget* parent)
    : CDirectDrawWindow(0, 0, parent), m_game(game), m_mapView(mapView), m_boxWidth(art::UNIT_BOX_WIDTH),
      m_boxHeight(art::UNIT_BOX_HEIGHT), m_labelFont("Arial", 12, kWeightNormal),
      m_terrainFont("MS Sans Serif", 14, kWeightBold), m_boxFont("MS Sans Serif", 14, kWeightBold),
      m_dataFont("Arial", 12, kWeightNormal)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::NoFrame);
}

// Defined here because the header only forward-declares CBitmapSurface, and unique_ptr needs the
// complete type to delete it.
CHexInfoWnd::~CHexInfoWnd() = default;

int CHexInfoWnd::OnCreate()
{
    if (CDirectDrawWindow::OnCreate() == -1)
        return -1;
    // The pictures come first, since the number of boxes depends on the sizes of the terrain panel
    // and the unit box.
    LoadPictures();
    ComputeBoxesThatFit();
    return 0;
}

void CHexInfoWnd::LoadPictures()
{
    m_terrainH = LoadPicture(InfoFile("TerrainH"), false);
    m_terrainV = LoadPicture(InfoFile("TerrainV"), false);
    m_blankboxH = LoadPicture(InfoFile("BlankboxH"), false);
    m_blankboxV = LoadPicture(InfoFile("BlankboxV"), false);
    m_namePlate = LoadPicture(InfoFile("Unitname"), false);
    m_unknown = LoadPicture(InfoFile("Unknown"), true);
    const char* const arrows[4] = {"ShiftUp", "ShiftDown", "ShiftLeft", "ShiftRight"};
    const char states[3] = {'U', 'D', 'X'};
    for (int a = 0; a < 4; ++a)
        for (int s = 0; s < 3; ++s)
            m_arrows[a][s] = LoadPicture(InfoFile((std::string(arrows[a]) + states[s]).c_str()), false);
    for (int n = 0; n < NATIONALITY_COUNT; ++n) {
        m_unitBoxes[n] = LoadPicture(std::string(GetNationalityToken(n)) + "/Unitbox.bmp", false);
        if (m_unitBoxes[n]) {
            // Each picture holds two box images side by side, hence half its width. One size
            // serves all nations and the last picture loaded sets it, so the pictures must agree
            // in size.
            m_boxWidth = m_unitBoxes[n]->GetWidth() / 2;
            m_boxHeight = m_unitBoxes[n]->GetHeight();
        }
    }
}

void CHexInfoWnd::ComputeBoxesThatFit()
{
    m_boxesThatFit = 0;
    if (!m_terrainH || !m_terrainV || m_boxWidth <= 0 || m_boxHeight <= 0)
        return;
    const CPixelSize client = GetClientSize();
    // Boxes get what the terrain panel leaves along the layout axis. A height of 700 with a panel
    // of 200 and boxes of 120 leaves 500, room for 4 whole boxes. A client area smaller than the
    // panel gives 0, not a negative count.
    const int room = IsVertical() ? client.height - m_terrainV->GetHeight() : client.width - m_terrainH->GetWidth();
    m_boxesThatFit = std::max(0, room / (IsVertical() ? m_boxHeight : m_boxWidth));
}

void CHexInfoWnd::resizeEvent(QResizeEvent* event)
{
    CDirectDrawWindow::resizeEvent(event);
    // The count must follow the new size before drawing. A resize before OnCreate is harmless
    // here: without pictures the count is 0, and Draw returns when there is no buffer.
    ComputeBoxesThatFit();
    Draw();
}

bool CHexInfoWnd::IsShownHexOnMap() const
{
    return m_game.m_map.IsOnMap(m_x, m_y);
}

bool CHexInfoWnd::AreUnitsVisible() const
{
    return IsShownHexOnMap() && m_game.IsHexOccupied(m_x, m_y);
}

bool CHexInfoWnd::IsSideHidden(int side) const
{
    // Any side other than 0 or 1 counts as not hidden, and the game is not asked about it.
    return (side == 0 || side == 1) && m_game.IsSideHiddenAi(side);
}

const CPlacedUnit* CHexInfoWnd::UnitAt(int position) const
{
    if (!IsShownHexOnMap() || position < 0)
        return nullptr;
    // Walks the linked stack from its head, so the cost grows with the position; a position past
    // the end gives null. The pointer refers into the game's own stack and must not be kept across
    // changes to it.
    const CStackNode* node = m_game.GetStackAt(m_x, m_y).GetHead();
    for (int i = 0; node && i < position; ++i)
        node = node->next;
    return node ? &node->value : nullptr;
}

// The frame's calls.

void CHexInfoWnd::ShowHex(int x, int y)
{
    ShowHexWithSelection(x, y, nullptr, 0);
}

void CHexInfoWnd::ShowHexWithSelection(int x, int y, const int* positions, int count)
{
    m_x = x;
    m_y = y;
    m_firstBox = 0;
    // Reads the stack at m_x and m_y, so the new hex must be stored first.
    FillSelection(positions, count);
    Refresh();
}

void CHexInfoWnd::FillSelection(const int* positions, int count)
{
    m_selection.Reset();
    // A placed unit without a unit record still gets an entry, with an empty name; skipping it
    // would shift every later entry off its stack position. When no units are visible the list
    // stays empty, so BoxAt finds nothing to click.
    if (AreUnitsVisible())
        for (const CPlacedUnit& unit : m_game.GetStackAt(m_x, m_y))
            m_selection.AddEntry(unit.m_unit ? unit.m_unit->GetName().GetText() : "");
    for (int i = 0; i < count; ++i)
        m_selection.SetSelected(positions[i], true);
}

void CHexInfoWnd::SelectAllUnits(bool select)
{
    m_selection.SelectAll(select);
    Refresh();
}

void CHexInfoWnd::SelectUnit(int position)
{
    m_selection.SetSelected(position, true);
    if (m_selectionCallback)
        m_selectionCallback->Invoke();
}

void CHexInfoWnd::Refresh()
{
    Draw();
    PresentAll();
    if (m_selectionCallback)
        m_selectionCallback->Invoke();
}

void CHexInfoWnd::RedrawWithoutCallback()
{
    // For changes of look only, such as a pressed arrow or the right button. Refresh here would
    // report a selection change that did not happen.
    Draw();
    PresentAll();
}

void CHexInfoWnd::SetPosition(EInfoAreaPosition position)
{
    m_position = position;
    // Only the count is updated; the new layout appears with the next drawing.
    ComputeBoxesThatFit();
}

void CHexInfoWnd::ResetForScenario()
{
    // The old order of battle is gone, and the highlight pointed into it.
    m_highlighted = nullptr;
    // The cache is rebuilt before ShowHex, because ShowHex draws at once.
    m_pictures.Rebuild(m_game);
    ShowHex(0, 0);
}

// Drawing.

void CHexInfoWnd::Draw()
{
    if (!GetTerrainBuffer())
        return;
    // Cleared before anything is drawn, so that boxes or arrows left out this time cannot be
    // clicked at their old places.
    m_boxesArea = m_backArrow = m_forwardArrow = m_panelRect = CPixelRect{};
    DrawBackground();
    if (!IsShownHexOnMap())
        return;
    DrawUnitBoxes();
    DrawTerrainPanel();
}

void CHexInfoWnd::AdvanceOrigin(int width, int height)
{
    if (IsVertical())
        m_origin.y += height;
    else
        m_origin.x += width;
}

void CHexInfoWnd::Blit(const CBitmapSurface* picture, int left, int top, CPixelPoint source, CPixelSize size)
{
    if (picture)
        picture->BlitTo(CPixelRect::FromSize(left, top, size.width, size.height), *this, source, true);
}

void CHexInfoWnd::Blit(const CBitmapSurface* picture, int left, int top)
{
    if (picture)
        Blit(picture, left, top, {0, 0}, {picture->GetWidth(), picture->GetHeight()});
}

void CHexInfoWnd::WriteText(const std::string& text, const CPixelRect& rect, unsigned format, const CFontObject& font,
                            ColourRef colour, bool shadow, const ColourRef* back)
{
    if (text.empty())
        return;
    CSurfaceDC dc(*this, true);
    dc->SelectFont(&font);
    dc->SetBackMode(back ? BACK_OPAQUE : BACK_TRANSPARENT);
    if (back)
        dc->SetBackColour(*back);
    // The shadow goes first so that the coloured text lies over it.
    if (shadow) {
        dc->SetTextColour(BLACK);
        dc->DrawText(text.c_str(), rect.Offset(1, 1), format);
    }
    dc->SetTextColour(colour);
    dc->DrawText(text.c_str(), rect, format);
}

void CHexInfoWnd::DrawBackground()
{
    const CPixelSize client = GetClientSize();
    const CBitmapSurface* tile = IsVertical() ? m_blankboxV.get() : m_blankboxH.get();
    // A tile of zero width or height would keep the loops below from ever advancing.
    if (tile && tile->GetWidth() > 0 && tile->GetHeight() > 0) {
        if (IsVertical())
            for (int y = 0; y < client.height; y += tile->GetHeight())
                Blit(tile, 0, y);
        else
            for (int x = 0; x < client.width; x += tile->GetWidth())
                Blit(tile, x, 0);
    }
    // The later drawing steps place themselves from this origin, so the background must be drawn
    // before them.
    m_origin = {0, 0};
}

void CHexInfoWnd::DrawUnitBoxes()
{
    m_more = false;
    const CPixelPoint start = m_origin;
    if (AreUnitsVisible()) {
        const int units = m_game.GetStackAt(m_x, m_y).GetCount();
        int drawn = 0;
        for (int p = m_firstBox; p < units && drawn < m_boxesThatFit; ++p, ++drawn) {
            DrawUnitBox(*UnitAt(p), p);
            AdvanceOrigin(m_boxWidth, m_boxHeight);
        }
        // With 7 units, room for 3 and first box 2, positions 2 to 4 are drawn and 5 < 7 means
        // more follow.
        m_more = m_firstBox + m_boxesThatFit < units;
        // Taken before DrawArrows moves the origin, so the area covers the boxes alone and BoxAt
        // never mistakes an arrow for a box.
        m_boxesArea = IsVertical() ? CPixelRect{start.x, start.y, start.x + m_boxWidth, m_origin.y}
                                   : CPixelRect{start.x, start.y, m_origin.x, start.y + m_boxHeight};
        if (m_firstBox > 0 || m_more)
            DrawArrows(units);
    } else if (m_game.IsHexDetected(m_x, m_y)) {
        DrawUnknownBox();
        AdvanceOrigin(m_boxWidth, m_boxHeight);
    }
}

void CHexInfoWnd::DrawArrows(int units)
{
    const bool vertical = IsVertical();
    const int backPicture = vertical ? PICTURE_UP : PICTURE_LEFT;
    const int forwardPicture = vertical ? PICTURE_DOWN : PICTURE_RIGHT;
    const art::PictureSize drawn = vertical ? art::INFO_SHIFT_VERTICAL : art::INFO_SHIFT_HORIZONTAL;
    // Disabled wins over pressed, so an arrow that cannot scroll never looks pressed.
    const int backState = m_firstBox == 0                ? STATE_DISABLED
                          : m_pressedArrow == ARROW_BACK ? STATE_PRESSED
                                                         : STATE_UP;
    const int forwardState = !m_more                         ? STATE_DISABLED
                             : m_pressedArrow == ARROW_FORWARD ? STATE_PRESSED
                                                               : STATE_UP;
    const CBitmapSurface* back = m_arrows[backPicture][backState].get();
    const CBitmapSurface* forward = m_arrows[forwardPicture][forwardState].get();
    const CPixelSize backSize = SizeOf(back, drawn);
    const CPixelSize forwardSize = SizeOf(forward, drawn);
    m_backArrow = CPixelRect::FromSize(m_origin.x, m_origin.y, backSize.width, backSize.height);
    // The arrows form a pair across the layout axis: side by side in a vertical strip, one above
    // the other in a horizontal one.
    m_forwardArrow = vertical
        ? CPixelRect::FromSize(m_backArrow.right, m_origin.y, forwardSize.width, forwardSize.height)
        : CPixelRect::FromSize(m_origin.x, m_backArrow.bottom, forwardSize.width, forwardSize.height);
    Blit(back, m_backArrow.left, m_backArrow.top);
    Blit(forward, m_forwardArrow.left, m_forwardArrow.top);
    const unsigned centred = FORMAT_CENTRE | FORMAT_VCENTRE | FORMAT_SINGLE_LINE;
    // Each arrow carries the number of units out of view on its side. With 7 units, room for 3 and
    // first box 2, both show 2.
    if (m_firstBox > 0)
        WriteText(Number(m_firstBox), m_backArrow, centred, m_labelFont, WHITE, false);
    if (m_more)
        WriteText(Number(units - m_firstBox - m_boxesThatFit), m_forwardArrow, centred, m_labelFont, WHITE, false);
    AdvanceOrigin(forwardSize.width, forwardSize.height);
}

void CHexInfoWnd::DrawTerrainPanel()
{
    const CBitmapSurface* panel = IsVertical() ? m_terrainV.get() : m_terrainH.get();
    const CPixelSize size = SizeOf(panel, IsVertical() ? art::INFO_TERRAIN_V : art::INFO_TERRAIN_H);
    // The text area takes the horizontal panel's width in both layouts. In a vertical strip it is
    // centred on the background tile: a tile of 188 and a text width of 160 would start it 14
    // pixels in.
    const int textWidth = SizeOf(m_terrainH.get(), art::INFO_TERRAIN_H).width;
    Blit(panel, m_origin.x, m_origin.y);
    m_panelRect = CPixelRect::FromSize(m_origin.x, m_origin.y, size.width, size.height);
    const int left = IsVertical()
        ? m_origin.x + (SizeOf(m_blankboxV.get(), art::INFO_BLANKBOX_V).width - textWidth) / 2
        : m_origin.x;
    const CPixelRect textArea = CPixelRect::FromSize(left, m_origin.y, textWidth, size.height);
    AdvanceOrigin(size.width, size.height);
    if (m_rightHeld)
        DrawHexsidePanel(textArea);
    else
        DrawTerrainLines(textArea);
}

// Mouse.

CHexInfoWnd::EArrow CHexInfoWnd::ArrowAt(int x, int y) const
{
    if (m_backArrow.Contains(x, y))
        return ARROW_BACK;
    if (m_forwardArrow.Contains(x, y))
        return ARROW_FORWARD;
    return ARROW_NONE;
}

int CHexInfoWnd::BoxAt(int x, int y) const
{
    if (!m_boxesArea.Contains(x, y) || m_boxWidth <= 0 || m_boxHeight <= 0)
        return -1;
    // The offset counts boxes on screen, and adding the first box turns it into a stack position.
    // With first box 2 and boxes 120 tall, a click 250 pixels down is offset 2, position 4.
    const int offset = IsVertical() ? (y - m_boxesArea.top) / m_boxHeight : (x - m_boxesArea.left) / m_boxWidth;
    const int position = m_firstBox + offset;
    return position < m_selection.GetCount() ? position : -1;
}

void CHexInfoWnd::mousePressEvent(QMouseEvent* event)
{
    const int x = event->position().toPoint().x();
    const int y = event->position().toPoint().y();
    if (event->button() == Qt::RightButton) {
        m_rightHeld = true;
        RedrawWithoutCallback();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // Qt grabs the mouse for the widget pressed on until the release.
    const EArrow arrow = ArrowAt(x, y);
    // The press only marks the arrow; the scrolling waits for the release. The conditions match
    // those in DrawArrows, so a disabled arrow does not react.
    if ((arrow == ARROW_BACK && m_firstBox != 0) || (arrow == ARROW_FORWARD && m_more)) {
        m_pressedArrow = arrow;
        RedrawWithoutCallback();
        return;
    }
    const int position = BoxAt(x, y);
    if (position >= 0 && AreUnitsVisible()) {
        m_selection.Toggle(position);
        Refresh();
    }
}

void CHexInfoWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press of a quick pair as a double click, so without this every other
    // fast click on an arrow or box would be lost.
    mousePressEvent(event);
}

void CHexInfoWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        m_rightHeld = false;
        RedrawWithoutCallback();
        return;
    }
    if (event->button() != Qt::LeftButton || m_pressedArrow == ARROW_NONE)
        return;
    const EArrow pressed = m_pressedArrow;
    // Cleared before Refresh, or the arrow would be drawn pressed again.
    m_pressedArrow = ARROW_NONE;
    const QPoint at = event->position().toPoint();
    // Releasing elsewhere cancels the scroll, but Refresh still runs so that the arrow is drawn up
    // again. Scrolling moves one box at a time and leaves the selection as it is.
    if (ArrowAt(at.x(), at.y()) == pressed)
        m_firstBox += pressed == ARROW_BACK ? -1 : 1;
    m_firstBox = std::max(0, m_firstBox);
    Refresh();
}
