#pragma once

#include "CLinkedList.h"
#include "CStr.h"

#include <cstdint>

// One player of a network game. The organisations assigned to the player
// are kept as order-of-battle ids, so a new battle read leaves no pointer
// into the order of battle it replaced.
class CPlayerRecord {
public:
    enum EFlag : std::uint32_t {
        TURN_COMPLETED = 0x1,
    };

    std::uint32_t m_id = 0; // the session's player id
    CStr m_name;
    CIntList m_organisations;
    std::uint32_t m_flags = 0; // EFlag bits
};

// The players of one side in order; the first is the side's Commander.
using CPlayerList = CLinkedList<CPlayerRecord>;
