#pragma once

#include "CHexPair.h"
#include "CRandom.h"

#include <climits>

// The nearest of the hexes offered one by one, a uniform choice among those
// equally near.
class CNearestHexChooser {
public:
    // The answer while nothing has been offered.
    explicit CNearestHexChooser(const CHexPair& fallback = CHexPair()) : m_nearest(fallback) {}

    void Offer(const CHexPair& hex, int distance)
    {
        if (distance < m_best) {
            m_best = distance;
            m_chooser = CRandomChooser();
        }
        if (distance == m_best && m_chooser.Offer())
            m_nearest = hex;
    }
    CHexPair GetNearest() const { return m_nearest; }

private:
    CHexPair m_nearest;
    int m_best = INT_MAX;
    CRandomChooser m_chooser;
};
