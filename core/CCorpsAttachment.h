#pragma once

#include "CLinkedList.h"

#include <iosfwd>

class CObNode;
class CObOrganization;
class COrderOfBattle;

// An organisation (or a non-HQ unit) moved from its parent to a corps for
// the rest of the battle. The order of battle itself is changed, so that
// every rule that walks the tree sees the new chain of command.
class CCorpsAttachment {
public:
    CCorpsAttachment() = default;
    CCorpsAttachment(CObNode* node, CObOrganization* oldParent, CObOrganization* newParent);
    ~CCorpsAttachment() = default;

    // Carries the move out, or takes it back. Each checks first that the
    // node hangs under the parent it leaves and that the parent it joins is
    // neither the node nor below it, so a node never has two parents; false
    // changes nothing.
    bool Apply() const;
    bool Revert() const;

    // Node id, old parent id, new parent id.
    std::ostream& Write(std::ostream& out) const;
    // False when the first id names no node or a parent id names no
    // organisation.
    bool Read(std::istream& in, COrderOfBattle& orderOfBattle);

    CObNode* m_node = nullptr;
    CObOrganization* m_oldParent = nullptr;
    CObOrganization* m_newParent = nullptr;
};

using CCorpsAttachmentList = CLinkedList<CCorpsAttachment>;

// Nodes picked out of the order of battle, which still owns them.
using CObNodeRefs = CLinkedList<CObNode*>;
