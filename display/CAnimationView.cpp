#include "CAnimationView.h"

CAnimationView::CAnimationView(const CGameCore& game, QWidget* parent) : CCounters3DView(game, parent) {}

CAnimationView::~CAnimationView() = default;
