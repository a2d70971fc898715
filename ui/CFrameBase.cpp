/*
 * Gives a main window its document handling, its command table and its window events. New, Open
 * and closing first pass through SaveModified; reading and writing go through ReadDocument and
 * WriteDocument, which a derived frame overrides, and m_fileName and m_fileChanged are updated
 * only after success. Commands join an action and a binding by id: RunCommand executes the binding
 * and UpdateCommands brings the actions in line with the state. Size, key and close events are
 * passed on to the On... methods.
 */
#include "CFrameBase.h"

#include "AtomicFile.h"
#include "CFileDialogs.h"
#include "CFileTypeInfo.h"
#include "MessageBox.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>

#include <fstream>

CFrameBase::CFrameBase(const char* fileName) : m_fileName(fileName) {}

CFrameBase::~CFrameBase() = default;

bool CFrameBase::Create(const char* title)
{
    setWindowTitle(QString::fromLatin1(title));
    // Only -1 from OnCreate means failure; other values count as success.
    return OnCreate() != -1;
}

int CFrameBase::OnCreate()
{
    return 0;
}

// True means the caller may go on and replace or close the document.
bool CFrameBase::SaveModified()
{
    if (!m_fileChanged)
        return true;
    const EMessageAnswer answer = ShowMessageBox(this, "Do you want to save the current file?", "File Has Changed",
                                                 MESSAGE_YES_NO_CANCEL, ICON_QUESTION);
    repaint();
    if (answer == ANSWER_CANCEL)
        return false;
    if (answer == ANSWER_YES) {
        SaveFile();
        // SaveFile returns nothing, so the flag tells the outcome: it is still set after a failed
        // write or a cancelled file dialog, and the caller then stops.
        return !m_fileChanged;
    }
    m_fileChanged = false;
    return true;
}

void CFrameBase::SaveFile()
{
    if (m_fileName.IsEmpty()) {
        SaveFileAs();
        return;
    }
    TakeFileType(true);
    // A copy is passed because WriteToFile takes a reference and sets m_fileName itself.
    WriteToFile(CStr(m_fileName));
}

void CFrameBase::SaveFileAs()
{
    const CFileTypeInfo info = TakeFileType(true);
    CStr path;
    if (AskFileName(true, info, path))
        WriteToFile(path);
}

void CFrameBase::NewFile()
{
    if (!SaveModified())
        return;
    // Name and flag are reset before NewDocument, so whatever it sets for the new document stays.
    SetFileName("");
    m_fileChanged = false;
    NewDocument();
}

void CFrameBase::OpenFile()
{
    if (!SaveModified())
        return;
    const CFileTypeInfo info = TakeFileType(false);
    CStr path;
    if (AskFileName(false, info, path))
        ReadFromFile(path);
}

// Must run before ReadFromFile, which opens the file in the mode kept in m_binary.
CFileTypeInfo CFrameBase::TakeFileType(bool save)
{
    CFileTypeInfo info;
    if (save)
        GetSaveFileType(info);
    else
        GetOpenFileType(info);
    m_binary = info.m_binary;
    return info;
}

// The path is meaningful only when the result is true. The frame is repainted at once before the
// dialog and after a choice, so it is up to date before a long read or write begins.
bool CFrameBase::AskFileName(bool save, const CFileTypeInfo& info, CStr& path)
{
    repaint();
    const char* extension = info.m_defaultExtension.GetText();
    const char* name = info.m_defaultFileName.GetText();
    const char* filter = info.m_filter.GetText();
    bool chosen = false;
    if (save) {
        CSaveFileDialog dialog(extension, name, info.m_flags, filter, this);
        chosen = dialog.DoModal();
        path = dialog.GetPathName();
    } else {
        COpenFileDialog dialog(extension, name, info.m_flags, filter, this);
        chosen = dialog.DoModal();
        path = dialog.GetPathName();
    }
    if (chosen)
        repaint();
    return chosen;
}

bool CFrameBase::ReadFromFile(const CStr& path)
{
    std::ifstream in(path.GetText(), m_binary ? std::ios::in | std::ios::binary : std::ios::in);
    if (!in) {
        ShowMessageBox(this, "Unable to open file", "File Read Error", MESSAGE_OK, ICON_WARNING);
        return false;
    }
    // Cleared before each read, so that only a refusal shown during this ReadDocument suppresses
    // the general error message.
    SetReadRefusalShown(false);
    if (!ReadDocument(in)) {
        if (!m_readRefusalShown)
            ShowMessageBox(this, "Error reading file", "File Read Error", MESSAGE_OK, ICON_WARNING);
        return false;
    }
    SetFileName(path.GetText());
    m_fileChanged = false;
    return true;
}

bool CFrameBase::WriteToFile(const CStr& path)
{
    // Starts as the write failure, which is also the text used when the failure is neither of
    // opening nor of closing.
    EAtomicWriteFailure failure = ATOMIC_WRITE_FAILED;
    if (!WriteFileAtomically(
            path.GetText(), [this](std::ostream& out) { return WriteDocument(out); }, &failure)) {
        const char* text = failure == ATOMIC_OPEN_FAILED    ? "Unable to open file"
                           : failure == ATOMIC_CLOSE_FAILED ? "Error closing file"
                                                            : "Error writing file";
        ShowMessageBox(this, text, "File Write Error", MESSAGE_OK, ICON_WARNING);
        return false;
    }
    // Reached only after a complete write, so a failed Save As keeps the old name and leaves the
    // document marked as changed.
    SetFileName(path.GetText());
    m_fileChanged = false;
    return true;
}

bool CFrameBase::ReadDocument(std::istream&)
{
    return true;
}

