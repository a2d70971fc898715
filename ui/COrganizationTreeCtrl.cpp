/*
 * Builds a tree from a list of organisations it does not own and finds items by organisation. The
 * setters only store options; Refill applies them, rebuilding everything through the recursive
 * InsertOrganization. Items carry the node's address, so after the nodes are replaced the tree
 * must be refilled before an address is used.
 */
#include "COrganizationTreeCtrl.h"

#include "CObOrganization.h"
#include "OrganizationImages.h"
#include "Vocabulary.h"

#include <QHeaderView>

#include <utility>

COrganizationTreeCtrl::COrganizationTreeCtrl(const char* rootCaption, const CObNodeList& organizations,
                                             QWidget* parent)
    : QTreeWidget(parent), m_rootCaption(rootCaption), m_organizations(organizations)
{
    setHeaderHidden(true);
    setRootIsDecorated(true);
    // Long names scroll sideways rather than being cut short.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
}

COrganizationTreeCtrl::~COrganizationTreeCtrl() = default;

void COrganizationTreeCtrl::CreateItemMap()
{
    // Starts empty: items already in the tree are not entered, so FindItem misses them until
    // Refill.
    m_itemMap = std::make_unique<std::unordered_map<const CObNode*, QTreeWidgetItem*>>();
}

void COrganizationTreeCtrl::CreateImageList()
{
    SetImageList(LoadOrganizationImages());
}

void COrganizationTreeCtrl::SetImageList(std::vector<QIcon> images)
{
    m_images = std::move(images);
    setIconSize(QSize(18, 12));
}

QIcon COrganizationTreeCtrl::GetImage(int index) const
{
    // A negative index, GetItemImage's "none", ends as an empty icon.
    return index >= 0 && index < int(m_images.size()) ? m_images[index] : QIcon();
}

void COrganizationTreeCtrl::SetSideHidden(int side, bool hidden)
{
    if (side == 0 || side == 1)
        m_sideHidden[side] = hidden;
}

void COrganizationTreeCtrl::Refill()
{
    // The old entries point to items that clear() is about to delete.
    if (m_itemMap)
        CreateItemMap();
    clear();
    auto* root = new QTreeWidgetItem(this, QStringList(QString::fromLatin1(m_rootCaption)));
    // The position in this vector is the nationality, so an item is made for each one, and those
    // left empty are removed at the end.
    std::vector<QTreeWidgetItem*> nations;
    if (m_groupByNation)
        for (int nationality = 0; nationality < NATIONALITY_COUNT; ++nationality) {
            auto* item = new QTreeWidgetItem(root, QStringList(QString::fromLatin1(GetNationalityName(nationality))));
            // Indexed without a range check: a tree grouped by nation needs an image list that
            // reaches the last flag.
            if (!m_images.empty())
                item->setIcon(0, m_images[IMAGE_FIRST_FLAG + nationality]);
            nations.push_back(item);
        }
    for (const CObNode* node : m_organizations) {
        const int nationality = node->m_nationality;
        QTreeWidgetItem* parent = root;
        if (m_groupByNation) {
            // Guards the index into nations; such an organisation is left out with its subtree.
            if (nationality < 0 || nationality >= NATIONALITY_COUNT)
                continue;
            parent = nations[nationality];
        }
        InsertOrganization(*node, parent);
    }
    for (QTreeWidgetItem* nation : nations) {
        // A nationality stays empty when it has no organisations or its side is hidden.
        if (nation->childCount() > 0)
            nation->setExpanded(true);
        else
            RemoveItem(nation);
    }
    root->setExpanded(true);
}

void COrganizationTreeCtrl::InsertOrganization(const CObNode& node, QTreeWidgetItem* parent)
{
    // Returning before an item is made drops the whole subtree, including children of another
    // nationality.
    const int side = GetNationalitySide(node.m_nationality);
    if ((side == 0 || side == 1) && m_sideHidden[side])
        return;
    // Must come before the cast to CObOrganization below, which is only valid for nodes that are
    // not units.
    if (node.IsUnit())
        return;
    auto* item = new QTreeWidgetItem(parent, QStringList(QString::fromLatin1(node.GetName().GetText())));
    // The address is stored as an integer and turned back in GetItemOrganization; the item does
    // not own the node.
    item->setData(0, Qt::UserRole, QVariant::fromValue(quintptr(&node)));
    if (m_itemMap)
        m_itemMap->emplace(&node, item);
    if (!m_images.empty()) {
        item->setIcon(0, GetImage(GetItemImage(node)));
    }
    for (const CObNode* child : static_cast<const CObOrganization&>(node).m_children)
        InsertOrganization(*child, item);
}

int COrganizationTreeCtrl::GetItemImage(const CObNode& organization) const
{
    // A flag marks a change of nationality from the parent. Otherwise the echelon is shown, except
    // at the top of an ungrouped tree, where no nationality item above tells the nation and the
    // flag does.
    const CObNode* parent = organization.m_parent;
    if (parent && parent->m_nationality != organization.m_nationality)
        return IMAGE_FIRST_FLAG + organization.m_nationality;
    if (m_groupByNation || parent)
        return IMAGE_FIRST_ECHELON + organization.m_echelon;
    return IMAGE_FIRST_FLAG + organization.m_nationality;
}

void COrganizationTreeCtrl::RemoveItem(QTreeWidgetItem* item)
{
    // Only the item's own entry is erased, not those of children. Refill passes childless
    // nationality items, which carry no organisation.
    if (m_itemMap)
        if (const CObNode* organization = GetItemOrganization(item))
            m_itemMap->erase(organization);
    delete item;
}

const CObNode* COrganizationTreeCtrl::GetItemOrganization(const QTreeWidgetItem* item)
{
    // The root and the nationality items have no data in this role, and the empty variant converts
    // to 0, hence null.
    return item ? reinterpret_cast<const CObNode*>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

const CObNode* COrganizationTreeCtrl::GetSelectedOrganization() const
{
    return GetItemOrganization(currentItem());
}

QTreeWidgetItem* COrganizationTreeCtrl::FindItem(const CObNode* organization) const
{
    // The root's organisation is null too, so without this test the search below would return the
    // root.
    if (!organization)
        return nullptr;
    // With a map, a miss is final and the tree is not walked.
    if (m_itemMap) {
        const auto found = m_itemMap->find(organization);
        return found == m_itemMap->end() ? nullptr : found->second;
    }
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (QTreeWidgetItem* item = FindItemBelow(topLevelItem(i), organization))
            return item;
    return nullptr;
}

QTreeWidgetItem* COrganizationTreeCtrl::FindItemBelow(QTreeWidgetItem* item, const CObNode* organization) const
{
    // Depth first, the item itself before its children, comparing addresses only.
    if (GetItemOrganization(item) == organization)
        return item;
    for (int i = 0; i < item->childCount(); ++i)
        if (QTreeWidgetItem* found = FindItemBelow(item->child(i), organization))
            return found;
    return nullptr;
}
