#pragma once

#include "CHexPair.h"
#include "CHexRect.h"
#include "CLinkedList.h"
#include "CPlacedUnit.h"

class CObNode;

// The planner's working record of one organisation that has units of the
// side to move on the map or in its reinforcement groups: where they stand,
// whether some still wait for placement or hold a fortified hex, and its
// leading HQ.
class CAIFormation {
public:
    // The hex joins the rectangle and the centroid's sums; the waiting flag
    // takes the value given, the fortified flag is only ever set. An HQ
    // leads when it stands directly under the organisation, or when nothing
    // leads yet.
    void AddUnit(const CPlacedUnit& unit, int x, int y, bool waiting, bool fortified);
    // The mean hex, halves truncated; (-1, -1) without units.
    CHexPair GetCentroid() const;
    bool HasLeaderHex() const { return !m_leaderHex.IsNone(); }

    const CObNode* m_organization = nullptr; // not owned
    CHexRect m_rect;
    int m_count = 0;
    long long m_sumX = 0;
    long long m_sumY = 0;
    bool m_waiting = false;
    bool m_fortified = false;
    CPlacedUnit m_leader;
    CHexPair m_leaderHex;
};

// Lives for one planning pass; searched with FindAIOrder.
using CAIFormationList = CLinkedList<CAIFormation>;
