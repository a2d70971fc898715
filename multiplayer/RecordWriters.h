#pragma once

#include "CStr.h"

class CGame;

// The writers of the action records: each answers one record, its letter
// first and the payload after it, as the other players' readers take it.

// "s": the local side, a line end and the whole battle text.
CStr WriteFullStateRecord(const CGame& game, int localSide);
