#pragma once

class QDialog;
class QHBoxLayout;

// The button row of the start dialogs: OK accepts, "Rules..." edits the
// given optional rules in "RuleDialogAlt" (OK keeps what it returns) and
// "Help" opens the dialog's topic.
QHBoxLayout* MakeStartDialogButtons(QDialog& dialog, int rulesId, int helpId, unsigned int& rules);
