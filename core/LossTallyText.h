#pragma once

#include "Vocabulary.h"

#include <iosfwd>

// The losses of each side by target class and the loss points, as the
// battle header and the tallies text carry them.
using CLossTable = int[TARGET_CLASS_COUNT][2];

// Four lines: side 0 losses by class, side 0 loss points, side 1 losses,
// side 1 loss points, six numbers a line.
bool WriteLossTallyLines(std::ostream& out, const CLossTable& losses, const CLossTable& points);
// Texts of version 1 have five numbers a line (the last class reads 0).
// The tables change only when every number was read.
bool ReadLossTallyLines(std::istream& in, int version, CLossTable& losses, CLossTable& points);
