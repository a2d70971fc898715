/*
 * Gathers a file dialog's settings into a request, runs it and keeps the chosen path; a cancelled
 * run leaves the path from an earlier one untouched.
 */
#include "CFileDialogs.h"

CFileDialog::CFileDialog(CFileDialogRequest::EKind kind, const char* defaultExtension, const char* defaultFileName,
                         unsigned int flags, const char* filter, QWidget* owner)
    : m_request{kind, owner, CStr(defaultExtension).GetText(), CStr(defaultFileName).GetText(),
                CStr(filter).GetText(), flags}
{
}

bool CFileDialog::DoModal()
{
    const std::optional<std::string> path = RunFileDialog(m_request);
    if (!path)
        return false;
    m_path = path->c_str();
    return true;
}
