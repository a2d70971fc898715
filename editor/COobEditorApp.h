#pragma once

#include "CStr.h"

#include <QApplication>

#include <memory>

class COobEditorFrame;
class CWaitCursorHook;

// The start file of a command line: the line without its leading blanks,
// exactly as it stands (quotes kept); empty for an empty or null line.
CStr ParseStartFile(const char* line);

// The editor's application object: the start file from the command line
// and the main frame it builds and shows.
class COobEditorApp : public QApplication {
    Q_OBJECT

public:
    COobEditorApp(int& argc, char** argv);
    ~COobEditorApp() override;

    // The start-up: false ends the program before the event loop.
    bool InitInstance();
    void SetStartFile(const char* line) { m_startFile = ParseStartFile(line); }
    const CStr& GetStartFile() const { return m_startFile; }
    COobEditorFrame* GetMainFrame() const { return m_frame.get(); }

private:
    CStr m_startFile;
    std::unique_ptr<CWaitCursorHook> m_cursorHook;
    std::unique_ptr<COobEditorFrame> m_frame;
};
