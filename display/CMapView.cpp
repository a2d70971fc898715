#include "CMapView.h"

CMapView::CMapView(const CGameCore& game, QWidget* parent) : CAnimationView(game, parent) {}

CMapView::~CMapView() = default;
