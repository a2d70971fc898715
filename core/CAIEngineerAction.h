#pragma once

#include "CHexDirection.h"
#include "CLinkedList.h"

#include <iosfwd>

enum EEngineerActionKind : int {
    ENGINEER_BUILD_BRIDGE = 0,
    ENGINEER_REMOVE_BRIDGE = 1,
    ENGINEER_DAMAGE = 2,
};

// A bridge task that the scenario sets the computer's engineers: on a turn,
// across one hexside of a hex.
class CAIEngineerAction {
public:
    // side, x, y, direction, kind, turn.
    std::ostream& Write(std::ostream& out) const;
    // False on a failed stream, a side other than 0 or 1, a direction that
    // is not one of the six or an unknown kind. The caller checks the hex.
    bool Read(std::istream& in);

    int m_side = 0;
    int m_x = 0;
    int m_y = 0;
    CHexDirection m_direction = CHexDirection::UP;
    int m_kind = ENGINEER_BUILD_BRIDGE; // EEngineerActionKind
    int m_turn = 1;
};

using CAIEngineerActionList = CLinkedList<CAIEngineerAction>;
