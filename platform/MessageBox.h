#pragma once

#include <functional>
#include <string>

class QWidget;

// The buttons a message box offers and the answer it gives.
enum EMessageButtons { MESSAGE_OK, MESSAGE_OK_CANCEL, MESSAGE_YES_NO, MESSAGE_YES_NO_CANCEL };
enum EMessageAnswer { ANSWER_OK, ANSWER_CANCEL, ANSWER_YES, ANSWER_NO };
// The icon beside the text; the warning icon is the exclamation mark.
enum EMessageIcon { ICON_NONE, ICON_QUESTION, ICON_WARNING, ICON_INFORMATION, ICON_ERROR };

struct CMessageBoxRequest {
    QWidget* owner; // null for none
    std::string text;
    std::string caption;
    EMessageButtons buttons;
    EMessageIcon icon;
};

// A modal message box: the text, the caption, the owner window (null for
// none), the buttons and the icon. It returns the button the user chose;
// closing the box without one answers Cancel when it has a Cancel button,
// else No when it has No, else OK.
EMessageAnswer ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                              EMessageButtons buttons = MESSAGE_OK, EMessageIcon icon = ICON_NONE);

// Where message boxes go instead of the screen: programs without a user
// (tools, tests) collect them and give the answer. An empty function
// restores the screen.
using MessageBoxSink = std::function<EMessageAnswer(const CMessageBoxRequest& request)>;
void SetMessageBoxSink(MessageBoxSink sink);
