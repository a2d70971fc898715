#pragma once

#include <QDialog>

class CGame;
class QGridLayout;

// "Alternative Fire Dialog": the kind of a fire mission, one small button
// beside each kind's label; the kinds the firers have no ammunition for are
// disabled.
class CAltFireDialog : public QDialog {
public:
    enum : int {
        IDC_NORMAL_FIRE = 1030,
        IDC_CHEMICAL_WEAPONS = 1031,
        IDC_ARTILLERY_MINES = 1039,
        IDC_CHEMICAL_LABEL = 1041,
        IDC_MINES_LABEL = 1042,
        IDC_NORMAL_LABEL = 1043,
        IDC_CANCEL_FIRE = 2,
    };

    // The selection is of 1-based stack positions of the firing hex.
    CAltFireDialog(QWidget* parent, const CGame& game, int x, int y, const int* positions, int count);

    // 0 normal fire, 1 chemical weapons, 2 artillery mines.
    int GetKind() const { return m_kind; }

private:
    void AddChoice(QGridLayout& grid, int row, int button, int label, const char* text, int kind);

    int m_kind = 0;
};
