// The Data menu and the id repair of the editor's frame.
#include "COobEditorFrame.h"

#include "CAddOrgUnitDialog.h"
#include "CBusyCursor.h"
#include "CEditOrgDialog.h"
#include "CEditUnitDialog.h"
#include "CObOrganization.h"
#include "CObUnit.h"
#include "EditorCommands.h"
#include "COobFindDialog.h"
#include "MessageBox.h"
#include "Vocabulary.h"

#include <QTreeWidget>

#include <cstring>

namespace {

// The search is case-sensitive and finds the pattern anywhere in the text.
bool Contains(const CStr& text, const CStr& pattern)
{
    return std::strstr(text.GetText(), pattern.GetText()) != nullptr;
}

// An organisation matches by its name alone, a unit by its name or its component.
bool IsMatch(const CObNode& node, const CStr& pattern)
{
    if (Contains(node.m_name, pattern))
        return true;
    const CObUnit* unit = node.AsUnit();
    return unit && Contains(unit->m_component, pattern);
}

// The item after this one in a walk of the tree, parents before children;
// null past the last.
QTreeWidgetItem* NextInTree(QTreeWidgetItem* item)
{
    // The item must not be null. Children come first, so a parent is visited before what lies
    // below it.
    if (item->childCount() > 0)
        return item->child(0);
    // Climbs until some ancestor has a next sibling. With A holding a1 and a2, and B after A: from
    // a2 there is no child 2, so the walk climbs to A at index 0 and returns B. From B it reaches
    // the root, which has no parent, and ends.
    for (; item; item = item->parent()) {
        QTreeWidgetItem* parent = item->parent();
        if (!parent)
            return nullptr;
        const int index = parent->indexOfChild(item);
        if (index + 1 < parent->childCount())
            return parent->child(index + 1);
    }
    return nullptr;
}

// Kampfgruppe, Combat Command and Task Force take any echelon.
bool TakesAnyEchelon(EEchelon echelon)
{
    return echelon == ECHELON_KAMPFGRUPPE || echelon == ECHELON_COMBAT_COMMAND || echelon == ECHELON_TASK_FORCE;
}

} // namespace

void COobEditorFrame::BindDataCommands()
{
    const auto nodeSelected = [this] { return IsNodeSelected(); };
    // Adding needs something that can hold children: the root, which has no node, or an
    // organisation. OnAdd's cast depends on units being kept out here.
    BindCommand(editor::ID_ADD, [this] { OnAdd(); }, [this] {
        const CObNode* node = GetSelectedNode();
        return GetSelectedItem() && (!node || !node->IsUnit());
    });
    BindCommand(editor::ID_EDIT, [this] { OnEdit(); }, nodeSelected);
    BindCommand(editor::ID_DELETE, [this] { OnDelete(); }, nodeSelected);
    BindCommand(editor::ID_COPY, [this] { OnCopy(); }, nodeSelected);
    BindCommand(editor::ID_PASTE, [this] { OnPaste(); }, [this] { return CanPaste(); });
    // Raise needs a sibling above and Lower one below. MoveSelected uses that neighbour without a
    // null test, so these conditions must stay in step with it.
    BindCommand(
        editor::ID_RAISE, [this] { MoveSelected(-1); },
        [this] {
            QTreeWidgetItem* item = GetSelectedItem();
            return item && item->parent() && item->parent()->indexOfChild(item) > 0;
        });
    BindCommand(
        editor::ID_LOWER, [this] { MoveSelected(1); },
        [this] {
            QTreeWidgetItem* item = GetSelectedItem();
            return item && item->parent() && item->parent()->indexOfChild(item) + 1 < item->parent()->childCount();
        });
    BindCommand(editor::ID_FIND, [this] { OnFind(); });
    // Before the first search there is no position, so Find Next opens the Find dialog instead.
    BindCommand(editor::ID_FIND_NEXT, [this] {
        if (m_findPosition)
            FindNextMatch();
        else
            RunCommand(editor::ID_FIND);
    });
}

QTreeWidgetItem* COobEditorFrame::GetSelectedItem() const
{
    return m_tree ? m_tree->currentItem() : nullptr;
}

// A node without a parent lives in the order of battle's own top list. The node itself must not be
// null.
CObNodeList& COobEditorFrame::GetSiblingList(const CObNode* node)
{
    return node->m_parent ? node->m_parent->m_children : m_orderOfBattle.m_nodes;
}

