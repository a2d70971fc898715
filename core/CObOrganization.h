#pragma once

#include "CObNode.h"

// An organisation: its children in file order, owned.
class CObOrganization : public CObNode {
public:
    CObOrganization(ENationality nationality, EEchelon echelon, CObOrganization* parent);
    ~CObOrganization() override;

    // id, one separator, the name to the line end, then "Begin", the
    // children and "End" (or the end of the stream).
    bool Read(std::istream& in) override;
    bool Write(std::ostream& out, int indent) const override;

    // Kampfgruppen, combat commands and task forces, top-level nodes and the
    // direct subordinates of an army group, army or corps.
    bool IsFormation() const override;
    void TallyStrength(CStrengthTallies& tallies, int& units) const override;
    using CObNode::FindById;
    const CObNode* FindById(int id) const override;
    void FindByName(const char* pattern, CObNodeRefList& result) const override;
    // Sets the nationality of the whole subtree.
    void SetNationality(ENationality nationality) override;
    // A direct child is an HQ unit.
    bool HasHQUnit() const override;
    int GetMaxId() const override;

    // A child may not be a larger formation than this one unless this one is
    // a kampfgruppe, combat command or task force.
    bool CanHoldEchelon(EEchelon echelon) const;

    CObNodeList m_children;
};

// The nearest ancestor, starting with the node's parent, that is a formation
// with an HQ unit; null when there is none.
const CObOrganization* FindCommandingFormation(const CObNode* node);
// The name of that formation, or "Independent Unit".
CStr GetFormationName(const CObNode* node);
