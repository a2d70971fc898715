#include "CCommandFrame.h"

CCommandFrame::CCommandFrame() = default;

CCommandFrame::~CCommandFrame() = default;

void CCommandFrame::MoveSelectedUnitsTo(int, int, bool) {}

void CCommandFrame::FireSelectedUnitsAt(int, int) {}

bool CCommandFrame::IsBatterySelected()
{
    return false;
}

void CCommandFrame::FireSelectedBatteryAt(int, int) {}
