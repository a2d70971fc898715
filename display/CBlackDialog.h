#pragma once

#include <QDialog>

// A dialog whose background is black: the backdrop of every full-screen
// picture and video.
class CBlackDialog : public QDialog {
public:
    explicit CBlackDialog(QWidget* parent);
};
