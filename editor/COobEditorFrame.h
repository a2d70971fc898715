#pragma once

#include "CFrameBase.h"
#include "CToolBarRows.h"
#include "COrderOfBattle.h"

#include <QIcon>

#include <filesystem>
#include <memory>
#include <vector>

class CObUnit;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

// The editor's one window: a tree of the order of battle under the root
// "Order Of Battle", each item showing a node's label and image and holding
// the node, with the menus, toolbar, context menu and status bar of the
// editor's commands. The frame owns the model and keeps the items in step
// with it.
class COobEditorFrame : public CFrameBase {
    Q_OBJECT

public:
    // The start file is opened on the first show; an empty one makes the
    // first show ask for a file instead.
    explicit COobEditorFrame(const char* startFile = nullptr);
    ~COobEditorFrame() override;

    void NewDocument() override;
    bool ReadDocument(std::istream& in) override;
    bool WriteDocument(std::ostream& out) override;
    void GetOpenFileType(CFileTypeInfo& info) override;
    void GetSaveFileType(CFileTypeInfo& info) override;

    // Reads the start file as the current file, with its own messages.
    void OpenStartFile();
    // Where the nations' component folders are; the working folder unless
    // set.
    void SetComponentFolder(const std::filesystem::path& folder) { m_componentFolder = folder; }
    // What the Find dialog's OK does: the pattern, then the first match from
    // the root.
    void FindPattern(const char* pattern);
    // The node kept by Delete and Copy for Paste; null when none.
    const CObNode* GetClipboardNode() const { return m_clipboard.get(); }
    bool CanPaste() const;

    void ResetView();
    void RebuildTree();
    void UpdateTitle();

    COrderOfBattle& GetOrderOfBattle() { return m_orderOfBattle; }
    QTreeWidget* GetTree() const { return m_tree; }
    QTreeWidgetItem* GetRootItem() const;
    const std::vector<QToolBar*>& GetToolBarRows() const { return m_toolBar.GetRows(); }
    // The node an item shows; null for the root.
    static CObNode* GetItemNode(const QTreeWidgetItem* item);
    // The image index of a node's item.
    static int GetNodeImage(const CObNode& node);

protected:
    int OnCreate() override;
    void OnSize(ESizeType type, int width, int height) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void CreateMenus();
    void UpdateToolBarWrapping(int width);
    QTreeWidgetItem* AddNodeItem(QTreeWidgetItem* parent, CObNode* node, int index = -1);
    void AddChildItems(QTreeWidgetItem* item, CObNode* node);
    void SetNodeImage(QTreeWidgetItem* item);
    void SetItemLabel(QTreeWidgetItem* item);
    void RelabelAncestors(QTreeWidgetItem* item);
    void RefreshSubtreeImages(QTreeWidgetItem* item);
    // The item and every item below it.
    void RelabelItems(QTreeWidgetItem* item);
    void BindDataCommands();
    void BindComponentCommands();

    QTreeWidgetItem* GetSelectedItem() const;
    CObNode* GetSelectedNode() const { return GetItemNode(GetSelectedItem()); }
    bool IsNodeSelected() const { return GetSelectedNode() != nullptr; }
    // The list that holds a node: its parent's children or the top level.
    CObNodeList& GetSiblingList(const CObNode* node);
    // Before the item leaves the tree: the find position goes back to the
    // root when it lies in the item's subtree.
    void ForgetItem(QTreeWidgetItem* item);
    void ReplaceClipboard(CObNode* node);

    void OnPrint();
    void OnFixIndexing();
    void OnAdd();
    void OnEdit();
    void OnFind();
    void OnDelete();
    void OnCopy();
    void OnPaste();
    // Swaps the selected node with its sibling before (-1) or after (+1).
    void MoveSelected(int step);
    void FindNextMatch();
    // Copies the component files' values (all but the strength, or the
    // strength only) into every unit, or into the units of the filter
    // unit's component.
    void UpdateFromDefinitions(bool strengthOnly, const CObUnit* filter);
    void OnSaveAll();
    void OnChangeName();

    CStr m_startFile;
    COrderOfBattle m_orderOfBattle;
    CStr m_findPattern;
    QTreeWidget* m_tree = nullptr;
    std::vector<QIcon> m_images;
    CToolBarRows m_toolBar{*this, [this](int id) { return GetCommand(id); }};
    bool m_openAtStart = true;
    std::unique_ptr<CObNode> m_clipboard;
    QTreeWidgetItem* m_findPosition = nullptr;
    std::filesystem::path m_componentFolder = ".";
};
