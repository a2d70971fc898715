#pragma once

class CPlacedUnit;

// The cells of a unit on the 12-column symbol sheets. The unit type picks a
// row of a table, the movement class and the unit's rail and travel modes the
// entry; a unit without record, or of a type or class the tables do not
// name, takes the row's or the table's default, so no index leaves its sheet.

// The NATO-style symbol: on "2DSymbolsSm" (small) or on "2DSymbolsLg" and the
// 3D counters.
int GetUnitSymbolIndex(const CPlacedUnit& unit, bool small);
// The graphical icon on "2DSymbolsLg", drawn facing the unit's side's enemy.
int GetUnitIconIndex(const CPlacedUnit& unit);
// The first of the six facings of the unit's 3D figure on "3DSymbols"; the
// caller adds the facing's direction index.
int GetUnit3DFigureIndex(const CPlacedUnit& unit);
