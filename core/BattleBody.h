#pragma once

#include <iosfwd>

class CGameCore;

// The body of a battle state text: after the header, one record per line,
// a tag number, a blank and the payload, closed by the line "0".
//
// Tags: 1 a unit in a hex's stack, 2 a scheduled reinforcement, 3 a release,
// 4 an arrived group of a side, 5 a turn counter, 6 an objective, 7 a spot
// level, 8 an exited unit, 9 an eliminated unit, 10 hex flags, 11 an air
// unit, 12 a supply source, 13 damaged hexsides, 14 an air availability
// change, 15 a corps attachment, 16 a supply variation, 17 a withdrawal,
// 18 a scenario A/I order, 19 anti-tank ditch hexsides, 20 SAM cover, 21 a
// fire count, 22 a deception unit in a hex, 23 an A/I engineer action, 24 an
// A/I deception hex, 25 a pontoon countdown, 26 an air strike count, 27 a
// strategy decision. Per-hex records are written only where the value is
// not the default, column by column.

// Writes every record in tag order and the line "0"; answers whether the
// stream is still good.
bool WriteBattleBody(const CGameCore& game, std::ostream& out);

// Reads records into the game, laid out as the text's version says, until
// the line "0" or a clean end of the text; the stream is left just behind
// the "0". False at the first record that does not read: an unknown tag, a
// token that is not a number where a tag is due, a hex off the map, a side
// or level outside its range, or a record that names nothing the order of
// battle holds.
bool ReadBattleBody(CGameCore& game, std::istream& in, int version);
