#pragma once

#include <QDialog>

#include <vector>

class CGame;
class CMaskedBitmap;
class CStackListBox;

// "Selection Dialog": the units of a hex, the current selection marked;
// the lines selected at OK are the new selection. It opens around the mouse
// cursor.
class CSelectionDialog : public QDialog {
public:
    static constexpr int IDC_STACK_LIST = 101;

    // The selection is of list indexes (0 the top unit); at most as many as
    // the hex has units are kept, and indexes past the stack are dropped.
    CSelectionDialog(QWidget* parent, const CGame& game, int x, int y, const int* indexes, int count,
                     CMaskedBitmap* symbols);

    CStackListBox& GetList() const { return *m_list; }
    // The chosen list indexes, once the dialog closed.
    const std::vector<int>& GetSelection() const { return m_selection; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    CStackListBox* m_list; // a child
    std::size_t m_capacity;
    std::vector<int> m_selection;
    bool m_placed = false;
};
