/*
 * Sets the maximized state beforehand, so it applies when the dialog is shown.
 */
#include "CBlankDialog.h"

CBlankDialog::CBlankDialog(QWidget* parent) : CBlackDialog(parent)
{
    setWindowState(Qt::WindowMaximized);
}
