#include "CMainFrame.h"

CMainFrame::CMainFrame(const char* startFileName, EStartMode startMode, bool openFlag)
    : CFileFrame(startFileName, startMode, openFlag)
{
}

CMainFrame::~CMainFrame() = default;
