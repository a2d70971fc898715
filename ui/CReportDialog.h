#pragma once

#include "CStr.h"

#include <QDialog>

#include <string>

class QPlainTextEdit;
class QPushButton;

// The report box: one report in a read-only edit field (101), with OK, or
// OK and Cancel. In continuous mode the details of the report are hidden,
// the OK button reads "Stop" and the box closes itself after its delay;
// pressing "Stop" keeps it open for good. The modeless form is the play
// modes' message window: it stays parked, hidden, until a report comes.
class CReportDialog : public QDialog {
    Q_OBJECT

public:
    enum ETemplate { REPORT_OK, REPORT_OK_CANCEL };
    static constexpr int ID_EDIT = 101;
    // The prepared text's bound; a line end takes two of its places.
    static constexpr int TEXT_LIMIT = 10240;

    CReportDialog(ETemplate buttons, QWidget* parent, bool modal);
    ~CReportDialog() override;

    void SetContinuous(bool on) { m_continuous = on; }
    void SetDelay(int delay) { m_delay = delay; }
    bool IsContinuous() const { return m_continuous; }
    // Prepares the text (details, line ends, the bound) and keeps the
    // caption (empty keeps "Report Dialog"); the modeless window shows it at once.
    void SetReport(const char* text, const char* caption);
    // The prepared text, with "\r\n" line ends.
    const std::string& GetText() const { return m_text; }
    QPlainTextEdit* GetEdit() const { return m_edit; }
    QPushButton* GetOKButton() const { return m_ok; }
    bool IsTimerRunning() const { return m_timer != 0; }

    // The OK or "Stop" button.
    void OnOK();

protected:
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void ShowText();
    void KillTimer();

    QPlainTextEdit* m_edit;
    QPushButton* m_ok;
    std::string m_text;
    CStr m_caption;
    bool m_modal;
    bool m_continuous = false;
    int m_delay = 1500; // ms
    int m_timer = 0;
};

// The report text for the box: each "!" dropped, in continuous mode every
// detail gone with its line end; "\n" written "\r\n" where text follows it
// and a final one dropped; at most TEXT_LIMIT characters, a line end that
// no longer fits whole ending the text.
std::string PrepareReportText(const char* text, bool continuous);
