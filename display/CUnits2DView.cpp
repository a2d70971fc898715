#include "CUnits2DView.h"

#include "CGameCore.h"

CUnits2DView::CUnits2DView(const CGameCore& game, QWidget* parent) : CMouseView(game.m_map, parent) {}

CUnits2DView::~CUnits2DView() = default;
