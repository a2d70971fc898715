#pragma once

#include "CPlayerRecord.h"

#include <cstdint>

class CObNode;
class COrderOfBattle;

// Whether a player's list of organisations holds the node of the id.
bool IsAssigned(const CIntList& organisations, int id);

// Which player of a side commands a node of the order of battle: the one
// whose assigned organisations hold the node or its nearest ancestor, the
// later player of two with the same; a node no list covers belongs to the
// side's Commander. -1 when the side has no players.
std::int64_t FindControllingPlayer(const CPlayerList& players, const CObNode* node);

// The side's top-level nodes, as a new Commander gets them: those of the
// order of battle's top level whose nationality belongs to the side.
CIntList TopLevelNodes(const COrderOfBattle& ob, int side);
