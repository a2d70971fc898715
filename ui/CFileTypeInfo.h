#pragma once

#include "CStr.h"

// What the file dialogs of a frame are to show, filled by the frame's
// GetOpenFileType or GetSaveFileType.
class CFileTypeInfo {
public:
    void SetFilter(const char* filter) { m_filter = filter; }
    void SetDefaultExtension(const char* extension) { m_defaultExtension = extension; }
    void SetDefaultFileName(const char* name) { m_defaultFileName = name; }

    unsigned int m_flags = 0; // CFileDialogRequest option bits
    // Pairs of a description and a pattern, each followed by a bar, as in
    // "Battle Files (*.btl)|*.btl|".
    CStr m_filter;
    CStr m_defaultExtension; // appended when the user types none
    CStr m_defaultFileName;
    bool m_binary = false; // the file is opened in binary mode
};
