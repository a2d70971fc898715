#pragma once

#include "CMemberCallback.h"
#include "CStr.h"

#include <QDialog>
#include <QString>

#include <memory>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

// "Comm Dialog", the chat window of network play (modeless): Enter sends the
// input line as this player's line, to everybody or to the own side only;
// every line sent or received joins the history. The window exists while it
// is shown.
class CCommDialog : public QDialog {
    Q_OBJECT

public:
    enum : int { ID_INPUT = 101, ID_HISTORY = 102, ID_SIDE_ONLY = 103 };
    static constexpr int MAX_TEXT_LENGTH = 1023; // of the input line and of the history
    static constexpr int FLASH_MS = 100;         // the caption flash for a new line

    explicit CCommDialog(QWidget* parent);
    ~CCommDialog() override;

    void SetPlayerName(const CStr& name) { m_playerName = name; }
    // Called with the composed line and the private flag set.
    void SetSendCallback(std::unique_ptr<CMemberCallback> callback) { m_sendCallback = std::move(callback); }

    // Shows the window and adds the line to the history, of which the last
    // 1023 characters stay ("\r\n" between lines), scrolled to its end; the
    // caption flashes once.
    void AddLine(const char* text);
    // Enter: the input line becomes "name: text", or "(name): text" for the
    // own side only, joins the history and goes to the send callback; an
    // empty input too.
    void SendInputLine();

    // The last line composed, and whether it was for the own side only.
    const CStr& GetLine() const { return m_line; }
    bool IsPrivate() const { return m_private; }
    // With "\r\n" between lines, as it travels.
    const QString& GetHistory() const { return m_history; }

private:
    QLineEdit* m_input;
    QPlainTextEdit* m_historyView;
    QCheckBox* m_sideOnlyBox;
    CStr m_playerName;
    CStr m_line;
    bool m_private = false;
    QString m_history;
    std::unique_ptr<CMemberCallback> m_sendCallback;
};
