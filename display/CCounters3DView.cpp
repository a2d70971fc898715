#include "CCounters3DView.h"

CCounters3DView::CCounters3DView(const CGameCore& game, QWidget* parent) : CUnits2DView(game, parent) {}

CCounters3DView::~CCounters3DView() = default;
