#pragma once

#include "COrganizationTreeCtrl.h"
#include "CPlayerRecord.h"

// The organisations of the order of battle under "Available Organizations",
// each showing which player of its side it is assigned to: the images of
// "Resources/Players.bmp", 0 the empty box of an organisation nobody holds,
// n the n-th player of the side (none past the strip's eight colours); the
// root shows 1, the Commander, who commands what nobody holds.
class CAssignmentTreeCtrl : public COrganizationTreeCtrl {
    Q_OBJECT

public:
    static constexpr const char* ROOT_CAPTION = "Available Organizations";

    CAssignmentTreeCtrl(const CObNodeList& organizations, const CPlayerList (&players)[2], QWidget* parent = nullptr);

    // Refills the tree, the root showing the Commander's image.
    void Fill();
    // The image of every organisation of the tree whose id the list holds.
    void SetOrganisationImages(const CIntList& ids, int image);

protected:
    int GetItemImage(const CObNode& organization) const override;

private:
    void SetImagesBelow(QTreeWidgetItem* item, const CIntList& ids, const QIcon& image);

    const CPlayerList (&m_players)[2];
};
