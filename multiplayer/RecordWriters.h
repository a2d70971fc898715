#pragma once

#include "CStr.h"

class CGame;
class CObNode;
class CPlacedUnit;

// The writers of the action records: each answers one record, its letter
// first and the payload after it, as the other players' readers take it.
// Indexes of list entries count from 1 at the head; 0 names the last entry.

// "g", "h" (the reader applies the spotting marks too) or "o": a hex and
// its state.
CStr WriteHexStateRecord(const CGame& game, char letter, int x, int y);
// "C", "E", "a" or "l": a hex.
CStr WriteHexRecord(char letter, int x, int y);
// "F", "L", "M", "N", "i", "r" or "w": an entry of one of the game's lists.
CStr WriteIndexRecord(char letter, int index);
// "x": the origin's state, a line end and the destination's.
CStr WriteMoveRecord(const CGame& game, int fromX, int fromY, int toX, int toY);
// "f": the firing unit at its stack position (0 the last) of the firing
// hex; "" when no unit stands there.
CStr WriteFireRecord(const CGame& game, int firerPosition, int firingX, int firingY, int targetMarker,
                     int targetX, int targetY, int animation);
// "B": the air unit of the number placed at the hex, (-1, -1) when it was
// intercepted.
CStr WriteAirUnitPlacedRecord(int x, int y, int airUnitNumber, const CPlacedUnit& airUnit);
// "J": the air unit of the number as it stands; "" when the number names
// none.
CStr WriteAirUnitStateRecord(const CGame& game, int airUnitNumber);
// "b": the hex's objective value.
CStr WriteObjectiveValueRecord(const CGame& game, int x, int y);
// "G": an eliminated unit.
CStr WriteEliminatedUnitRecord(const CPlacedUnit& unit);
// "D": ground condition, visibility and its trend.
CStr WriteWeatherRecord(const CGame& game);
// "v": the loss tallies and the special ammunition.
CStr WriteTalliesRecord(const CGame& game);
// "m": a report; "n": the command report of a side.
CStr WriteReportRecord(const char* report);
CStr WriteSideReportRecord(int side, const char* report);
// "H": an A/I order for the organisation toward the hex; "I": its order
// deleted.
CStr WriteAIOrderRecord(const CObNode* organization, int x, int y, bool replace);
CStr WriteAIOrderDeletedRecord(const CObNode* organization);
// "K": every corps attachment of the side.
CStr WriteCorpsAttachmentsRecord(const CGame& game, int side);
// "s": the local side, a line end and the whole battle text.
CStr WriteFullStateRecord(const CGame& game, int localSide);
