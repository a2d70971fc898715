/*
 * Settles who commands a node by climbing from it through its parents until a player's list holds
 * one of them, then comparing how far each player had to climb.
 */
#include "UnitControl.h"

#include "CObOrganization.h"
#include "COrderOfBattle.h"

namespace {

// How many levels above the node the player's nearest listed node lies (0:
// the node itself); -1 when none of the player's list covers it.
int CoverDistance(const CPlayerRecord& player, const CObNode* node)
{
    int distance = 0;
    for (const CObNode* up = node; up; up = up->m_parent, ++distance)
        if (IsAssigned(player.m_organisations, up->m_id))
            return distance;
    return -1;
}

} // namespace

bool IsAssigned(const CIntList& organisations, int id)
{
    for (int held : organisations)
        if (held == id)
            return true;
    return false;
}

std::int64_t FindControllingPlayer(const CPlayerList& players, const CObNode* node)
{
    if (players.IsEmpty())
        return -1;
    // The head of the list stays the owner when no player covers the node.
    std::int64_t owner = players.GetHead()->value.m_id;
    int nearest = -1;
    for (const CPlayerRecord& player : players) {
        const int distance = CoverDistance(player, node);
        // With <= a later player wins a tie: distances 2, 1, 1 choose the third player. A distance
        // of -1 never competes.
        if (distance >= 0 && (nearest < 0 || distance <= nearest)) {
            nearest = distance;
            owner = player.m_id;
        }
    }
    return owner;
}

CIntList TopLevelNodes(const COrderOfBattle& ob, int side)
{
    CIntList nodes;
    for (const CObNode* node : ob.m_nodes)
        if (GetNationalitySide(node->m_nationality) == side)
            nodes.Append(node->m_id);
    return nodes;
}
