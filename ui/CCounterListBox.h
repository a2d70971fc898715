#pragma once

#include "CPlacedUnit.h"
#include "CUnitListBox.h"

#include <string>

// A unit list over its own copy of a list of units (carried units
// included), so the source may change or go while it shows.
class CCounterListBox : public CUnitListBox {
public:
    CCounterListBox(const CStackList& units, CMaskedBitmap* symbols, QWidget* parent = nullptr);

    // One row per unit, in list order: its name, ", " and its parent
    // organisation's name when it has one, then " (T)" in Travel Mode, else
    // " (R)" in Rail Mode.
    void FillList();
    static std::string GetRowText(const CPlacedUnit& unit);

    // Row -1 is the last unit.
    const CPlacedUnit* GetItemUnit(int row) const override;

private:
    CStackList m_units;
};
