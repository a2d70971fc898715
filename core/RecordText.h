#pragma once

#include "CHexDirection.h"

#include <iosfwd>

class CObNode;
class CPlacedUnit;
class CObOrganization;
class CObUnit;
class COrderOfBattle;

// Reading and writing the order-of-battle references of the schedule
// records: a reference is written as the node's id, -1 for none.

// Each reads an id and looks it up; null when the stream failed or the id
// names no node of the kind asked for.
const CObNode* ReadNodeReference(std::istream& in, const COrderOfBattle& orderOfBattle);
const CObUnit* ReadUnitReference(std::istream& in, const COrderOfBattle& orderOfBattle);
// For records that change the tree.
CObNode* ReadNodeReference(std::istream& in, COrderOfBattle& orderOfBattle);
CObOrganization* ReadOrganizationReference(std::istream& in, COrderOfBattle& orderOfBattle);

int GetReferenceId(const CObNode* node);

// Reads a placed-unit text that names a unit record; false for one that
// names nothing, so no unit without a record enters the game.
bool ReadNamedUnit(std::istream& in, const COrderOfBattle& orderOfBattle, CPlacedUnit& unit);

// Values that index tables: refused on reading when outside them.
bool IsSide(int side);                // 0 or 1
bool IsSpotLevel(int level);          // an ESpotLevel
bool IsHexsideSet(CHexDirection set); // within the six sides

// Reads a count that must not be negative; false when it is or the stream
// failed.
bool ReadCount(std::istream& in, int& count);

// Skips the rest of the current line and its line end (or up to the end of
// the text).
void SkipRestOfLine(std::istream& in);
