#pragma once

#include "CFileFrame.h"

// The most derived layer of the main frame: the Help menu.
class CMainFrame : public CFileFrame {
    Q_OBJECT

public:
    CMainFrame(const char* startFileName, EStartMode startMode, bool openFlag);
    ~CMainFrame() override;
};
