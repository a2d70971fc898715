#pragma once

#include "CObNode.h"

#include <QIcon>
#include <QTreeWidget>

#include <memory>
#include <unordered_map>
#include <vector>

// The tree of the order of battle's organisations under a root item,
// optionally grouped by nationality; units are never shown. Each item
// carries its organisation and the image GetItemImage chooses.
class COrganizationTreeCtrl : public QTreeWidget {
    Q_OBJECT

public:
    COrganizationTreeCtrl(const char* rootCaption, const CObNodeList& organizations, QWidget* parent = nullptr);
    ~COrganizationTreeCtrl() override;

    // Lookups through a hash of the organisations' items from the next Refill on.
    void CreateItemMap();
    // The 49 images of the order of battle's trees.
    void CreateImageList();
    void SetGroupByNation(bool on) { m_groupByNation = on; }
    // The organisations of the side, with their subtrees, are left out.
    void SetSideHidden(int side, bool hidden);
    // Empties the tree and builds it again from the organisation list.
    void Refill();

    // Null when nothing is selected, or the root or a nationality is.
    const CObNode* GetSelectedOrganization() const;
    // Null for an organisation that is not in the tree.
    QTreeWidgetItem* FindItem(const CObNode* organization) const;
    static const CObNode* GetItemOrganization(const QTreeWidgetItem* item);

protected:
    // An index into the images; negative for none.
    virtual int GetItemImage(const CObNode& organization) const;
    // Images of the derived tree's own, 18 x 12, in place of the 49.
    void SetImageList(std::vector<QIcon> images);
    // An empty icon outside the images.
    QIcon GetImage(int index) const;
    bool IsGroupedByNation() const { return m_groupByNation; }

private:
    void InsertOrganization(const CObNode& node, QTreeWidgetItem* parent);
    void RemoveItem(QTreeWidgetItem* item);
    QTreeWidgetItem* FindItemBelow(QTreeWidgetItem* item, const CObNode* organization) const;

    const char* m_rootCaption;
    const CObNodeList& m_organizations;
    std::vector<QIcon> m_images; // empty until CreateImageList
    std::unique_ptr<std::unordered_map<const CObNode*, QTreeWidgetItem*>> m_itemMap;
    bool m_groupByNation = false;
    bool m_sideHidden[2] = {false, false};
};
