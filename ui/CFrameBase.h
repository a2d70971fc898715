#pragma once

#include "CStr.h"

#include <QMainWindow>

#include <functional>
#include <iosfwd>
#include <map>

class CFileTypeInfo;
class QAction;

// The first layer of a main frame: the current document's name, its
// changed and binary flags and the dialogue of New, Open, Save, Save As and
// Exit. What a document is, and how it is read and written, the derived
// frame decides through the virtual operations.
//
// It also turns Qt's events into the frame's chained messages: Create runs
// every layer's OnCreate (base first); a close asks OnClose, and an accepted
// close runs OnDestroy; resizing and minimising call OnSize; keys reach
// OnKeyDown and OnKeyUp from the frame and from every child registered as a
// key source, whatever has the focus. Commands are QActions by id: a layer
// binds the ids it handles, and UpdateCommands asks every binding for its
// state in one pass; an id nobody binds stays disabled.
class CFrameBase : public QMainWindow {
    Q_OBJECT

public:
    enum ESizeType { SIZE_RESTORED, SIZE_MINIMISED, SIZE_MAXIMISED };

    // The name may be null for none.
    explicit CFrameBase(const char* fileName = nullptr);
    ~CFrameBase() override;

    // Titles the window and runs every layer's creation; false when one
    // failed, GetCreateError then tells why.
    bool Create(const char* title);
    const CStr& GetCreateError() const { return m_createError; }

    virtual bool SaveModified();
    virtual void SaveFile();
    virtual void SaveFileAs();
    virtual void NewDocument() = 0;
    virtual bool ReadDocument(std::istream& in);
    virtual bool WriteDocument(std::ostream& out);
    virtual void GetOpenFileType(CFileTypeInfo& info);
    virtual void GetSaveFileType(CFileTypeInfo& info);

    void NewFile();
    void OpenFile();
    // Read or write the named file through ReadDocument / WriteDocument,
    // telling a failure in a message box; the name becomes the document's
    // only when the whole file was read or written. Writing never loses the
    // old file.
    bool ReadFromFile(const CStr& path);
    bool WriteToFile(const CStr& path);
    // A document reader that has already told the user why it refused, or
    // whose question the user cancelled, notes it, so that no second message
    // follows; a caller clears it before each read.
    void SetReadRefusalShown(bool shown) { m_readRefusalShown = shown; }
    bool IsReadRefusalShown() const { return m_readRefusalShown; }
    // Command 108: posts a close, which asks SaveModified.
    void OnFileExit();

    void SetFileName(const char* name);
    const CStr& GetFileName() const { return m_fileName; }
    void SetFileChanged(bool changed) { m_fileChanged = changed; }
    bool IsFileChanged() const { return m_fileChanged; }
    bool IsBinary() const { return m_binary; }

    // The command of an id, made by the frame's command table.
    QAction* GetCommand(int id) const;
    // Runs a command as its menu item or button would: nothing when it is
    // disabled.
    void RunCommand(int id);
    // Enables and checks every command by its binding.
    void UpdateCommands();

protected:
    using CommandHandler = std::function<void()>;
    using CommandQuery = std::function<bool()>;
    // A layer's handler of an id, with whether it is enabled (always when
    // none is given) and, for an item with a check mark, whether it is checked.
    void BindCommand(int id, CommandHandler handler, CommandQuery enabled = {}, CommandQuery checked = {});
    // Makes the command of an id, a child of the frame.
    QAction* AddCommand(int id, const QString& text);
    // The same from a command table's row: Qt key sequences separated by
    // "; " and the status text, "\n" and the tool tip, each null for none.
    QAction* AddCommand(int id, const char* text, const char* keys, const char* tip);

    // Layer messages; each override calls its base first.
    virtual int OnCreate(); // -1 fails the creation
    virtual bool OnClose(); // true lets the window close
    virtual void OnDestroy();
    virtual void OnSize(ESizeType type, int width, int height);
    // True when the key was handled (it then goes no further).
    virtual bool OnKeyDown(int key, bool repeat);
    virtual bool OnKeyUp(int key, bool repeat);

    void SetCreateError(const char* reason) { m_createError = reason; }
    // Keys pressed while the child has the focus reach the frame first.
    void AddKeySource(QWidget* child);
    // The client area: the window below its menu bar.
    QRect GetClientRect() const;

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct CBinding {
        CommandHandler handler;
        CommandQuery enabled;
        CommandQuery checked;
    };

    void SizeFromState();
    // The frame's file type for a save or an open; its binary flag becomes the frame's.
    CFileTypeInfo TakeFileType(bool save);
    bool AskFileName(bool save, const CFileTypeInfo& info, CStr& path);

    bool m_fileChanged = false;
    bool m_readRefusalShown = false;
    CStr m_fileName;
    bool m_binary = false;
    CStr m_createError;
    bool m_destroyed = false;
    std::map<int, CBinding> m_bindings;
    std::map<int, QAction*> m_commands;
};
