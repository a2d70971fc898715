/*
 * Shows a player list and an assignment tree for each side and turns clicks and selections into
 * callbacks. The game and the player records are held by reference and only read here, so the
 * owner changes a record first and then calls the matching refresh. m_hasWindow gates those
 * refreshes: Open sets it before filling, done clears it. List and tree signals store the user's
 * selection, and the refills put it back with signals blocked, so that a rebuild does not pass for
 * a choice.
 */
#include "CMultiPlayerDialog.h"

#include "CAssignmentTreeCtrl.h"
#include "CGameCore.h"
#include "CPlayerListBox.h"
#include "DialogControls.h"
#include "DialogPlacement.h"
#include "Latin1Text.h"
#include "Vocabulary.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

QLabel* MakeSideLabel(QWidget* parent, int id, int side, const char* text)
{
    auto* label = new QLabel(parent);
    SetControlId(label, id);
    // Keeps Qt from reading markup into the side's name.
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromLatin1(GetSideName(side)) + QLatin1String(text));
    return label;
}

} // namespace

CMultiPlayerDialog::CMultiPlayerDialog(QWidget* parent, const CGameCore& game, const CPlayerList (&players)[2])
    : QDialog(parent), m_game(game), m_players(players)
{
    setWindowTitle(QStringLiteral("Multi-Player Dialog"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    for (int side = 0; side < 2; ++side) {
        m_lists[side] = new CPlayerListBox(this);
        // The ids of a pair must stay adjacent: side 1 gives 101 + 1 = ID_PLAYERS_1.
        SetControlId(m_lists[side], ID_PLAYERS_0 + side);
        m_lists[side]->setMinimumHeight(8 * CPlayerListBox::ROW_HEIGHT);
        m_trees[side] = new CAssignmentTreeCtrl(game.m_ob.m_nodes, players, this);
        SetControlId(m_trees[side], ID_TREE_0 + side);
        m_trees[side]->setMinimumSize(260, 240);
        // Lets eventFilter see the tree receive the focus, which changes no current item and so
        // sends no signal of its own.
        m_trees[side]->installEventFilter(this);
        grid->addWidget(MakeSideLabel(this, ID_PLAYERS_LABEL_0 + side, side, " Players"), 0, side);
        grid->addWidget(m_lists[side], 1, side);
        grid->addWidget(MakeSideLabel(this, ID_ASSIGNMENTS_LABEL_0 + side, side, " Assignments"), 2, side);
        grid->addWidget(m_trees[side], 3, side);

        CPlayerListBox* list = m_lists[side];
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list, side] {
            // An emptied selection leaves the stored line alone. FillPlayerList relies on this: it
            // clears the list and then selects the stored row again.
            const QList<QListWidgetItem*> selected = list->selectedItems();
            if (selected.isEmpty())
                return;
            m_selectedPlayer = list->row(selected.front());
            m_selectedSide = side;
        });
        CAssignmentTreeCtrl* tree = m_trees[side];
        // The current item may be null or the root; both give a null organisation.
        connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
            SelectOrganization(COrganizationTreeCtrl::GetItemOrganization(current));
        });
    }
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    // Texts, callbacks and the ids from ID_ASSIGN on share one order; a change to one must be made
    // in all three.
    const char* texts[4] = {"Assign", "Deassign", "Promote", "Switch"};
    const ECallback callbacks[4] = {CALLBACK_ASSIGN, CALLBACK_DEASSIGN, CALLBACK_PROMOTE, CALLBACK_SWITCH};
    for (int i = 0; i < 4; ++i) {
        m_buttons[i] = new QPushButton(QString::fromLatin1(texts[i]), this);
        SetControlId(m_buttons[i], ID_ASSIGN + i);
        // Otherwise Qt could make one of these buttons the dialog's default, and Enter would press
        // it.
        m_buttons[i]->setAutoDefault(false);
        buttons->addWidget(m_buttons[i]);
        connect(m_buttons[i], &QPushButton::clicked, this, [this, which = callbacks[i]] { Invoke(which); });
    }
    SetAssignEnabled(false);
    SetPromoteEnabled(false);
}

