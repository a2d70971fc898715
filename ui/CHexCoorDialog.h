#pragma once

#include <QDialog>

class QLineEdit;

// "Hex Coordinate Dialog": a hex typed as its x and y.
class CHexCoorDialog : public QDialog {
    Q_OBJECT

public:
    enum : int { ID_X = 101, ID_Y = 102 };

    CHexCoorDialog(QWidget* parent, int x, int y);

    // Read back as the dialog closes: digits after an optional sign, as far
    // as they go (80 characters at most); anything else counts 0, and a
    // number beyond the int range -1, off every map.
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    static int ReadCoordinate(const QString& text);

    void done(int result) override;

private:
    QLineEdit* m_xEdit;
    QLineEdit* m_yEdit;
    int m_x;
    int m_y;
};
