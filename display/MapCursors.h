#pragma once

#include <QCursor>

// The program's two map cursors, drawn here: group 1 is the move cursor (an
// arrow with a four-way cross), group 2 the fire cursor (cross-hairs). Any
// other group gives the arrow.
QCursor LoadMapCursor(int group);
