/*
 * Pairs a fill style with a colour, solid through the public constructor.
 */
#pragma once

#include "Colour.h"
#include "DrawTypes.h"

// A brush for filling areas; a hollow brush fills nothing.
class CBrushObject {
public:
    explicit CBrushObject(ColourRef colour) : m_style(BRUSH_SOLID), m_colour(colour) {}
    static CBrushObject Hollow() { return CBrushObject(BRUSH_HOLLOW, 0); }

    EBrushStyle GetStyle() const { return m_style; }
    ColourRef GetColour() const { return m_colour; }

private:
    // Private, so that callers outside get a hollow brush through Hollow.
    CBrushObject(EBrushStyle style, ColourRef colour) : m_style(style), m_colour(colour) {}

    EBrushStyle m_style;
    ColourRef m_colour;
};
