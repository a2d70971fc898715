#pragma once

#include "CGameApp.h"
#include "CViewFrame.h"

// Layer 12 of the main frame: the File menu and the start-up dispatch of
// the command line.
class CFileFrame : public CViewFrame {
    Q_OBJECT

public:
    CFileFrame(const char* startFileName, EStartMode startMode, bool openFlag);
    ~CFileFrame() override;

    const CStr& GetStartFileName() const { return m_startFileName; }
    EStartMode GetStartMode() const { return m_startMode; }
    bool GetOpenFlag() const { return m_openFlag; }

    // Starts the scenario named on the command line.
    bool OnStartup() override;
    // Asks for a scenario file and starts it.
    void NewDocument() override;
    // Starts a new battle from a scenario file, both sides played by people
    // under the optional rules of the settings; false when it was not read.
    bool OpenScenario(const char* fileName);

private:
    CStr m_startFileName;
    EStartMode m_startMode;
    bool m_openFlag;
};
