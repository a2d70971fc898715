#include "CViewFrame.h"

#include "CMapView.h"

#include <QGuiApplication>

CViewFrame::CViewFrame() = default;

CViewFrame::~CViewFrame() = default;

int CViewFrame::OnCreate()
{
    if (CAssaultFrame::OnCreate() == -1)
        return -1;
    SetViewMode(GetOptions().initialView);
    return 0;
}

void CViewFrame::SetViewMode(EViewMode mode)
{
    repaint();
    const bool alt = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
    GetMapView().ChangeViewMode(mode, alt);
}
