#pragma once

#include "CGameAirAndMines.h"

// The reason the last assault check refused; always a text constant of the
// program.
extern const char* g_lastAssaultMessage;

// Layer 12 of the game state: assaults.
class CGameAssault : public CGameAirAndMines {
public:
    ~CGameAssault() override;

    // Whether the unit itself may take part in an assault, whatever its hex;
    // a refusal leaves its reason in g_lastAssaultMessage.
    bool CanUnitAssault(const CPlacedUnit& unit) const;
};
