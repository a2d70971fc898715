#include "DialogPlacement.h"

#include <QWidget>

void CenterAtParentThreeQuarters(QWidget& dialog)
{
    const QWidget* parent = dialog.parentWidget();
    if (!parent)
        return;
    const QRect frame = parent->frameGeometry();
    const QSize size = dialog.frameGeometry().size();
    dialog.move(frame.left() + frame.width() * 3 / 4 - size.width() / 2,
                frame.top() + frame.height() * 3 / 4 - size.height() / 2);
}
