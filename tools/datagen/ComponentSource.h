#pragma once

#include "CComponentDef.h"

#include <iosfwd>
#include <map>
#include <string>

class COrderOfBattle;

// Every nation's component definitions by nationality, each list in
// ascending order of names.
using CComponentSource = std::map<int, CComponentDefList>;

// The component source: a "nation <file token>" line opens each nation's
// section, then one definition a line in the form of "Units.dat". An
// unknown token, a line that is no definition, a definition outside a
// section or a name given twice in one nation fails the read with the
// line's number in the error.
bool ReadComponentSource(std::istream& in, const std::string& name, CComponentSource& components,
                         std::string& error);

// Every unit of the order of battle finds its component among its
// nation's definitions, with its own type and movement class; false names
// the first that does not.
bool CheckShippedComponents(const COrderOfBattle& orderOfBattle, const CComponentSource& components,
                            std::string& error);
