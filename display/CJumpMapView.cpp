#include "CJumpMapView.h"

CJumpMapView::CJumpMapView(const CHexMap& map, QWidget* parent) : CTerrainView(map, parent) {}

CJumpMapView::~CJumpMapView() = default;
