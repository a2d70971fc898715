#pragma once

#include "CMemberCallback.h"
#include "CPlayerRecord.h"

#include <QDialog>

#include <memory>

class CAssignmentTreeCtrl;
class CGameCore;
class CObNode;
class CPlayerListBox;
class QPushButton;

// "Multi-Player Dialog" (modeless): the players of each side and the
// organisations assigned to them. The window exists from Open until the
// user closes it; while it does not, the frame's refreshes do nothing (the
// enable setters are remembered) and opening fills everything again. What
// the callbacks do with the selection is the frame's.
class CMultiPlayerDialog : public QDialog {
    Q_OBJECT

public:
    enum : int {
        ID_PLAYERS_0 = 101,
        ID_PLAYERS_1 = 102,
        ID_TREE_0 = 103,
        ID_TREE_1 = 104,
        ID_ASSIGN = 105,
        ID_DEASSIGN = 106,
        ID_PROMOTE = 107,
        ID_SWITCH = 108,
        ID_PLAYERS_LABEL_0 = 109,
        ID_PLAYERS_LABEL_1 = 110,
        ID_ASSIGNMENTS_LABEL_0 = 111,
        ID_ASSIGNMENTS_LABEL_1 = 112,
    };
    enum ECallback { CALLBACK_SELECTION, CALLBACK_ASSIGN, CALLBACK_DEASSIGN, CALLBACK_PROMOTE, CALLBACK_SWITCH,
                     CALLBACK_COUNT };

    CMultiPlayerDialog(QWidget* parent, const CGameCore& game, const CPlayerList (&players)[2]);
    ~CMultiPlayerDialog() override;

    void SetCallback(ECallback which, std::unique_ptr<CMemberCallback> callback);

    // Creates the window, or shows the one there is.
    void Open();
    bool HasWindow() const { return m_hasWindow; }

    // Promote and Switch are the host's, Assign and Deassign a Commander's.
    void SetPromoteEnabled(bool enabled);
    void SetAssignEnabled(bool enabled);

    // Both fill again and show the selection kept: the organisation, and
    // the line at the selected place (none once the list is shorter).
    void RefreshTrees();
    void RefreshPlayerLists();
    // After the record joined the side's list: its line selected, its
    // organisations showing its number.
    void AddPlayer(const CPlayerRecord& player, int side);
    void SetOrganisationImages(const CPlayerRecord& player, int image, int side);
    void ClearOrganisationImages(const CPlayerRecord& player, int side);
    // After the record left the side's list from the line: the others are
    // numbered 1, 2, ... again.
    void RemovePlayer(const CPlayerRecord& player, int line, int side);
    // The lines' turn-completed marks from the records.
    void RefreshCompletion();
    // A new battle replaced the order of battle: no organisation is
    // selected and the trees are filled from the new one.
    void ForgetOrganizations();

    // The selection the callbacks read: the organisation last selected in
    // either tree (null for none) and the line selected in a side's list
    // (-1 and -1 for none).
    const CObNode* GetSelectedOrganization() const { return m_selectedOrganization; }
    int GetSelectedPlayer() const { return m_selectedPlayer; }
    int GetSelectedSide() const { return m_selectedSide; }

    // Closing the window selects no organisation and says so.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillPlayerList(int side);
    void SelectOrganization(const CObNode* organization);
    void Invoke(ECallback which);

    const CGameCore& m_game;
    const CPlayerList (&m_players)[2];
    CPlayerListBox* m_lists[2];
    CAssignmentTreeCtrl* m_trees[2];
    QPushButton* m_buttons[4]; // 105 to 108
    std::unique_ptr<CMemberCallback> m_callbacks[CALLBACK_COUNT];
    const CObNode* m_selectedOrganization = nullptr;
    int m_selectedPlayer = -1;
    int m_selectedSide = -1;
    bool m_hasWindow = false;
};
