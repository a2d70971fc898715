#pragma once

#include "CMapView.h"

#include <QImage>
#include <QWidget>

#include <string>

class CGameCore;

// Gives the offscreen platform one screen of the given size, so that the map
// window's buffers (screen-sized) hold a window of that size. Call before the
// application object is made.
bool UseOffscreenScreen(int width, int height, std::string& error);

// The real map window over a game state, created as the child of a frame of
// its own and laid out so that its client area has the asked size.
class COffscreenMapWindow {
public:
    COffscreenMapWindow(CGameCore& game, int clientWidth, int clientHeight);

    CMapView& GetView() { return m_view; }
    // The client area as the composition buffer holds it.
    QImage GetPicture() const;

private:
    QWidget m_frame;
    CMapView m_view; // a child of m_frame, destroyed first
};
