#pragma once

#include <QString>

class CGame;
class CPlacedUnit;
class CStackListBox;

// A unit's line in the command dialogs' lists:
// "[<strength> <noun>] <report name>". Under the computer's fog of war on
// the unit's side the strength is its vague mark, whose noun is plural when
// asked for.
QString GetStackLineText(const CGame& game, const CPlacedUnit& unit, int x, int y, bool pluralWhenVague);
// One such line per unit of the list's hex, top of the stack first.
void FillStackLines(CStackListBox& list, const CGame& game, bool pluralWhenVague);
