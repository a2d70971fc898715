#pragma once

#include "CStr.h"

// A place name written on the map. The point is a fractional hex position:
// hex (x, y) spans x to x + 1 and y to y + 1.
struct CMapLabel {
    enum EAlignment : int {
        ALIGN_LEFT = 0,   // "+ " in front, text to the right of the point
        ALIGN_CENTRE = 1,
        ALIGN_RIGHT = 2,  // " +" behind, text to the left of the point
    };
    static constexpr int FONT_COUNT = 4;      // the terrain view's label fonts
    static constexpr int ALIGNMENT_COUNT = 3;

    double x = -1.0;
    double y = -1.0;
    int font = 0;      // 0..FONT_COUNT-1
    int alignment = ALIGN_LEFT;
    int colour = 0;
    CStr text;

    // Whether font and alignment index their tables.
    bool HasValidStyle() const
    {
        return font >= 0 && font < FONT_COUNT && alignment >= 0 && alignment < ALIGNMENT_COUNT;
    }
};
