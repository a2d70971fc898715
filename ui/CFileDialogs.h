#pragma once

#include "CStr.h"
#include "FileDialog.h"

class QWidget;

// The frames' file dialogs: Qt's own dialog in the working folder ".",
// centred on its owner, through the redirectable RunFileDialog.
class CFileDialog {
public:
    // True when the user chose a file (its full path is then kept).
    bool DoModal();
    const CStr& GetPathName() const { return m_path; }

protected:
    CFileDialog(CFileDialogRequest::EKind kind, const char* defaultExtension, const char* defaultFileName,
                unsigned int flags, const char* filter, QWidget* owner);

private:
    CFileDialogRequest m_request;
    CStr m_path;
};

class COpenFileDialog : public CFileDialog {
public:
    COpenFileDialog(const char* defaultExtension, const char* defaultFileName, unsigned int flags, const char* filter,
                    QWidget* owner)
        : CFileDialog(CFileDialogRequest::OPEN, defaultExtension, defaultFileName, flags, filter, owner)
    {
    }
};

class CSaveFileDialog : public CFileDialog {
public:
    CSaveFileDialog(const char* defaultExtension, const char* defaultFileName, unsigned int flags, const char* filter,
                    QWidget* owner)
        : CFileDialog(CFileDialogRequest::SAVE, defaultExtension, defaultFileName, flags, filter, owner)
    {
    }
};
