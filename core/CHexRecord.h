#pragma once

#include "CLinkedList.h"

// A hex with two numbers whose meaning is the list's: for the reachable
// hexes the accumulated movement cost and the 0-based position of the parent
// record in the list (-1 for the start); for SAM coverage a side and a range.
struct CHexRecord {
    int x = -1;
    int y = -1;
    int value = 0;
    int extra = 0;
};

using CHexRecordList = CLinkedList<CHexRecord>;
