#pragma once

// The four views of the map. The codes are not in reading order.
enum EViewMode {
    VIEW_3D_NORMAL = 0,
    VIEW_2D_NORMAL = 1,
    VIEW_2D_ZOOM_OUT = 2, // draws from the half-size ("50") sheets
    VIEW_3D_ZOOM_OUT = 3, // draws from the half-size ("50") sheets
};

constexpr bool Is3DView(EViewMode mode)
{
    return mode == VIEW_3D_NORMAL || mode == VIEW_3D_ZOOM_OUT;
}
