#pragma once

#include "COrgUnitDialog.h"

// The Org/Unit dialog on a unit: every value from the unit, the nations of
// its side, the echelons above its bound; "Is Unit" stays checked.
class CEditUnitDialog : public COrgUnitDialog {
    Q_OBJECT

public:
    CEditUnitDialog(QWidget* parent, const std::filesystem::path& base, const CObUnit& unit);
};
