/*
 * Makes a frameless dialog black through the window colour of its own palette.
 */
#include "CBlackDialog.h"

#include <QPalette>

CBlackDialog::CBlackDialog(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
}
