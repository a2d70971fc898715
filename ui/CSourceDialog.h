#pragma once

#include "CHexRowsDialog.h"

// The supply sources of the sides not hidden from the player: side,
// location and value; under Explicit Supply a source of value 0 shows in
// brackets and no value is written.
class CSourceDialog : public CHexRowsDialog {
    Q_OBJECT

public:
    CSourceDialog(QWidget* parent, const CGame* game);

    // The row of the hex's supply source, which belongs to a side.
    static QString FormatRow(const CGame& game, int x, int y);

private:
    void FillRows() override;
};
