#pragma once

#include "CObNode.h"

#include <iosfwd>

// Reads the rest of one entry of an order-of-battle file once its
// nationality is settled. The echelon token chooses the kind of node ("D" an
// organisation, "D." a unit). The node is appended to the list before its
// body is read, so a partly read node still has an owner. A child refused
// by the echelon rule or nested deeper than CObNode::MAX_DEPTH levels never
// joins the tree.
bool ReadObEntry(std::istream& in, const CStr& echelonToken, ENationality nationality,
                 CObOrganization* parent, CObNodeList& list);
