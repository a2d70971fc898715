#pragma once

#include <functional>
#include <string>

class QWidget;

// A message box with an OK button: the text, the caption, and the owner
// window (null for none). It returns when the user has closed it.
void ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption);

// Where message boxes go instead of the screen: programs without a user
// (tools, tests) collect them. An empty function restores the screen.
using MessageBoxSink = std::function<void(QWidget* owner, const std::string& text, const std::string& caption)>;
void SetMessageBoxSink(MessageBoxSink sink);
