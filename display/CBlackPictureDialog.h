#pragma once

#include "CBlackDialog.h"

#include <memory>

class CDibFile;

// What the picture dialogs share: a BMP picture centred on black over the
// whole desktop. It closes with OK on a click or a key, and with Cancel when
// its close delay runs out or a sound notification arrives; without a picture
// it cancels as soon as it is shown. The first paint starts what the dialog
// shows the picture with (its sound or its close delay).
class CBlackPictureDialog : public CBlackDialog {
public:
    ~CBlackPictureDialog() override;

    bool HasPicture() const { return m_picture != nullptr; }
    void done(int result) override;

protected:
    // The picture is read only when the file exists. A close delay of 0
    // keeps the picture until a click or a key.
    CBlackPictureDialog(QWidget* parent, const char* pictureFile, int closeDelay);

    // Once, on the first paint.
    virtual void OnFirstPaint() = 0;
    // When the dialog closes, however it closes.
    virtual void OnClose() {}
    void StartCloseTimer();

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    std::unique_ptr<CDibFile> m_picture;
    int m_closeDelay;
    bool m_firstPaint = true;
    int m_timer = 0;
};
