#pragma once

#include "COrgUnitDialog.h"

class CObNode;

// The Org/Unit dialog for a new node under a parent (null: the top level):
// the nations of the parent's side, the echelons the parent may hold, an
// organisation until "Is Unit" is checked.
class CAddOrgUnitDialog : public COrgUnitDialog {
    Q_OBJECT

public:
    CAddOrgUnitDialog(QWidget* parent, const std::filesystem::path& base, const CObNode* parentNode);
};
