#pragma once

#include "CStr.h"

#include <QApplication>

#include <memory>

class CMainFrame;
class CWaitCursorHook;

// The play mode asked for on the command line.
enum EStartMode {
    START_NORMAL = 0,
    START_HOST = 1,
    START_CALLER = 2,
    START_PBEM = 3,
    START_HOT_SEAT = 5,
    START_LOBBY = 6,
};

// Reads a command line: option groups ("-" followed by letters: h host,
// c caller, e play by e-mail, t hot-seat, l lobby, o open a saved battle;
// anything else ignored, the last mode letter winning), then the rest of
// the line up to its end as the start file name, blanks inside kept. An
// empty line changes nothing.
void ParseCommandLine(const char* line, CStr& startFileName, EStartMode& startMode, bool& openFlag);

// The game's application object: the process-wide settings the shared code
// reads, the command line, and the main frame it builds and shows.
class CGameApp : public QApplication {
    Q_OBJECT

public:
    CGameApp(int& argc, char** argv);
    ~CGameApp() override;

    // The start-up: false ends the program before the event loop.
    bool InitInstance();
    void ParseCommandLine(const char* line) { ::ParseCommandLine(line, m_startFileName, m_startMode, m_openFlag); }

    const CStr& GetStartFileName() const { return m_startFileName; }
    EStartMode GetStartMode() const { return m_startMode; }
    bool GetOpenFlag() const { return m_openFlag; }
    const CStr& GetHelpFile() const { return m_helpFile; }
    CMainFrame* GetMainFrame() const { return m_frame.get(); }

private:
    CStr m_startFileName;
    EStartMode m_startMode = START_NORMAL;
    bool m_openFlag = false;
    CStr m_helpFile;
    std::unique_ptr<CWaitCursorHook> m_cursorHook;
    std::unique_ptr<CMainFrame> m_frame;
};
