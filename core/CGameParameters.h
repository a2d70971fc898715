#pragma once

#include "CGameCore.h"
#include "CParameterData.h"

class CObOrganization;

// Layer 2 of the game state: the scenario's parameter data and the
// full-knowledge switch.
class CGameParameters : public CGameCore {
public:
    ~CGameParameters() override;

    // The root's load, then the parameter data file named by the header; an
    // empty name keeps the parameters, an unsafe, missing or unreadable file
    // makes the answer false.
    bool LoadData() override;

    // Time of day of the current turn. The dusk turn still counts as
    // daylight; dawn and dusk turns exist only when the scenario has them.
    bool IsDaylight() const;
    bool IsDawnTurn() const;
    bool IsDuskTurn() const;

    int CountUnitsInHex(int x, int y) const;
    // The organisation whose HQ commands the unit: the nearest organisation
    // above it that has an HQ unit (for an HQ its own). With hqFromAbove an HQ
    // unit is commanded from the level above its own organisation. Null when
    // no such organisation exists or the unit has no record.
    const CObOrganization* GetCommandingOrganization(const CPlacedUnit& unit, bool hqFromAbove) const;

    // While on, obstacles and chemicals in a hex count as known to every
    // side; the path search turns it off around its cost queries so that a
    // side knows them only where it has identified the hex.
    bool m_fullKnowledge = true;
    CParameterData m_parameters;
};
