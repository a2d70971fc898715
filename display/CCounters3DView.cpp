#include "CCounters3DView.h"

CCounters3DView::CCounters3DView(const CGame& game, QWidget* parent) : CUnits2DView(game, parent) {}

CCounters3DView::~CCounters3DView() = default;