// Call this before deleting an item. Deletion takes the item's whole subtree, so the find position
// is lost if the item is the position itself or one of its ancestors; hence the walk upwards. The
// search then starts over from the root.
void COobEditorFrame::ForgetItem(QTreeWidgetItem* item)
{
    for (QTreeWidgetItem* position = m_findPosition; position; position = position->parent())
        if (position == item) {
            m_findPosition = GetRootItem();
            return;
        }
}

// The clipboard takes ownership of the node, and what it held before is destroyed.
void COobEditorFrame::ReplaceClipboard(CObNode* node)
{
    m_clipboard.reset(node);
}

bool COobEditorFrame::CanPaste() const
{
    const QTreeWidgetItem* item = GetSelectedItem();
    if (!item || !m_clipboard)
        return false;
    const CObNode* node = GetItemNode(item);
    if (!node)
        return true; // the root
    // Units hold no children, and a node may only go under one of the same side; the nationalities
    // themselves may differ.
    if (node->IsUnit() || GetNationalitySide(node->m_nationality) != GetNationalitySide(m_clipboard->m_nationality))
        return false;
    // The target's echelon value must be strictly lower than the pasted node's: 3 accepts 4 but
    // not another 3, unless the target takes any echelon.
    return node->m_echelon < m_clipboard->m_echelon || TakesAnyEchelon(node->m_echelon);
}

