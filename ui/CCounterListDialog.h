#pragma once

#include "CPlacedUnit.h"

#include <QDialog>

class CCounterListBox;
class CMaskedBitmap;

// "Unit List Dialog": a list of units shown from a copy of the list given,
// closed by OK or the close box. Its callers set the list's icon mode.
class CCounterListDialog : public QDialog {
public:
    static constexpr int IDC_UNIT_LIST = 101;

    CCounterListDialog(QWidget* parent, const CStackList& units, CMaskedBitmap* symbols);
    ~CCounterListDialog() override;

    CCounterListBox& GetList() const { return *m_list; }

protected:
    // Centred on the parent when it first shows.
    void showEvent(QShowEvent* event) override;

private:
    CCounterListBox* m_list; // a child
    bool m_placed = false;
};
