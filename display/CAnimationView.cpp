#include "CAnimationView.h"

CAnimationView::CAnimationView(const CGame& game, QWidget* parent) : CCounters3DView(game, parent) {}

CAnimationView::~CAnimationView() = default;
