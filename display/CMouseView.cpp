#include "CMouseView.h"

CMouseView::CMouseView(const CHexMap& map, QWidget* parent) : CJumpMapView(map, parent) {}

CMouseView::~CMouseView() = default;

void CMouseView::RedrawHexList(const CHexList& list)
{
    for (CHexList::Node* node = list.GetHead(); node; node = node->next)
        RedrawHex(node->value.GetX(), node->value.GetY());
}

void CMouseView::RedrawAroundHex(int x, int y)
{
    RedrawAround(x, y, false);
}
