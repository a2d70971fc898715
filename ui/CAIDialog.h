#pragma once

#include "CStr.h"

#include <QDialog>
#include <QTimer>

#include <memory>

class CMemberCallback;
class QPlainTextEdit;
class QPushButton;

// "AIDialog": the computer's actions one at a time. Each text it is given
// waits for its OK (Step, Enter, or the timer while Run is on), through
// which the frame's A/I layer performs the action or computes the next.
// Made once with the frame and only shown and hidden; while a text is
// shown the frame takes no input (the dialog is window-modal to it).
class CAIDialog : public QDialog {
    Q_OBJECT

public:
    enum : int {
        ID_TEXT = 1401,
        ID_STEP = 1,
        ID_RUN = 1402,
        ID_CANCEL = 2,
        ID_HELP = 9,
    };
    // The time a text stays before the timer presses OK, in ms.
    static constexpr int NORMAL_DELAY = 1000;
    static constexpr int LONGEST_DELAY = 16000;
    static constexpr int SHORTEST_DELAY = 1;
    // The text of a move that the fog of war hides.
    static constexpr const char* HIDDEN_MOVE_TEXT = "Moving units at unknown location\nto hex at unknown location";

    explicit CAIDialog(QWidget* frame);
    ~CAIDialog() override;

    // The dialog owns them; without a Cancel callback Cancel calls OK's.
    void SetCallbacks(std::unique_ptr<CMemberCallback> ok, std::unique_ptr<CMemberCallback> cancel);

    // The text, resolved for the acting side, waits for its OK. At a delay
    // of 0 it is not shown and the OK follows at once.
    void Show(const char* text, bool cancelEnabled);

    void OnOK();
    void OnCancel();
    void OnRun();
    void OnHelp();
    // The speeds (F5 to F8).
    void OnSlower();
    void OnNormalSpeed();
    void OnFaster();
    void OnFastest();

    const CStr& GetText() const { return m_text; }
    bool IsRunning() const { return m_running; }
    int GetDelay() const { return m_delay; }
    bool WasShownOnce() const { return m_shownOnce; }
    // A text was given and its OK or Cancel has not come yet.
    bool IsWaiting() const { return m_waiting; }
    bool IsTimerSet() const { return m_timer.isActive(); }
    int GetTimerInterval() const { return m_timer.interval(); }
    QPlainTextEdit* GetEdit() const { return m_edit; }

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The first showing places the dialog again, with its frame known.
    void showEvent(QShowEvent* event) override;

private:
    void ShowText();
    // After a speed change of a dialog shown once: Run when it is off,
    // else, when asked, the waiting text's OK.
    void RunOrStep(bool step);

    QPlainTextEdit* m_edit;
    QPushButton* m_step;
    QPushButton* m_run;
    QPushButton* m_cancel;
    std::unique_ptr<CMemberCallback> m_okCallback;
    std::unique_ptr<CMemberCallback> m_cancelCallback;
    QTimer m_timer; // timer 1
    CStr m_text;
    bool m_shownOnce = false;
    bool m_placedOnScreen = false;
    bool m_running = false;
    bool m_waiting = false;
    int m_delay = NORMAL_DELAY;
};
