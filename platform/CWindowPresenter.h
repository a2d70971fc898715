#pragma once

#include "PixelGeometry.h"

class CSurface;
class QPaintEvent;
class QWidget;

// Brings a back buffer onto a widget's area on the screen. The buffer's
// pixel (x, y) is shown at the widget's pixel (x, y); a widget larger than
// the buffer shows white beyond it.
class CWindowPresenter {
public:
    explicit CWindowPresenter(QWidget* client) : m_client(client) {}

    // The buffer shown (not owned); null shows white.
    void SetSource(const CSurface* source) { m_source = source; }
    const CSurface* GetSource() const { return m_source; }

    // Paints the rectangle from the source onto the screen and returns only
    // when it is there. Within the widget's own paint handling it just paints.
    void Present(const CPixelRect& rect);
    // The widget's paint handler: draws the event's area from the source.
    void Paint(const QPaintEvent& event);

private:
    QWidget* m_client;
    const CSurface* m_source = nullptr;
};
