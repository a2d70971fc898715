/*
 * Turns an echelon token into a unit or organisation node, then leaves the rest of the entry to
 * that node's own Read.
 */
#include "ObFileEntry.h"

#include "CObOrganization.h"
#include "CObUnit.h"


bool ReadObEntry(std::istream& in, const CStr& echelonToken, ENationality nationality,
                 CObOrganization* parent, CObNodeList& list)
{
    const int unitEchelon = EchelonFromUnitToken(echelonToken.GetText());
    const int orgEchelon = EchelonFromToken(echelonToken.GetText());
    const bool isUnit = unitEchelon >= 0;
    // The two token tables share no text: "D." gives unitEchelon 3 and orgEchelon -1, "D" the
    // reverse.
    if (!isUnit && orgEchelon < 0)
        return false;
    const EEchelon echelon = static_cast<EEchelon>(isUnit ? unitEchelon : orgEchelon);
    // With a null parent neither rule applies.
    if (parent && (!parent->CanHoldEchelon(echelon) || parent->GetDepth() + 1 >= CObNode::MAX_DEPTH))
        return false;

    CObNode* node = isUnit ? static_cast<CObNode*>(new CObUnit(nationality, echelon, parent))
                           : new CObOrganization(nationality, echelon, parent);
    list.Append(node);
    return node->Read(in);
}
