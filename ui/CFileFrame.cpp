#include "CFileFrame.h"

#include "CBusyCursor.h"
#include "CFileDialogs.h"
#include "CGame.h"
#include "FrameCommands.h"
#include "MessageBox.h"

#include <QSettings>

#include <fstream>

CFileFrame::CFileFrame(const char* startFileName, EStartMode startMode, bool openFlag)
    : m_startFileName(startFileName), m_startMode(startMode), m_openFlag(openFlag)
{
    BindCommand(frame::ID_FILE_EXIT, [this] { OnFileExit(); });
}

CFileFrame::~CFileFrame() = default;

bool CFileFrame::OnStartup()
{
    if (!CViewFrame::OnStartup())
        return false;
    repaint();
    if (!m_openFlag && m_startMode == START_NORMAL && !m_startFileName.IsEmpty())
        OpenScenario(m_startFileName.GetText());
    return true;
}

void CFileFrame::NewDocument()
{
    COpenFileDialog dialog("scn", "",
                           CFileDialogRequest::HIDE_READ_ONLY | CFileDialogRequest::NO_CHANGE_DIR |
                               CFileDialogRequest::FILE_MUST_EXIST,
                           "Scenario Files (*.scn)|*.scn|", this);
    if (dialog.DoModal())
        OpenScenario(dialog.GetPathName().GetText());
}

bool CFileFrame::OpenScenario(const char* fileName)
{
    std::ifstream in(fileName);
    if (!in) {
        ShowMessageBox(this, "Unable to open scenario file", "File Read Error", MESSAGE_OK, ICON_WARNING);
        return false;
    }
    const int computerRun[2] = {0, 0};
    const bool aiFog[2] = {false, false};
    const unsigned int rules = QSettings().value("Options/rules", 0).toUInt();
    CBusyCursor busy;
    const bool read = GetGame().StartScenario(in, computerRun, aiFog, rules);
    busy.Restore();
    if (!read)
        ShowMessageBox(this, "Error reading scenario file", "File Read Error", MESSAGE_OK, ICON_WARNING);
    SetFileChanged(true);
    OnGameStarted();
    return read;
}
