#pragma once

#include <functional>
#include <optional>
#include <string>

class QWidget;

// What a file dialog is to show. The filter is in the program's own form:
// pairs of a description and a pattern, each followed by a bar, as in
// "Battle Files (*.btl)|*.btl|".
struct CFileDialogRequest {
    enum EKind { OPEN, SAVE };
    // Option bits beyond the kind's own behaviour.
    enum EFlag : unsigned int {
        OVERWRITE_PROMPT = 0x2, // Save asks before replacing a file
        HIDE_READ_ONLY = 0x4,
        NO_CHANGE_DIR = 0x8,    // the working folder never changes anyway
        FILE_MUST_EXIST = 0x1000,
    };

    EKind kind;
    QWidget* owner; // the dialog is centred on it; null for none
    std::string defaultExtension;
    std::string defaultFileName;
    std::string filter;
    unsigned int flags;
};

// Qt's name filters of a filter in the program's form: one entry per pair,
// the description where it names its patterns, else the description with
// the pattern in brackets. A pair without a pattern is dropped.
std::string ConvertFileFilter(const std::string& filter);

// Shows a file dialog in the working folder ".", centred on its owner; the
// chosen full path, or none when the user cancelled.
std::optional<std::string> RunFileDialog(const CFileDialogRequest& request);

// Where file dialogs go instead of the screen (tests); an empty function
// restores the screen.
using FileDialogSink = std::function<std::optional<std::string>(const CFileDialogRequest& request)>;
void SetFileDialogSink(FileDialogSink sink);
