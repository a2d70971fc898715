#pragma once

class QWidget;

// The editor's help file: the pages in "help/obedit/" of the run folder.
constexpr const char* EDITOR_HELP_FILE = "obedit.hlp";

// A dialog's Help button: the editor's help on the topic of the dialog's
// caption.
void ShowDialogHelp(QWidget& dialog);
