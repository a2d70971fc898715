#pragma once

// How a blit combines a source pixel with the destination pixel.
enum ERasterOp {
    RASTER_COPY, // destination = source
    RASTER_AND,  // destination = destination AND source
    RASTER_OR,   // destination = destination OR source
};

// Flags of a surface blit.
enum ESurfaceBlitFlag : unsigned {
    BLIT_PLAIN = 0,
    BLIT_KEY_SOURCE = 1, // source pixels of the source's colour key are not copied
};

// Results of surface operations: 0 is success.
enum ESurfaceResult {
    SURFACE_OK = 0,
    SURFACE_BAD_RECT,   // an inverted rectangle, or a stretch from outside the source
    SURFACE_NO_SURFACE, // the object holds no surface
    SURFACE_BUSY,       // the surface's context is already handed out
};

enum EPenStyle {
    PEN_SOLID,
    PEN_NULL, // draws nothing
};

enum EBrushStyle {
    BRUSH_SOLID,
    BRUSH_HOLLOW, // fills nothing
};

// Whether text fills its background.
enum EBackMode {
    BACK_TRANSPARENT,
    BACK_OPAQUE,
};

// Where the reference point of TextOut lies on the text: one horizontal and
// one vertical choice, or-ed together.
enum ETextAlign : unsigned {
    TEXT_ALIGN_LEFT = 0,
    TEXT_ALIGN_CENTRE = 1,
    TEXT_ALIGN_RIGHT = 2,
    TEXT_ALIGN_HORIZONTAL = 3, // the bits of the horizontal choice
    TEXT_ALIGN_TOP = 0,
    TEXT_ALIGN_BASELINE = 4,
    TEXT_ALIGN_BOTTOM = 8,
    TEXT_ALIGN_VERTICAL = 12,
};

// How DrawText places text in its rectangle.
enum ETextFormat : unsigned {
    FORMAT_LEFT = 0,
    FORMAT_CENTRE = 1,
    FORMAT_RIGHT = 2,
    FORMAT_TOP = 0,
    FORMAT_VCENTRE = 4,
    FORMAT_BOTTOM = 8,
    FORMAT_SINGLE_LINE = 16, // no line breaks; vertical placement applies only then
    FORMAT_NO_CLIP = 32,     // the text may spill out of the rectangle
};

// Font weights.
constexpr int kWeightNormal = 400;
constexpr int kWeightBold = 700;