bool CFrameBase::WriteDocument(std::ostream&)
{
    return true;
}

void CFrameBase::GetOpenFileType(CFileTypeInfo&) {}

void CFrameBase::GetSaveFileType(CFileTypeInfo&) {}

void CFrameBase::SetFileName(const char* name)
{
    // Compares addresses, not texts: a name that points into m_fileName's own buffer must not be
    // assigned to it while that buffer is being replaced.
    if (name != m_fileName.GetText())
        m_fileName = name;
}

void CFrameBase::OnFileExit()
{
    // Closing waits for the event loop, so the command handler and the UpdateCommands call after
    // it finish before the frame goes through its close.
    QTimer::singleShot(0, this, [this] { close(); });
}

QAction* CFrameBase::AddCommand(int id, const QString& text)
{
    QAction* action = new QAction(text, this);
    // Stays disabled until UpdateCommands finds a binding for the id that allows it.
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    m_commands[id] = action;
    return action;
}

QAction* CFrameBase::AddCommand(int id, const char* text, const char* keys, const char* tip)
{
    QAction* action = AddCommand(id, QString::fromLatin1(text));
    if (keys)
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(keys)));
    if (tip) {
        // The tip holds the status text and the tool tip, divided by a line break: "Open a
        // file\nOpen" shows "Open" as the tool tip. Without a break both get the whole text.
        const QStringList parts = QString::fromLatin1(tip).split('\n');
        action->setStatusTip(parts.front());
        action->setToolTip(parts.back());
    }
    return action;
}

QAction* CFrameBase::GetCommand(int id) const
{
    const auto found = m_commands.find(id);
    return found == m_commands.end() ? nullptr : found->second;
}

void CFrameBase::BindCommand(int id, CommandHandler handler, CommandQuery enabled, CommandQuery checked)
{
    m_bindings[id] = {std::move(handler), std::move(enabled), std::move(checked)};
}

void CFrameBase::RunCommand(int id)
{
    // The enabling query is asked again here, because the action shows only the state of the last
    // UpdateCommands. A binding without a query is always enabled.
    const auto found = m_bindings.find(id);
    if (found == m_bindings.end() || (found->second.enabled && !found->second.enabled()))
        return;
    found->second.handler();
    UpdateCommands();
}

void CFrameBase::UpdateCommands()
{
    for (const auto& [id, action] : m_commands) {
        const auto found = m_bindings.find(id);
        if (found == m_bindings.end()) {
            action->setEnabled(false);
            continue;
        }
        const CBinding& binding = found->second;
        action->setEnabled(!binding.enabled || binding.enabled());
        // An action must be checkable before it can show a check. Setting the check does not emit
        // triggered, so no command runs from here.
        action->setCheckable(bool(binding.checked));
        if (binding.checked)
            action->setChecked(binding.checked());
    }
}

bool CFrameBase::OnClose()
{
    return SaveModified();
}

void CFrameBase::OnDestroy() {}

void CFrameBase::OnSize(ESizeType, int, int) {}

bool CFrameBase::OnKeyDown(int, bool)
{
    return false;
}

bool CFrameBase::OnKeyUp(int, bool)
{
    return false;
}

void CFrameBase::AddKeySource(QWidget* child)
{
    child->installEventFilter(this);
}

// The area below the menu, in frame coordinates; toolbars and status bar are not taken off.
// QRect's bottom() is the last row inside, hence the 1: a menu 22 high at the top ends at row 21,
// and a frame 600 high leaves 578 rows from row 22.
QRect CFrameBase::GetClientRect() const
{
    const QWidget* menu = menuWidget();
    const int top = menu && menu->isVisibleTo(this) ? menu->geometry().bottom() + 1 : 0;
    return QRect(0, top, width(), std::max(0, height() - top));
}

void CFrameBase::closeEvent(QCloseEvent* event)
{
    // Once destroyed, further close events are ignored, so OnDestroy runs once. The flag is set
    // before that call, which covers a close requested from within it.
    if (m_destroyed || !OnClose()) {
        event->ignore();
        return;
    }
    event->accept();
    m_destroyed = true;
    OnDestroy();
}

void CFrameBase::SizeFromState()
{
    if (isMinimized()) {
        OnSize(SIZE_MINIMISED, 0, 0);
        return;
    }
    const QRect client = GetClientRect();
    OnSize(isMaximized() ? SIZE_MAXIMISED : SIZE_RESTORED, client.width(), client.height());
}

bool CFrameBase::event(QEvent* event)
{
    // The base class goes first, so that the menu has its new place when SizeFromState measures
    // it.
    const bool handled = QMainWindow::event(event);
    // Qt has placed the menu, toolbars and status bar anew.
    if (event->type() == QEvent::LayoutRequest)
        SizeFromState();
    return handled;
}

void CFrameBase::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    SizeFromState();
}

void CFrameBase::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        SizeFromState();
}

void CFrameBase::keyPressEvent(QKeyEvent* event)
{
    if (!OnKeyDown(event->key(), event->isAutoRepeat()))
        QMainWindow::keyPressEvent(event);
}

void CFrameBase::keyReleaseEvent(QKeyEvent* event)
{
    if (!OnKeyUp(event->key(), event->isAutoRepeat()))
        QMainWindow::keyReleaseEvent(event);
}

// Sees the keys of the children given to AddKeySource before they do. True from OnKeyDown or
// OnKeyUp consumes the key; false lets the child have it.
bool CFrameBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return OnKeyDown(key->key(), key->isAutoRepeat());
    }
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return OnKeyUp(key->key(), key->isAutoRepeat());
    }
    return QMainWindow::eventFilter(watched, event);
}
