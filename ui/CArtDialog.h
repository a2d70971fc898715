#pragma once

#include "CMemberCallback.h"
#include "CUnitListBox.h"

#include <QDialog>

#include <memory>
#include <vector>

class CGame;

// A battery of the artillery dialog: found again in its hex by its
// order-of-battle id.
struct CArtilleryEntry {
    int x = -1;
    int y = -1;
    int unitId = 0;
    bool hasTarget = false; // some seen enemy hex in range may be fired on
};

// The batteries, one row each beside its entry; a battery gone from its hex
// or without a target is greyed.
class CArtilleryListBox : public CUnitListBox {
public:
    CArtilleryListBox(CGame& game, CMaskedBitmap* symbols, QWidget* parent);

    void Clear();
    void AddEntry(const CArtilleryEntry& entry, const QString& text);
    void RemoveEntry(int row);
    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    CArtilleryEntry& GetEntry(int row) { return m_entries[row]; }

    // Row -1 is the last entry.
    const CPlacedUnit* GetItemUnit(int row) const override;
    bool IsItemGreyed(int row) const override;

private:
    CGame& m_game;
    std::vector<CArtilleryEntry> m_entries;
};

// "Artillery Dialog": the modeless tool window of the indirect-fire units of
// the side to move that may still fire this phase. While one of its rows is
// chosen the frame highlights what that battery can hit and a right click
// on the map fires it. OK and Escape only remove the choice.
class CArtDialog : public QDialog {
    Q_OBJECT

public:
    enum : int { IDC_ARTILLERY_LIST = 101, IDC_FIND = 102 };

    // The callbacks: the chosen row may have changed; Find or a double click.
    CArtDialog(QWidget* parent, CGame& game, CMaskedBitmap* symbols, std::unique_ptr<CMemberCallback> selection,
               std::unique_ptr<CMemberCallback> find);
    ~CArtDialog() override;

    // The window's placement, once, at three quarters of the screen.
    void Create();

    // The batteries listed afresh, shown when there is one; answers whether
    // there was.
    bool FillAndShow();
    // After a battery of the dialog fired: the batteries that may no longer
    // fire leave, the rest get their targets again; hidden when none is left.
    void RefreshAfterFire();
    // Inactive and hidden.
    void Hide();

    bool IsActive() const { return m_active; }
    // The entry of the selected row; null when inactive or none is selected.
    const CArtilleryEntry* GetChosenEntry() const;
    CArtilleryListBox& GetList() const { return *m_list; }

    void done(int result) override;

private:
    // The entries whose battery may still fire stay, with their targets;
    // the selected row stays, or the last when the list became shorter.
    void RefreshEntries();
    bool HasTarget(const CPlacedUnit& unit, int x, int y) const;
    void NotifySelection();

    CGame& m_game;
    CArtilleryListBox* m_list; // a child
    bool m_active = false;
    std::unique_ptr<CMemberCallback> m_selectionCallback;
    std::unique_ptr<CMemberCallback> m_findCallback;
};
