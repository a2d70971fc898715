#pragma once

#include <QDialog>

class QLineEdit;

// "Timer Dialog": the time limit of a turn in minutes, 0 for none.
class CTimerDialog : public QDialog {
    Q_OBJECT

public:
    enum : int { ID_MINUTES = 101 };
    static constexpr int MAX_TEXT_LENGTH = 255;

    CTimerDialog(QWidget* parent, int minutes);

    // Read back as the dialog closes, however it closes (ReadMinutes).
    int GetMinutes() const { return m_minutes; }
    // The number the text starts with, after blanks and an optional sign,
    // as far as its digits go (255 characters at most); 0 without one, and
    // the nearest end of the int range beyond it.
    static int ReadMinutes(const QString& text);

    void done(int result) override;

private:
    QLineEdit* m_edit;
    int m_minutes;
};
