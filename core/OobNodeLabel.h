#pragma once

#include "CStr.h"

class CObNode;

// The editor's label of a node. An organisation: its name and the totals of
// its subtree, "(12 Tanks, 3 Units)". A unit: its name and, in brackets,
// component, type, movement class, strength, quality and the values that
// are set.
CStr GetOobNodeLabel(const CObNode& node);
