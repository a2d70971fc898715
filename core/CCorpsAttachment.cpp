/*
 * Moves a node of the order of battle from one parent to another and back, both ways through one
 * helper with the parents swapped. The move is stored as three ids.
 */
#include "CCorpsAttachment.h"

#include "CObOrganization.h"
#include "RecordText.h"

#include <istream>
#include <ostream>

namespace {

bool MoveToParent(CObNode* node, CObOrganization* from, CObOrganization* to)
{
    // Everything is checked before the first change; a node moved below itself would form a loop
    // cut off from the tree.
    if (!node || !from || !to || node->m_parent != from || node->IsAncestorOf(to))
        return false;
    for (CObNodeList::Node* child = from->m_children.GetHead(); child; child = child->next) {
        if (child->value == node) {
            from->m_children.Remove(child);
            // Both child lists and m_parent must change together. The node goes last among its new
            // siblings, on the way back too.
            to->m_children.Append(node);
            node->m_parent = to;
            return true;
        }
    }
    return false;
}

} // namespace

CCorpsAttachment::CCorpsAttachment(CObNode* node, CObOrganization* oldParent,
                                   CObOrganization* newParent)
    : m_node(node), m_oldParent(oldParent), m_newParent(newParent)
{
}

bool CCorpsAttachment::Apply() const
{
    return MoveToParent(m_node, m_oldParent, m_newParent);
}

bool CCorpsAttachment::Revert() const
{
    return MoveToParent(m_node, m_newParent, m_oldParent);
}

std::ostream& CCorpsAttachment::Write(std::ostream& out) const
{
    return out << GetReferenceId(m_node) << ' ' << GetReferenceId(m_oldParent) << ' '
               << GetReferenceId(m_newParent);
}

bool CCorpsAttachment::Read(std::istream& in, COrderOfBattle& orderOfBattle)
{
    // All three are read before any is judged, so an unknown first id does not keep the others
    // from being read.
    m_node = ReadNodeReference(in, orderOfBattle);
    m_oldParent = ReadOrganizationReference(in, orderOfBattle);
    m_newParent = ReadOrganizationReference(in, orderOfBattle);
    return m_node && m_oldParent && m_newParent;
}
