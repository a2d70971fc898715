#pragma once

#include "CHexPair.h"
#include "CHexRect.h"
#include "CLinkedList.h"
#include "CPlacedUnit.h"

#include <iosfwd>

class CObNode;
class COrderOfBattle;

enum EAIOrderFlag : unsigned int {
    AI_ORDER_SCENARIO_TARGET = 1, // issued from a scenario objective with a target hex
    AI_ORDER_SCENARIO_HOLD = 2,   // issued from one without a target hex
};

// The computer's order for one organisation: where it goes (no objective =
// hold), the rectangle its units stand in, its leading HQ, the deployment
// axis through the objective and the scan order (0..7) in which its units
// are moved.
//
// As text, one line of blank-separated fields: organisation id, objective,
// rectangle (min x, max x, min y, max y), the leader as a placed unit, scan
// order, leader hex, flags (unsigned), axis start, axis end.
class CAIOrder {
public:
    // False when the stream fails, the id names no node, the leader's id is
    // not -1 and names no unit, or the scan order is outside 0..7.
    bool Read(std::istream& in, const COrderOfBattle& ob);
    bool Write(std::ostream& out) const;

    bool IsHold() const { return m_objective.GetX() == -1 || m_objective.GetY() == -1; }
    bool HasFlag(unsigned int flag) const { return (m_flags & flag) != 0; }
    // The rectangle's centre, halves truncated; (-1, -1) for an empty one.
    CHexPair GetRectCentre() const;
    // The objective, and the scan order from the rectangle's centre toward it.
    void SetObjective(int x, int y);
    // Both axis ends; the scan runs along the axis's longer extent.
    void SetAxis(const CHexPair& start, const CHexPair& end);
    void SetLeader(const CPlacedUnit& leader, const CHexPair& hex);

    const CObNode* m_organization = nullptr; // not owned
    CHexPair m_objective;
    CHexRect m_rect;
    CHexPair m_axisStart;
    CHexPair m_axisEnd;
    CPlacedUnit m_leader; // owned copy; empty without an HQ
    CHexPair m_leaderHex;
    int m_scanOrder = 0;
    unsigned int m_flags = 0; // EAIOrderFlag bits
};

// One side's orders. An organisation has at most one, and it stands before
// the order of every superior.
using CAIOrderList = CLinkedList<CAIOrder>;

// The scan order that starts in the corner of a rectangle nearest the
// target and runs first along the minor direction of travel.
int ChooseScanOrder(const CHexPair& from, const CHexPair& to);
// The first record of the organisation in a list of orders (or of the
// planner's formations), or null.
template <typename Record>
typename CLinkedList<Record>::Node* FindAIOrder(const CObNode* organization, const CLinkedList<Record>& list)
{
    for (typename CLinkedList<Record>::Node* node = list.GetHead(); node; node = node->next) {
        if (node->value.m_organization == organization)
            return node;
    }
    return nullptr;
}
