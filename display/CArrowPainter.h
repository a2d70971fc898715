#pragma once

class CDrawContext;
class CPenObject;

// Draws the outline of a broad arrow from one point to another with a pen;
// in half-height mode (the 3D views) the picture is squeezed to half its
// height, as the ground is seen at a slant.
class CArrowPainter {
public:
    CArrowPainter(CDrawContext& dc, const CPenObject& pen, bool halfHeight);

    // An arrow of the given width; one of no length is an ellipse around the
    // start.
    void Draw(int x1, int y1, int x2, int y2, int width);

private:
    CDrawContext& m_dc;
    const CPenObject& m_pen;
    bool m_halfHeight;
    double m_ux = 1.0; // the unit vector of the current arrow
    double m_uy = 0.0;
};
