/*
 * Looks up help by the dialog's window title, so renaming a dialog changes its topic.
 */
#include "EditorHelp.h"

#include "CHelpWindow.h"

#include <QWidget>

void ShowDialogHelp(QWidget& dialog)
{
    ShowHelp(&dialog, EDITOR_HELP_FILE, HELP_KEY, dialog.windowTitle().toLocal8Bit().constData());
}
