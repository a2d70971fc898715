#pragma once

#include <QWidget>

class QSlider;

// The start dialogs' "Advantage" trackbar: positions 0 to 200 with a tick
// every 10, starting in the middle; the first side's name under the left
// end, the other side's under the right, "100", "0", "100" along it.
class CAdvantageSlider : public QWidget {
    Q_OBJECT

public:
    // The ids of the trackbar and of the texts at its two ends.
    CAdvantageSlider(int sliderId, int leftTextId, int rightTextId, QWidget* parent = nullptr);

    QSlider* GetSlider() const { return m_slider; }
    // 100 at the left end, -100 at the right.
    int GetAdvantage() const;
    void SetAdvantage(int advantage);

private:
    QSlider* m_slider;
};
