#pragma once

#include "CBlackDialog.h"

// The black backdrop behind the videos and pictures: modeless, maximized.
class CBlankDialog : public CBlackDialog {
public:
    explicit CBlankDialog(QWidget* parent);
};
