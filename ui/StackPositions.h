#pragma once

// The hex information window's list indices (0 the top unit) and the
// 1-based stack positions of a command's selection, converted in place.
inline void SelectionToStackPositions(int* values, int count)
{
    for (int i = 0; i < count; ++i)
        ++values[i];
}

inline void StackPositionsToSelection(int* values, int count)
{
    for (int i = 0; i < count; ++i)
        --values[i];
}
