/*
 * Looks up a dialog's title, in local 8-bit text, as the help keyword.
 */
#include "DialogHelp.h"

#include "CHelpWindow.h"

#include <QWidget>

void OnDialogHelp(QWidget& dialog)
{
    ShowHelp(&dialog, GAME_HELP_FILE, HELP_KEY, dialog.windowTitle().toLocal8Bit().constData());
}
