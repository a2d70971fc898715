#pragma once

#include "CStr.h"

#include <functional>

class CGame;

// The records that one change of the game sends, in their order, handed to
// the sink one by one.
using CRecordSink = std::function<void(const CStr& record)>;

// "g" for the hex, then for each of its neighbours on the map, in direction
// order: "h" when the enemy of the neighbour's holder has identified it,
// else "g".
void WriteHexAndNeighbourStates(const CGame& game, int x, int y, const CRecordSink& sink);
// "G" for every eliminated unit not sent yet, each marked sent first, so
// that it goes out once and arrives marked.
void WriteNewlyEliminatedUnits(CGame& game, const CRecordSink& sink);
// A fire: "g" for the firing hex, "f", the target hex as above, "v", "G".
void WriteFireRecords(CGame& game, int firerPosition, int firingX, int firingY, int targetMarker, int targetX,
                      int targetY, int animation, const CRecordSink& sink);
// An assault: "a", "g" for each neighbour on the map in direction order,
// "g" for the hex, "v", "G".
void WriteAssaultRecords(CGame& game, int x, int y, const CRecordSink& sink);
// A reinforcement group placed: "r", "v", "G".
void WriteReinforcementPlacedRecords(CGame& game, int group, const CRecordSink& sink);
