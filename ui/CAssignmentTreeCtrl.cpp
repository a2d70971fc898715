/*
 * Gives each organisation in the tree the image of the player who holds it. Fill looks the holders
 * up in the player lists through GetItemImage, while SetOrganisationImages repaints chosen ids
 * without a refill and without consulting those lists.
 */
#include "CAssignmentTreeCtrl.h"

#include "ArtLayout.h"
#include "MaskedImages.h"
#include "UnitControl.h"
#include "Vocabulary.h"

// The player lists are held by reference, so they must outlive the tree.
CAssignmentTreeCtrl::CAssignmentTreeCtrl(const CObNodeList& organizations, const CPlayerList (&players)[2],
                                         QWidget* parent)
    : COrganizationTreeCtrl(ROOT_CAPTION, organizations, parent), m_players(players)
{
    SetImageList(LoadStripIcons("Resources/Players.bmp", art::PLAYER_IMAGES));
}

void CAssignmentTreeCtrl::Fill()
{
    Refill();
    if (QTreeWidgetItem* root = topLevelItem(0))
        root->setIcon(0, GetImage(1));
}

int CAssignmentTreeCtrl::GetItemImage(const CObNode& organization) const
{
    const int side = GetNationalitySide(organization.m_nationality);
    // Any other side would index past the two player lists.
    if (side != 0 && side != 1)
        return 0;
    int number = 1;
    for (const CPlayerRecord& player : m_players[side]) {
        // The first player holding the id wins; if that is the third in the list, the image is 3.
        if (IsAssigned(player.m_organisations, organization.m_id))
            return number;
        ++number;
    }
    return 0;
}

void CAssignmentTreeCtrl::SetOrganisationImages(const CIntList& ids, int image)
{
    // Starts at the root's children, so the root keeps its own image.
    if (QTreeWidgetItem* root = topLevelItem(0))
        for (int i = 0; i < root->childCount(); ++i)
            SetImagesBelow(root->child(i), ids, GetImage(image));
}

void CAssignmentTreeCtrl::SetImagesBelow(QTreeWidgetItem* item, const CIntList& ids, const QIcon& image)
{
    const CObNode* organization = GetItemOrganization(item);
    if (organization && IsAssigned(ids, organization->m_id))
        item->setIcon(0, image);
    // Goes down whether or not this item matched, since a listed id may sit below an unlisted one.
    // A match does not pass its image on to the items below.
    for (int i = 0; i < item->childCount(); ++i)
        SetImagesBelow(item->child(i), ids, image);
}
