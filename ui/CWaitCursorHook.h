#pragma once

#include "CBusyCursor.h"

// Shows CBusyCursor's wait cursor as the application's override cursor:
// each wait cursor is pushed on Qt's override stack and taken off again
// when the cursor before it comes back.
class CWaitCursorHook : public CCursorHook {
public:
    Cursor LoadWaitCursor() override;
    Cursor SetCursor(Cursor cursor) override;
};
