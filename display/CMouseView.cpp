/*
 * Turns mouse events on the map into hexes and frame callbacks, and turns requests to show a hex
 * into scroll positions. The press and release handlers update the hot spot or the mouse hex
 * before they invoke a callback, since the callback reads the hex back from the view. Scroll
 * targets pass through the clamping helpers to ScrollToCell, and BringHexIntoView goes there in
 * single steps when smooth scrolling is on. The button flag ties a release to an earlier press, so
 * a drag counts only when it began here.
 */
#include "CMouseView.h"

#include "ArtLayout.h"
#include "CDibFile.h"
#include "CMaskedBitmap.h"

#include <QMouseEvent>

#include <algorithm>
#include <string>

namespace {
std::unique_ptr<CMaskedBitmap> LoadMaskedSheet(const char* fileName)
{
    const std::string path = std::string(art::MAP_FOLDER) + fileName;
    return std::make_unique<CMaskedBitmap>(CDibFile(path.c_str()), nullptr);
}

// One step from a position toward a target.
int StepOf(int from, int to)
{
    return from < to ? 1 : (from > to ? -1 : 0);
}
}

CMouseView::CMouseView(const CHexMap& map, QWidget* parent) : CJumpMapView(map, parent) {}

// Defined here because the header only declares CMaskedBitmap, and the unique_ptr members need the
// full type to delete the sheets.
CMouseView::~CMouseView() = default;

int CMouseView::OnCreate()
{
    if (CJumpMapView::OnCreate() == -1)
        return -1;
    m_explosions[0] = LoadMaskedSheet("3DExplosions100.bmp");
    m_explosions[1] = LoadMaskedSheet("3DExplosions50.bmp");
    m_firing[0] = LoadMaskedSheet("3DFiring100.bmp");
    m_firing[1] = LoadMaskedSheet("3DFiring50.bmp");
    return 0;
}

CHexPair CMouseView::HexUnderPointer(const QMouseEvent& event) const
{
    // The viewport point plus the buffer offset gives the map pixel that PixelToHex takes.
    const QPoint point = event.position().toPoint();
    const CPixelPoint offset = GetBufferOffset();
    return PixelToHex(point.x() + offset.x, point.y() + offset.y);
}

void CMouseView::Invoke(const std::unique_ptr<CMemberCallback>& callback)
{
    if (callback)
        callback->Invoke();
}

void CMouseView::mousePressEvent(QMouseEvent* event)
{
    const CHexPair hex = HexUnderPointer(*event);
    if (event->button() == Qt::LeftButton) {
        m_buttonDown = true;
        if (hex.GetX() != GetHotSpotX() || hex.GetY() != GetHotSpotY())
            MoveHotSpot(hex.GetX(), hex.GetY());
        // Runs even when the press hits the current hot spot.
        Invoke(m_clickCallback);
    } else if (event->button() == Qt::RightButton) {
        SetMouseHex(hex.GetX(), hex.GetY());
        Invoke(m_rightClickCallback);
    }
}

void CMouseView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const CHexPair hex = HexUnderPointer(*event);
    SetMouseHex(hex.GetX(), hex.GetY());
    const bool wasDown = m_buttonDown;
    // Cleared before the callback, so that IsButtonDown already answers false inside it.
    m_buttonDown = false;
    if (wasDown && (hex.GetX() != GetHotSpotX() || hex.GetY() != GetHotSpotY()))
        Invoke(m_dragEndCallback);
}

void CMouseView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Qt sends the second press of a double click as this event instead of a press, so the flag is
    // set here for the release that follows.
    m_buttonDown = true;
    Invoke(m_doubleClickCallback);
}

CHexPair CMouseView::ClampedScrollPosition(int x, int y) const
{
    // A negative limit would put the upper bound below the lower one, which std::clamp does not
    // allow.
    return {std::clamp(x, 0, std::max(0, GetHorzLimit())), std::clamp(y, 0, std::max(0, GetVertLimit()))};
}

CHexPair CMouseView::CentredScrollPosition(int x, int y) const
{
    // With 20 visible columns, hex column 30 gives first column 20; column 4 gives -6, which
    // becomes 0.
    return ClampedScrollPosition(x - GetVisibleColumns() / 2, y - GetVisibleRows() / 2);
}

void CMouseView::BringHexIntoView(int x, int y, bool centre)
{
    CHexPair target = CentredScrollPosition(x, y);
    if (!centre) {
        // Keep the hex inside the middle half of the window.
        const int columns = GetVisibleColumns();
        const int rows = GetVisibleRows();
        int targetX = GetHorzScrollPos();
        int targetY = GetVertScrollPos();
        // With 20 columns and position 10, columns 15 to 25 leave the position alone; column 12
        // gives position 7 and column 27 gives 12.
        if (x < targetX + columns / 4)
            targetX = x - columns / 4;
        else if (x > targetX + 3 * columns / 4)
            targetX = x - 3 * columns / 4;
        if (y < targetY + rows / 4)
            targetY = y - rows / 4;
        else if (y > targetY + 3 * rows / 4)
            targetY = y - 3 * rows / 4;
        target = ClampedScrollPosition(targetX, targetY);
    }
    if (m_smoothScroll)
        StepTowards(target.GetX(), target.GetY());
    else
        ScrollToCell(target.GetX(), target.GetY());
}

void CMouseView::StepTowards(int targetX, int targetY)
{
    // One line scroll per step: the columns first, then the rows.
    while (GetHorzScrollPos() != targetX) {
        const int before = GetHorzScrollPos();
        ScrollToCell(before + StepOf(before, targetX), GetVertScrollPos());
        // If a step leaves the position unchanged, the next one would too, and the loop would not
        // end.
        if (GetHorzScrollPos() == before)
            break;
    }
    while (GetVertScrollPos() != targetY) {
        const int before = GetVertScrollPos();
        ScrollToCell(GetHorzScrollPos(), before + StepOf(before, targetY));
        if (GetVertScrollPos() == before)
            break;
    }
}

void CMouseView::JumpToMapPoint(CPixelPoint point)
{
    const CHexPair hex = PixelToHex(point.x, point.y);
    const CHexPair position = CentredScrollPosition(hex.GetX(), hex.GetY());
    ScrollToCell(position.GetX(), position.GetY());
    MoveHotSpot(hex.GetX(), hex.GetY());
}

void CMouseView::ChangeViewMode(EViewMode mode, bool keepCentre)
{
    int centreX = GetHotSpotX();
    int centreY = GetHotSpotY();
    if (keepCentre) {
        // Position 10 with 20 visible columns makes column 20 the centre.
        centreX = GetHorzScrollPos() + GetVisibleColumns() / 2;
        centreY = GetVertScrollPos() + GetVisibleRows() / 2;
    }
    SetViewMode(mode, centreX, centreY);
}

void CMouseView::RedrawHexList(const CHexList& list)
{
    for (CHexList::Node* node = list.GetHead(); node; node = node->next)
        RedrawHex(node->value.GetX(), node->value.GetY());
}

void CMouseView::RedrawAroundHex(int x, int y)
{
    RedrawAround(x, y, false);
}

CMaskedBitmap* CMouseView::GetFiringSheet() const
{
    // Index 1 holds the half-size sheet; the other view modes use index 0. The view keeps
    // ownership.
    return m_firing[GetViewMode() == VIEW_3D_ZOOM_OUT ? 1 : 0].get();
}

CMaskedBitmap* CMouseView::GetExplosionSheet() const
{
    return m_explosions[GetViewMode() == VIEW_3D_ZOOM_OUT ? 1 : 0].get();
}
