#include "CUnits2DView.h"

#include "CGame.h"

CUnits2DView::CUnits2DView(const CGame& game, QWidget* parent) : CMouseView(game.m_map, parent) {}

CUnits2DView::~CUnits2DView() = default;
