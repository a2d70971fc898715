#pragma once

class QWidget;

// Moves a dialog, size kept, so that its centre lies at three quarters of
// its parent's width and height (the parent's frame on the screen); nothing
// without a parent.
void CenterAtParentThreeQuarters(QWidget& dialog);
// Moves a dialog, size kept, so that its centre lies on its parent's
// centre; nothing without a parent.
void CenterOnParent(QWidget& dialog);
// Moves a dialog, size kept, so that its centre lies at three quarters of
// the width and height of the screen it shows on.
void PlaceDialogLowerRight(QWidget& dialog);
// Moves a dialog, size kept, so that its centre lies on the mouse cursor,
// then back so that its right and bottom edges do not pass its parent's,
// and its left and top edges are never below 0.
void PlaceDialogNearCursor(QWidget& dialog);
// Moves a dialog, size kept, so that its centre lies at two thirds of its
// parent's width and three quarters of its height; nothing without a parent.
void PlaceDialogInParent(QWidget& dialog);
// Moves a dialog, size kept, so that its right edge lies 20 pixels left of
// the screen's right edge and its bottom 60 pixels above the screen's bottom.
void PlaceDialogAtScreenCorner(QWidget& dialog);