void COobEditorFrame::OnAdd()
{
    QTreeWidgetItem* item = GetSelectedItem();
    // Null when the root is selected; the new node then becomes a top-level one.
    auto* parent = static_cast<CObOrganization*>(GetItemNode(item));
    CAddOrgUnitDialog dialog(this, m_componentFolder, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const COrgUnitValues& values = dialog.GetValues();
    const auto nationality = static_cast<ENationality>(values.nationality);
    const auto echelon = static_cast<EEchelon>(values.echelon);
    CObNode* node = nullptr;
    if (values.isUnit) {
        auto* unit = new CObUnit(nationality, echelon, parent);
        values.GiveTo(*unit);
        node = unit;
    } else {
        node = new CObOrganization(nationality, echelon, parent);
        node->m_name = values.name;
    }
    // Taking the id advances the counter, so the next node added gets a different one.
    node->m_id = m_orderOfBattle.m_nextId++;
    (parent ? parent->m_children : m_orderOfBattle.m_nodes).Append(node);
    // The node is already in its list here, so the totals in the labels above it count the new
    // unit.
    RelabelAncestors(AddNodeItem(item, node));
    item->setExpanded(true);
    SetFileChanged(true);
}

void COobEditorFrame::OnEdit()
{
    QTreeWidgetItem* item = GetSelectedItem();
    CObNode* node = GetItemNode(item);
    if (CObUnit* unit = node->AsUnit()) {
        CEditUnitDialog dialog(this, m_componentFolder, *unit);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // The unit is changed before the ancestors are relabelled, as their labels show unit
        // totals.
        dialog.GetValues().GiveTo(*unit);
        RelabelAncestors(item);
    } else {
        CEditOrgDialog dialog(this, m_componentFolder, *static_cast<CObOrganization*>(node));
        if (dialog.exec() != QDialog::Accepted)
            return;
        const COrgValues& values = dialog.GetValues();
        const auto nationality = static_cast<ENationality>(values.nationality);
        if (nationality != node->m_nationality) {
            // Yes hands the change to SetNationality; No sets the field of this one organisation
            // and leaves those below as they were.
            if (ShowMessageBox(this, "Apply nation change to suborganizations?", "Edit Option", MESSAGE_YES_NO,
                               ICON_QUESTION)
                == ANSWER_YES)
                node->SetNationality(nationality);
            else
                node->m_nationality = nationality;
        }
        node->m_echelon = static_cast<EEchelon>(values.echelon);
        node->m_name = values.name;
        // Items below may have changed nationality along with the organisation, so their images
        // are refreshed too.
        RefreshSubtreeImages(item);
    }
    SetItemLabel(item);
    SetNodeImage(item);
    SetFileChanged(true);
}

void COobEditorFrame::OnFind()
{
    COobFindDialog dialog(this, m_findPattern);
    if (dialog.exec() == QDialog::Accepted)
        FindPattern(dialog.GetText().GetText());
}

void COobEditorFrame::OnDelete()
{
    QTreeWidgetItem* item = GetSelectedItem();
    CObNode* node = GetItemNode(item);
    // Looked up while the node still knows its parent. Removing the entry does not destroy the
    // node, which lives on in the clipboard, so Delete works as a cut that can be pasted back.
    CObNodeList& siblings = GetSiblingList(node);
    for (auto* entry = siblings.GetHead(); entry; entry = entry->next)
        if (entry->value == node) {
            siblings.Remove(entry);
            break;
        }
    ReplaceClipboard(node);
    // Runs after the node has left its list, so the totals no longer count it, and while the item
    // is still in the tree, so its ancestors can be reached.
    RelabelAncestors(item);
    QTreeWidgetItem* parent = item->parent();
    const int index = parent->indexOfChild(item);
    ForgetItem(item);
    delete parent->takeChild(index);
    // The selection moves to the sibling above, or to the parent if the first child went: index 2
    // selects child 1, index 0 the parent.
    m_tree->setCurrentItem(index > 0 ? parent->child(index - 1) : parent);
    SetFileChanged(true);
}

void COobEditorFrame::OnCopy()
{
    // The clipboard holds a copy of its own, so deleting or editing the original does not touch
    // it.
    ReplaceClipboard(m_orderOfBattle.DeepCopy(GetSelectedNode(), false));
}

void COobEditorFrame::OnPaste()
{
    QTreeWidgetItem* item = GetSelectedItem();
    CObNode* target = GetItemNode(item);
    // Pastes a copy and leaves the clipboard filled, so the same node can be pasted repeatedly.
    CObNode* pasted = m_orderOfBattle.PasteCopy(m_clipboard.get());
    if (target) {
        auto* organisation = static_cast<CObOrganization*>(target);
        pasted->m_parent = organisation;
        organisation->m_children.Append(pasted);
    } else {
        pasted->m_parent = nullptr;
        m_orderOfBattle.m_nodes.Append(pasted);
    }
    QTreeWidgetItem* added = AddNodeItem(item, pasted);
    RelabelAncestors(added);
    // AddNodeItem made the item of the pasted node alone; the items below it are added here.
    AddChildItems(added, pasted);
    item->setExpanded(true);
    SetFileChanged(true);
}

void COobEditorFrame::MoveSelected(int step)
{
    QTreeWidgetItem* item = GetSelectedItem();
    CObNode* node = GetItemNode(item);
    CObNodeList& siblings = GetSiblingList(node);
    auto* entry = siblings.GetHead();
    while (entry->value != node)
        entry = entry->next;
    // The neighbour is fetched before the removal, since the entry is gone afterwards. Raising C
    // in A, B, C finds B and inserts before it: A, C, B.
    auto* neighbour = step < 0 ? entry->back : entry->next;
    siblings.Remove(entry);
    if (step < 0)
        siblings.InsertBefore(neighbour, node);
    else
        siblings.InsertAfter(neighbour, node);
    QTreeWidgetItem* parent = item->parent();
    const int index = parent->indexOfChild(item);
    ForgetItem(item);
    // Deleting the item destroys its child items too, so the node's whole subtree of items is
    // built again below.
    delete parent->takeChild(index);
    // The index counts with the old item already out: lowering A from 0 in A, B, C inserts at 1
    // among B, C and gives B, A, C.
    QTreeWidgetItem* moved = AddNodeItem(parent, node, index + step);
    AddChildItems(moved, node);
    m_tree->setCurrentItem(moved);
    SetFileChanged(true);
}

void COobEditorFrame::FindPattern(const char* pattern)
{
    m_findPattern = pattern;
    // Each new pattern is searched from the top, wherever the selection stands.
    m_findPosition = GetRootItem();
    FindNextMatch();
    UpdateCommands();
}

void COobEditorFrame::FindNextMatch()
{
    // Starts after the last match, so repeated calls step through the matches; the position must
    // not be null. The root item has no node and is passed over.
    for (QTreeWidgetItem* item = NextInTree(m_findPosition); item; item = NextInTree(item)) {
        const CObNode* node = GetItemNode(item);
        if (node && IsMatch(*node, m_findPattern)) {
            m_findPosition = item;
            m_tree->setCurrentItem(item);
            return;
        }
    }
    ShowMessageBox(this, "String was not found in data", "Data Find", MESSAGE_OK, ICON_INFORMATION);
    // The search does not wrap by itself: it reports the end, and the next Find Next begins again
    // at the top.
    m_findPosition = GetRootItem();
}

void COobEditorFrame::OnFixIndexing()
{
    bool changed = false;
    {
        // The block ends the busy cursor before the message box appears.
        CBusyCursor busy;
        changed = m_orderOfBattle.FixIndexing();
    }
    ShowMessageBox(this, changed ? "All problems with OB indexing fixed" : "No problems found with OB indexing",
                   "Fix Order of Battle Indexing", MESSAGE_OK, ICON_INFORMATION);
    if (changed)
        SetFileChanged(true);
}
