#pragma once

#include <vector>

class CObNode;
class CObOrganization;

// Which echelons the editor's dialogs offer. Kampfgruppe, Combat Command
// and Task Force (9-11) may hold any echelon, so they are looked through
// when the bound of a node is taken.

// The echelon of the node's parent, or of the parent's parent when the
// parent is a Kampfgruppe, Combat Command or Task Force; -1 when there is
// no such node.
int GetEchelonBound(const CObNode& node);

// For a new node under the parent (null: the top level): every code above
// the parent's, or below a group the codes 0-8 above the group's bound.
std::vector<int> GetAddEchelons(const CObNode* parent);
// For a unit: every code above its bound, 9-11 included.
std::vector<int> GetUnitEchelons(const CObNode& unit);
// For an organisation: the codes above its bound and below its smallest
// child (8 at most), and 9-11 unless its parent is one of them.
std::vector<int> GetOrganizationEchelons(const CObOrganization& organization);
