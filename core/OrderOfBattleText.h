#pragma once

#include <iosfwd>

class COrderOfBattle;

// The order of battle as an indented list of names: "ORDER OF BATTLE", a
// blank line, then each node on a line of its own, one tab deeper per
// level. No ids, tokens or values.
bool WriteOrderOfBattleText(const COrderOfBattle& orderOfBattle, std::ostream& out);
