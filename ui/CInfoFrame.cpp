#include "CInfoFrame.h"

#include "CVictoryDialog.h"

CInfoFrame::CInfoFrame()
{
    BindCommand(frame::ID_VICTORY, [this] { OnVictory(); });
}

CInfoFrame::~CInfoFrame() = default;

void CInfoFrame::OnVictory()
{
    CVictoryDialog dialog(this, GetGame());
    dialog.DoModal();
}
