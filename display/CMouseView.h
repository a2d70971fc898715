#pragma once

#include "CHexPair.h"
#include "CJumpMapView.h"
#include "CMemberCallback.h"

#include <memory>

class CMaskedBitmap;
class QMouseEvent;

// Layer 6 of the map window: mouse clicks and drags turned into hexes for
// the frame's callbacks, smooth scrolling, view mode switches around a hex,
// the frame's redraws of hex lists and hex neighbourhoods, and the
// animation sheets.
//
// A left press moves the hot spot to the pressed hex and then calls the
// click callback; a release over another hex than the hot spot after a press
// on the map sets the mouse hex and calls the drag-end callback; a right
// press sets the mouse hex and calls the right-click callback. The frame
// reads the hot spot or the mouse hex from the view in its callbacks.
class CMouseView : public CJumpMapView {
public:
    explicit CMouseView(const CHexMap& map, QWidget* parent = nullptr);
    ~CMouseView() override;

    // The frame's callbacks; the view owns them. Null until set.
    void SetClickCallback(std::unique_ptr<CMemberCallback> callback) { m_clickCallback = std::move(callback); }
    void SetDoubleClickCallback(std::unique_ptr<CMemberCallback> callback)
    {
        m_doubleClickCallback = std::move(callback);
    }
    void SetRightClickCallback(std::unique_ptr<CMemberCallback> callback)
    {
        m_rightClickCallback = std::move(callback);
    }
    void SetDragEndCallback(std::unique_ptr<CMemberCallback> callback) { m_dragEndCallback = std::move(callback); }

    // "Beep on Error", kept for the frame's refusals, and "Smooth Scroll".
    void SetBeepOnError(bool on) { m_beepOnError = on; }
    bool IsBeepOnError() const { return m_beepOnError; }
    void SetSmoothScroll(bool on) { m_smoothScroll = on; }
    bool IsSmoothScroll() const { return m_smoothScroll; }
    // A left press (or double click) on the map has not been released yet.
    bool IsButtonDown() const { return m_buttonDown; }

    // Scrolls so that the hex is centred, or else just inside the middle
    // half of the window; with "Smooth Scroll" one column at a time, then
    // one row at a time.
    void BringHexIntoView(int x, int y, bool centre);
    // Centres the view on the hex under a map pixel and moves the hot spot
    // there (the jump map's clicks).
    void JumpToMapPoint(CPixelPoint point);
    // Another view mode with the hot spot in the middle; with keepCentre the
    // hex in the middle of the window stays there instead.
    void ChangeViewMode(EViewMode mode, bool keepCentre);

    // RedrawHex for every hex of the list (the changed hexes of a command).
    void RedrawHexList(const CHexList& list);
    // Two column and two row pitches around the hex centre, without terrain,
    // the left and top edges not below 0.
    void RedrawAroundHex(int x, int y);

    // The animation sheets of the view mode (half size in 3D Zoom-Out);
    // null when they could not be made.
    CMaskedBitmap* GetFiringSheet() const;
    CMaskedBitmap* GetExplosionSheet() const;

protected:
    int OnCreate() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    // The hex under a point of the client area.
    CHexPair HexUnderPointer(const QMouseEvent& event) const;

private:
    static void Invoke(const std::unique_ptr<CMemberCallback>& callback);
    // Scroll positions within the scroll limits: as given, and the one that
    // centres a hex.
    CHexPair ClampedScrollPosition(int x, int y) const;
    CHexPair CentredScrollPosition(int x, int y) const;
    void StepTowards(int targetX, int targetY);

    bool m_beepOnError = true;
    bool m_smoothScroll = true;
    bool m_buttonDown = false;
    std::unique_ptr<CMemberCallback> m_clickCallback;
    std::unique_ptr<CMemberCallback> m_doubleClickCallback;
    std::unique_ptr<CMemberCallback> m_rightClickCallback;
    std::unique_ptr<CMemberCallback> m_dragEndCallback;
    std::unique_ptr<CMaskedBitmap> m_explosions[2]; // "100", "50"
    std::unique_ptr<CMaskedBitmap> m_firing[2];
};
