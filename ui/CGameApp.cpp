/*
 * Starts and ends the game's process. InitInstance sets the shared globals, installs the cursor
 * hook and parses the command line, and the start file name, mode and open flag this leaves in the
 * members then go to the main frame's constructor. The destructor takes the prompt, frame and hook
 * down in an order that leaves no global pointing at a destroyed object.
 */
#include "CGameApp.h"

#include "CGame.h"
#include "CHexInfoWnd.h"
#include "CMainFrame.h"
#include "CWaitCursorHook.h"
#include "DialogHelp.h"
#include "GameStartup.h"
#include "HostAddressDialog.h"
#include "NetworkSettings.h"

#include <cstdio>
#include <sstream>

namespace {
void SkipBlanks(std::istream& in)
{
    while (in.peek() == ' ' || in.peek() == '\t')
        in.get();
}
}

CGameApp::CGameApp(int& argc, char** argv) : QApplication(argc, argv) {}

CGameApp::~CGameApp()
{
    // The prompt's lambda holds a raw frame pointer, so it goes before the frame. The hook stays
    // installed while the frame is destroyed and is removed before its member frees it.
    SetHostAddressPrompt({});
    m_frame.reset();
    SetCursorHook(nullptr);
}

bool CGameApp::InitInstance()
{
    setOrganizationName(QStringLiteral("Tollgrave"));
    g_gameTitle = "Brackenridge";
    setApplicationName(QString::fromLatin1(g_gameTitle.GetText()));
    m_helpFile = GAME_HELP_FILE;
    // The visibility, side names, nationality sides and day-and-night air,
    // all before the game state is built.
    InitialiseGameSettings();
    m_cursorHook = std::make_unique<CWaitCursorHook>();
    SetCursorHook(m_cursorHook.get());

    QStringList arguments = QApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    // Joining drops the shell's quoting, but a file name with blanks survives because the parser
    // takes the rest of the line as one name.
    ParseCommandLine(arguments.join(' ').toLocal8Bit().constData());

    m_frame = std::make_unique<CMainFrame>(m_startFileName.GetText(), m_startMode, m_openFlag);
    // Side 1's markers go left in the unit boxes; distances are in miles.
    m_frame->GetInfoWindow().SetSidePlacement(false);
    m_frame->GetInfoWindow().SetDistanceUnit("mi");
    m_frame->GetGame().m_reactionFireFactor = 1.5;
    if (!m_frame->Create("Brackenridge")) {
        std::fprintf(stderr, "brackenridge: the main window could not be made: %s\n",
                     m_frame->GetCreateError().GetText());
        return false;
    }
    CMainFrame* frame = m_frame.get();
    SetHostAddressPrompt([frame](CStr& address) { return AskHostAddressInDialog(frame, address); });
    m_frame->showMaximized();
    return true;
}

void ParseCommandLine(const char* line, CStr& startFileName, EStartMode& startMode, bool& openFlag)
{
    if (!line || !*line)
        return;
    std::istringstream in(line);
    SkipBlanks(in);
    while (in.peek() == '-') {
        // Each pass eats one group and the blank that ends it: "-ho my battle" sets START_HOST and
        // the open flag, then leaves "my battle" as the name. A name that itself begins with "-"
        // is read as options.
        for (int c = in.get(); c != EOF && c != ' ' && c != '\t'; c = in.get()) {
            switch (c) {
            case 'h':
                startMode = START_HOST;
                break;
            case 'c':
                startMode = START_CALLER;
                break;
            case 'e':
                startMode = START_PBEM;
                break;
            case 't':
                startMode = START_HOT_SEAT;
                break;
            case 'l':
                startMode = START_LOBBY;
                break;
            case 'o':
                openFlag = true;
                break;
            default: // 'f' and everything else
                break;
            }
        }
        SkipBlanks(in);
    }
    startFileName.GetLine(in);
}