CMultiPlayerDialog::~CMultiPlayerDialog() = default;

void CMultiPlayerDialog::SetCallback(ECallback which, std::unique_ptr<CMemberCallback> callback)
{
    // An index outside the enum is ignored and its callback destroyed; a valid one replaces and
    // destroys the callback set before.
    if (which >= 0 && which < CALLBACK_COUNT)
        m_callbacks[which] = std::move(callback);
}

void CMultiPlayerDialog::Invoke(ECallback which)
{
    if (m_callbacks[which])
        m_callbacks[which]->Invoke();
}

void CMultiPlayerDialog::Open()
{
    if (!m_hasWindow) {
        // Must precede the refreshes, which return at once while the flag is false.
        m_hasWindow = true;
        RefreshTrees();
        RefreshPlayerLists();
        show();
        CenterOnParent(*this);
    }
    show();
    raise();
    activateWindow();
}

void CMultiPlayerDialog::SetPromoteEnabled(bool enabled)
{
    // Ids become array places by their distance from ID_ASSIGN: Promote is 107 - 105 = 2, Switch
    // 3. The buttons exist from construction on, so no window is needed.
    m_buttons[ID_PROMOTE - ID_ASSIGN]->setEnabled(enabled);
    m_buttons[ID_SWITCH - ID_ASSIGN]->setEnabled(enabled);
}

void CMultiPlayerDialog::SetAssignEnabled(bool enabled)
{
    m_buttons[ID_ASSIGN - ID_ASSIGN]->setEnabled(enabled);
    m_buttons[ID_DEASSIGN - ID_ASSIGN]->setEnabled(enabled);
}

void CMultiPlayerDialog::RefreshTrees()
{
    if (!m_hasWindow)
        return;
    for (int side = 0; side < 2; ++side) {
        CAssignmentTreeCtrl& tree = *m_trees[side];
        // Without this, emptying the tree would report a null current item, and SelectOrganization
        // would overwrite the selection that is looked up below.
        const QSignalBlocker quiet(tree);
        // Each tree leaves out the other side, and its own too while the game hides it. These
        // calls only set flags, so they come before Fill.
        tree.SetSideHidden(1 - side, true);
        tree.SetSideHidden(side, m_game.IsSideHiddenAi(side));
        tree.Fill();
        // The selected organisation stays shown.
        if (QTreeWidgetItem* item = tree.FindItem(m_selectedOrganization))
            tree.setCurrentItem(item);
    }
}

void CMultiPlayerDialog::RefreshPlayerLists()
{
    if (!m_hasWindow)
        return;
    FillPlayerList(0);
    FillPlayerList(1);
}

void CMultiPlayerDialog::FillPlayerList(int side)
{
    CPlayerListBox& list = *m_lists[side];
    list.clear();
    for (const CPlayerRecord& player : m_players[side])
        list.AddPlayer(FromLatin1Str(player.m_name), player.m_flags);
    // The selected line stays shown; a list now too short has none.
    if (m_selectedSide != side)
        return;
    if (m_selectedPlayer >= list.count())
        m_selectedPlayer = -1;
    const QSignalBlocker quiet(list);
    list.setCurrentRow(m_selectedPlayer);
}

void CMultiPlayerDialog::AddPlayer(const CPlayerRecord& player, int side)
{
    if (!m_hasWindow || (side != 0 && side != 1))
        return;
    CPlayerListBox& list = *m_lists[side];
    list.AddPlayer(FromLatin1Str(player.m_name), player.m_flags);
    list.setCurrentRow(list.count() - 1);
    // Image numbers start at 1 and rows at 0: the third player is row 2 and shows image 3.
    m_selectedPlayer = list.count() - 1;
    m_selectedSide = side;
    SetOrganisationImages(player, list.count(), side);
}

