/*
 * Shows a modal message box, or passes the same question to an installed sink and returns its
 * answer. The program's button and icon values are translated to Qt's on the way in, and the
 * pressed button is translated back on the way out. The sink is shared by all callers and is
 * looked up at each call.
 */
#include "MessageBox.h"

#include <QMessageBox>

namespace {
MessageBoxSink& Sink()
{
    static MessageBoxSink sink;
    return sink;
}

// MESSAGE_OK leaves the switch and shares the final return, so a value outside the enum also gets
// an OK button.
QMessageBox::StandardButtons ButtonsOf(EMessageButtons buttons)
{
    switch (buttons) {
    case MESSAGE_OK_CANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MESSAGE_YES_NO:
        return QMessageBox::Yes | QMessageBox::No;
    case MESSAGE_YES_NO_CANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MESSAGE_OK:
        break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(EMessageIcon icon)
{
    switch (icon) {
    case ICON_QUESTION:
        return QMessageBox::Question;
    case ICON_WARNING:
        return QMessageBox::Warning;
    case ICON_INFORMATION:
        return QMessageBox::Information;
    case ICON_ERROR:
        return QMessageBox::Critical;
    case ICON_NONE:
        break;
    }
    return QMessageBox::NoIcon;
}

EMessageAnswer AnswerOf(int button, EMessageButtons buttons)
{
    switch (button) {
    case QMessageBox::Ok:
        return ANSWER_OK;
    case QMessageBox::Yes:
        return ANSWER_YES;
    case QMessageBox::No:
        return ANSWER_NO;
    case QMessageBox::Cancel:
        return ANSWER_CANCEL;
    default:
        break;
    }
    // Reached when Qt reports none of the four known buttons. The answer is then chosen from the
    // buttons offered, so the caller never gets one the box did not have.
    if (buttons == MESSAGE_OK_CANCEL || buttons == MESSAGE_YES_NO_CANCEL)
        return ANSWER_CANCEL;
    return buttons == MESSAGE_YES_NO ? ANSWER_NO : ANSWER_OK;
}
}

EMessageAnswer ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                              EMessageButtons buttons, EMessageIcon icon)
{
    // The braces fill CMessageBoxRequest by position, so its fields must keep this order.
    if (Sink())
        return Sink()({owner, text, caption, buttons, icon});
    // Each byte of the text becomes one Latin-1 character, and c_str() ends the text at its first
    // null byte.
    QMessageBox box(IconOf(icon), QString::fromLatin1(caption.c_str()), QString::fromLatin1(text.c_str()),
                    ButtonsOf(buttons), owner);
    // Texts may hold what other players typed: never markup.
    box.setTextFormat(Qt::PlainText);
    return AnswerOf(box.exec(), buttons);
}

void SetMessageBoxSink(MessageBoxSink sink)
{
    Sink() = std::move(sink);
}
