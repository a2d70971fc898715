#include "DialogPlacement.h"

#include <QWidget>

namespace {
// Moves the dialog, size kept, so that its centre lies at the given number
// of quarters of its parent's frame width and height.
void CentreAtParentQuarters(QWidget& dialog, int quarters)
{
    const QWidget* parent = dialog.parentWidget();
    if (!parent)
        return;
    const QRect frame = parent->frameGeometry();
    const QSize size = dialog.frameGeometry().size();
    dialog.move(frame.left() + frame.width() * quarters / 4 - size.width() / 2,
                frame.top() + frame.height() * quarters / 4 - size.height() / 2);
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
