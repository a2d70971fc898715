/*
 * Turns a node's place in the tree into the echelon codes it may take. A child's code has to be
 * greater than its bound, so the lists start from CodesAbove, which is empty when nothing lies
 * between bound and limit. Group codes stand outside that order and get their own branches.
 */
#include "EchelonChoices.h"

#include "CObOrganization.h"

#include <algorithm>

namespace {

bool IsGroup(int echelon)
{
    return echelon == ECHELON_KAMPFGRUPPE || echelon == ECHELON_COMBAT_COMMAND || echelon == ECHELON_TASK_FORCE;
}

// The codes from first to last (inclusive) that lie above the bound.
std::vector<int> CodesAbove(int bound, int first, int last)
{
    std::vector<int> codes;
    for (int code = std::max(first, bound + 1); code <= last; ++code)
        codes.push_back(code);
    return codes;
}

} // namespace

int GetEchelonBound(const CObNode& node)
{
    const CObNode* parent = node.m_parent;
    if (parent && IsGroup(parent->m_echelon))
        parent = parent->m_parent;
    return parent ? parent->m_echelon : -1;
}

std::vector<int> GetAddEchelons(const CObNode* parent)
{
    if (!parent)
        return CodesAbove(-1, 0, ECHELON_COUNT - 1);
    // With a group whose own parent has code 3, this gives 4 to 8.
    if (IsGroup(parent->m_echelon))
        return CodesAbove(GetEchelonBound(*parent), 0, ECHELON_PLATOON);
    return CodesAbove(parent->m_echelon, 0, ECHELON_COUNT - 1);
}

std::vector<int> GetUnitEchelons(const CObNode& unit)
{
    return CodesAbove(GetEchelonBound(unit), 0, ECHELON_COUNT - 1);
}

std::vector<int> GetOrganizationEchelons(const CObOrganization& organization)
{
    // With a bound of 2 and children at 5 and 6, the list begins 3, 4. A child that is a group
    // (9-11) does not lower this limit.
    int smallestChild = ECHELON_PLATOON;
    for (const CObNode* child : organization.m_children)
        smallestChild = std::min<int>(smallestChild, child->m_echelon);
    std::vector<int> codes = CodesAbove(GetEchelonBound(organization), 0, smallestChild - 1);
    if (!organization.m_parent || !IsGroup(organization.m_parent->m_echelon))
        for (int code = ECHELON_KAMPFGRUPPE; code <= ECHELON_TASK_FORCE; ++code)
            codes.push_back(code);
    return codes;
}