void CMultiPlayerDialog::SetOrganisationImages(const CPlayerRecord& player, int image, int side)
{
    if (m_hasWindow && (side == 0 || side == 1))
        m_trees[side]->SetOrganisationImages(player.m_organisations, image);
}

void CMultiPlayerDialog::ClearOrganisationImages(const CPlayerRecord& player, int side)
{
    // Players are numbered from 1, which leaves 0 to mean no player.
    SetOrganisationImages(player, 0, side);
}

void CMultiPlayerDialog::RemovePlayer(const CPlayerRecord& player, int line, int side)
{
    if (!m_hasWindow || (side != 0 && side != 1))
        return;
    CPlayerListBox& list = *m_lists[side];
    {
        // The other lines keep their selection, and none moves onto another.
        const QSignalBlocker quiet(list);
        const QList<QListWidgetItem*> selected = list.selectedItems();
        const int selectedLine = selected.isEmpty() ? -1 : list.row(selected.front());
        // takeItem hands the item over to the caller, who must delete it.
        delete list.takeItem(line);
        list.clearSelection();
        list.setCurrentRow(-1);
        if (selectedLine > line)
            list.setCurrentRow(selectedLine - 1);
        else if (selectedLine >= 0 && selectedLine < line)
            list.setCurrentRow(selectedLine);
    }
    // Clearing comes before the renumbering, so an organisation that a remaining record also holds
    // ends with that record's number.
    ClearOrganisationImages(player, side);
    int number = 1;
    for (const CPlayerRecord& remaining : m_players[side])
        SetOrganisationImages(remaining, number++, side);
    // The list's signals were blocked, and its handler ignores an empty selection anyway, so the
    // stored line is brought up to date here.
    if (m_selectedSide == side) {
        const QList<QListWidgetItem*> selected = list.selectedItems();
        m_selectedPlayer = selected.isEmpty() ? -1 : list.row(selected.front());
    }
}

void CMultiPlayerDialog::RefreshCompletion()
{
    if (!m_hasWindow)
        return;
    for (int side = 0; side < 2; ++side) {
        // Lines and records are matched by position, so the list must hold the side's players in
        // record order.
        int line = 0;
        for (const CPlayerRecord& player : m_players[side])
            m_lists[side]->SetItemFlags(line++, player.m_flags);
        m_lists[side]->viewport()->update();
    }
}

void CMultiPlayerDialog::ForgetOrganizations()
{
    // Dropped before the refill, since FindItem compares addresses and a new node might lie where
    // the old one was. The selection callback is not called.
    m_selectedOrganization = nullptr;
    RefreshTrees();
}

void CMultiPlayerDialog::SelectOrganization(const CObNode* organization)
{
    // A click can bring both a focus event and an item change; the callback runs only for the
    // first that alters the selection.
    if (organization == m_selectedOrganization)
        return;
    m_selectedOrganization = organization;
    Invoke(CALLBACK_SELECTION);
}

bool CMultiPlayerDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Going to the other tree selects that tree's own current organisation, or null if it has
    // none. The event is still passed on.
    if (event->type() == QEvent::FocusIn)
        for (CAssignmentTreeCtrl* tree : m_trees)
            if (watched == tree)
                SelectOrganization(tree->GetSelectedOrganization());
    return QDialog::eventFilter(watched, event);
}

void CMultiPlayerDialog::done(int result)
{
    if (m_hasWindow) {
        // Cleared first, so that a refresh requested by the callback below does nothing, and a
        // second done does not call it again. The player line and side are kept, and the next Open
        // selects that line again if it still exists.
        m_hasWindow = false;
        for (int side = 0; side < 2; ++side) {
            const QSignalBlocker quietTree(m_trees[side]);
            const QSignalBlocker quietList(m_lists[side]);
            m_trees[side]->clear();
            m_lists[side]->clear();
        }
        m_selectedOrganization = nullptr;
        Invoke(CALLBACK_SELECTION);
    }
    QDialog::done(result);
}
