/*
 * Copies, pastes and renumbers nodes and renames components. DeepCopy builds a detached subtree
 * that the caller has to put into the tree, and PasteCopy prepares the next free id before calling
 * it. FixIndexing and RenameComponent change the nodes in place, reaching them through VisitNodes.
 */
#include "COrderOfBattle.h"

#include "CObOrganization.h"
#include "CObUnit.h"

#include <algorithm>

namespace {

// Every node of the list and below, each organisation before its children.
template <typename Visit>
void VisitNodes(const CObNodeList& nodes, const Visit& visit)
{
    for (CObNode* node : nodes) {
        visit(*node);
        if (!node->IsUnit())
            VisitNodes(static_cast<CObOrganization*>(node)->m_children, visit);
    }
}

} // namespace

CObNode* COrderOfBattle::DeepCopy(const CObNode* node, bool renumber)
{
    CObNode* copy = nullptr;
    if (const CObUnit* unit = node->AsUnit()) {
        auto* unitCopy = new CObUnit(node->m_nationality, node->m_echelon, node->m_parent);
        unitCopy->CopyValuesFrom(*unit);
        copy = unitCopy;
    } else {
        copy = new CObOrganization(node->m_nationality, node->m_echelon, node->m_parent);
    }
    copy->m_name = node->m_name;
    // The lookup sees the tree only, not the copies made so far. With next free id 10 and id 4 in
    // use, the copy of node 4 takes 10 and the next free id becomes 11.
    if (renumber && FindById(node->m_id)) {
        copy->m_id = m_nextId++;
    } else {
        copy->m_id = node->m_id;
        m_nextId = std::max(m_nextId, node->m_id + 1);
    }
    if (!node->IsUnit()) {
        auto* organization = static_cast<CObOrganization*>(copy);
        for (const CObNode* child : static_cast<const CObOrganization*>(node)->m_children) {
            CObNode* childCopy = DeepCopy(child, renumber);
            // The recursive call gave the child copy its source's parent, so it is pointed at the
            // new organisation here.
            childCopy->m_parent = organization;
            organization->m_children.Append(childCopy);
        }
    }
    return copy;
}

CObNode* COrderOfBattle::PasteCopy(const CObNode* node)
{
    // Without this step a renumbered parent could take an id that its child keeps: with next free
    // id 5, parent 3 in use and child 5 free, both copies would end up as 5.
    m_nextId = std::max(m_nextId, node->GetMaxId() + 1);
    return DeepCopy(node, true);
}

bool COrderOfBattle::FixIndexing()
{
    bool changed = false;
    VisitNodes(m_nodes, [&](CObNode& node) {
        if (node.m_id >= m_nextId) {
            m_nextId = node.m_id + 1;
            changed = true;
        }
    });
    // Needs the first pass complete, so that a new id cannot meet one further down the tree. Ids
    // 3, 7, 3 with next free id 5: the first pass raises it to 8, then the second 3 becomes 8.
    VisitNodes(m_nodes, [&](CObNode& node) {
        if (FindById(node.m_id) != &node) {
            node.m_id = m_nextId++;
            changed = true;
        }
    });
    return changed;
}

void COrderOfBattle::RenameComponent(int nationality, const CStr& oldName, const CStr& newName)
{
    VisitNodes(m_nodes, [&](CObNode& node) {
        CObUnit* unit = node.AsUnit();
        if (unit && unit->m_nationality == nationality && unit->m_component == oldName)
            unit->m_component = newName;
    });
}
