#pragma once

#include "CGameCore.h"
#include "CParameterData.h"

// Layer 2 of the game state: the scenario's parameter data and the
// full-knowledge switch.
class CGameParameters : public CGameCore {
public:
    ~CGameParameters() override;

    // The root's load, then the parameter data file named by the header; an
    // empty name keeps the parameters, an unsafe, missing or unreadable file
    // makes the answer false.
    bool LoadData() override;

    // While on, obstacles and chemicals in a hex count as known to every
    // side; the path search turns it off around its cost queries so that a
    // side knows them only where it has identified the hex.
    bool m_fullKnowledge = true;
    CParameterData m_parameters;
};
