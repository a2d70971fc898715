#pragma once

#include "CUnitsMenuDialog.h"

#include <vector>

// "Arrived Dialog": the arrived groups of the side to move, waiting to be
// placed. A double click invokes the callback (the frame places the group)
// and fills the list again.
class CArrivedDialog : public CUnitsMenuDialog {
    Q_OBJECT

public:
    CArrivedDialog(QWidget* parent, CGame* game);

    // The 1-based number of the group on the row selected last, looked up
    // when asked; 0 without a selection. Closing keeps the row that was
    // selected then.
    int GetSelectedGroupNumber() const;

    void done(int result) override;

protected:
    void FillList() override;

private:
    void OnSelChange();
    void OnDblClk();

    CGame* m_arrivals; // the same game: its list of arrived groups is not const
    std::vector<int> m_groupNumbers;
    int m_selectedRow = -1;
};
