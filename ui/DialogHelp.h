#pragma once

class QWidget;

// The game's help file.
constexpr const char* GAME_HELP_FILE = "irv.hlp";

// A dialog's Help button: the game's help on the topic of the dialog's
// caption (the index, with the caption typed in, when it has none).
void OnDialogHelp(QWidget& dialog);
