#include "CMapView.h"

#include <algorithm>

CMapView::CMapView(const CGame& game, QWidget* parent) : CAnimationView(game, parent) {}

CMapView::~CMapView() = default;

void CMapView::RedrawHexSpan(int x1, int y1, int x2, int y2)
{
    const CHexPair first(x1, y1);
    const CHexPair second(x2, y2);
    if (first.IsNone() || second.IsNone() || first == second || !GetMap().IsOnMap(x1, y1))
        return;
    const int ax = GetHexCentreX(x1, y1);
    const int ay = GetHexCentreY(x1, y1);
    const int bx = GetHexCentreX(x2, y2);
    const int by = GetHexCentreY(x2, y2);
    const int k2 = GetMetrics().halfColumn;
    const int h = GetMetrics().halfRow;
    RepaintAndPresent({std::min(ax, bx) - k2, std::min(ay, by) - h, std::max(ax, bx) + k2, std::max(ay, by) + h},
                      false);
}
