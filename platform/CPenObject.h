#pragma once

#include "Colour.h"
#include "DrawTypes.h"

// A pen for lines and outlines. Pens wider than one pixel have round ends.
class CPenObject {
public:
    CPenObject(EPenStyle style, int width, ColourRef colour) : m_style(style), m_width(width), m_colour(colour) {}

    EPenStyle GetStyle() const { return m_style; }
    int GetWidth() const { return m_width; }
    ColourRef GetColour() const { return m_colour; }

private:
    EPenStyle m_style;
    int m_width;
    ColourRef m_colour;
};
