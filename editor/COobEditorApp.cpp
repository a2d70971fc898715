/*
 * Starts the editor: installs the wait cursor hook, turns the command line into one start file
 * name and shows the main frame maximized. The application owns both hook and frame; its
 * destructor deletes the frame first, while the hook is still set.
 */
#include "COobEditorApp.h"

#include "CBusyCursor.h"
#include "COobEditorFrame.h"
#include "CWaitCursorHook.h"

#include <cstdio>

COobEditorApp::COobEditorApp(int& argc, char** argv) : QApplication(argc, argv) {}

COobEditorApp::~COobEditorApp()
{
    m_frame.reset();
    SetCursorHook(nullptr);
}

CStr ParseStartFile(const char* line)
{
    if (!line)
        return CStr();
    while (*line == ' ' || *line == '\t')
        ++line;
    return CStr(line);
}

bool COobEditorApp::InitInstance()
{
    setOrganizationName(QStringLiteral("Tollgrave"));
    setApplicationName(QStringLiteral("obedit"));
    m_cursorHook = std::make_unique<CWaitCursorHook>();
    SetCursorHook(m_cursorHook.get());

    QStringList arguments = QApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    // Joining with blanks lets an unquoted path with single blanks work: the arguments "My" and
    // "File.oob" give "My File.oob".
    SetStartFile(arguments.join(' ').toLocal8Bit().constData());

    m_frame = std::make_unique<COobEditorFrame>(m_startFile.GetText());
    if (!m_frame->Create("Ironvale Order of Battle Editor")) {
        std::fprintf(stderr, "obedit: the main window could not be made: %s\n", m_frame->GetCreateError().GetText());
        return false;
    }
    m_frame->showMaximized();
    return true;
}
