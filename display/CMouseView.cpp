#include "CMouseView.h"

CMouseView::CMouseView(const CHexMap& map, QWidget* parent) : CJumpMapView(map, parent) {}

CMouseView::~CMouseView() = default;
