#pragma once

#include <QDialog>

class CAdvantageSlider;

// "AdvantageDialog": the `Advantage` on a trackbar, +100 (the first side's
// end) at the left to -100 at the right. The caller sets the value before
// the dialog runs and reads it after OK.
class CAdvantageDialog : public QDialog {
    Q_OBJECT

public:
    enum : int {
        ID_TRACKBAR = 101,
        ID_SIDE0_TEXT = 102,
        ID_SIDE1_TEXT = 103,
        ID_HELP = 9,
    };

    explicit CAdvantageDialog(QWidget* frame);

    void SetValue(int advantage);
    int GetValue() const { return m_value; }
    CAdvantageSlider& GetSlider() { return *m_slider; }

    // Takes the trackbar's value, whatever ends the dialog.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    CAdvantageSlider* m_slider;
    int m_value = 0;
};
