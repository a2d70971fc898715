/*
 * Searches the hexes around a centre with a test supplied by the caller, either drawing one of the
 * accepted hexes or taking the nearest. Both searches walk a box clipped to the map and return an
 * unset pair when nothing is accepted. The templates are defined in a header so that each source
 * can instantiate them with its own test.
 */
#pragma once

// The hex choices of the computer movement's attempts, for the sources
// that make them.

#include "CGameAIMove.h"
#include "CRandom.h"
#include "HexGeometry.h"

template <typename Accept>
CHexPair CGameAIMove::ChooseHexAround(int x, int y, int radius, Accept accept) const
{
    int x0, x1, y0, y1;
    m_map.GetClippedBox(x, y, radius, x0, x1, y0, y1);
    CRandomChooser chooser;
    CHexPair chosen;
    for (int hx = x0; hx <= x1; ++hx) {
        for (int hy = y0; hy <= y1; ++hy) {
            // The box can hold hexes beyond the radius, so the distance is tested too. Offer comes
            // last so that only accepted hexes enter the draw.
            if (HexDistance(x, y, hx, hy) <= radius && accept(hx, hy) && chooser.Offer())
                chosen = CHexPair(hx, hy);
        }
    }
    return chosen;
}

template <typename Accept>
CHexPair CGameAIMove::FindNearestHexAround(int x, int y, int radius, Accept accept) const
{
    int x0, x1, y0, y1;
    m_map.GetClippedBox(x, y, radius, x0, x1, y0, y1);
    CHexPair nearest;
    // With radius 3 this starts at 4, so distance 3 passes and 4 fails. The strict comparison
    // keeps the first hex found among equals and spares accept the calls for hexes that are no
    // nearer.
    int best = radius + 1;
    for (int hx = x0; hx <= x1; ++hx) {
        for (int hy = y0; hy <= y1; ++hy) {
            const int distance = HexDistance(x, y, hx, hy);
            if (distance < best && accept(hx, hy)) {
                best = distance;
                nearest = CHexPair(hx, hy);
            }
        }
    }
    return nearest;
}
