/*
 * Computes positions for dialogs and moves them, without resizing. Three of the placements share
 * one helper that puts the dialog's centre at a fraction of the parent's frame; the others work
 * from the screen or the mouse cursor. Sizes are read at the time of the call, so a dialog must
 * have its final size first.
 */
#include "DialogPlacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
// Moves the dialog, size kept, so that its centre lies at the given
// fractions of its parent's frame width and height.
void CentreAtParentFractions(QWidget& dialog, int widthNumerator, int widthDenominator, int heightNumerator,
                             int heightDenominator)
{
    const QWidget* parent = dialog.parentWidget();
    if (!parent)
        return;
    const QRect frame = parent->frameGeometry();
    const QSize size = dialog.frameGeometry().size();
    // Multiplies before dividing to lose less to rounding. With a parent at 100, 800 wide, three
    // quarters and a dialog 200 wide, left is 100 + 600 - 100 = 600.
    dialog.move(frame.left() + frame.width() * widthNumerator / widthDenominator - size.width() / 2,
                frame.top() + frame.height() * heightNumerator / heightDenominator - size.height() / 2);
}

void CentreAtParentQuarters(QWidget& dialog, int quarters)
{
    CentreAtParentFractions(dialog, quarters, 4, quarters, 4);
}
}

void CenterAtParentThreeQuarters(QWidget& dialog)
{
    CentreAtParentQuarters(dialog, 3);
}

void CenterOnParent(QWidget& dialog)
{
    CentreAtParentQuarters(dialog, 2);
}

void PlaceDialogLowerRight(QWidget& dialog)
{
    const QScreen* screen = dialog.screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = dialog.frameGeometry().size();
    dialog.move(area.left() + area.width() * 3 / 4 - size.width() / 2,
                area.top() + area.height() * 3 / 4 - size.height() / 2);
}

void PlaceDialogNearCursor(QWidget& dialog)
{
    const QSize size = dialog.frameGeometry().size();
    const QPoint cursor = QCursor::pos();
    int left = cursor.x() - size.width() / 2;
    int top = cursor.y() - size.height() / 2;
    if (const QWidget* parent = dialog.parentWidget()) {
        const QRect frame = parent->frameGeometry();
        // QRect::right() is left + width - 1, so the 1 gives the real edge.
        left = std::min(left, frame.right() + 1 - size.width());
        top = std::min(top, frame.bottom() + 1 - size.height());
    }
    // Applied last, so 0 wins when the dialog is larger than the space up to the parent's edge.
    dialog.move(std::max(left, 0), std::max(top, 0));
}

void PlaceDialogInParent(QWidget& dialog)
{
    CentreAtParentFractions(dialog, 2, 3, 3, 4);
}

void PlaceDialogAtScreenCorner(QWidget& dialog)
{
    const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = dialog.frameGeometry().size();
    // On a 1920 by 1080 screen at the origin, a 400 by 300 dialog goes to (1500, 720).
    dialog.move(area.right() + 1 - 20 - size.width(), area.bottom() + 1 - 60 - size.height());
}
