#pragma once

#include <QDialogButtonBox>

class QDialog;

// The button row of a game dialog: its accept and reject buttons close it
// so, and Help, when asked for, opens the game's help on the dialog's
// caption. The dialog becomes window-modal to its parent, as the game's
// dialogs are, so the help window stays usable beside it.
QDialogButtonBox* MakeDialogButtons(QDialog& dialog, QDialogButtonBox::StandardButtons buttons, bool help = true);
