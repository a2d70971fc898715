#pragma once

#include "CHexRowsDialog.h"

// The objective hexes: owner, location and value; an exit hex shows the
// points credited so far and "X".
class CObjectiveDialog : public CHexRowsDialog {
    Q_OBJECT

public:
    CObjectiveDialog(QWidget* parent, const CGame* game);

    // The row of the hex's objective, which has a value other than 0.
    static QString FormatRow(const CGame& game, int x, int y);

private:
    void FillRows() override;
};
