#pragma once

#include "CBlackPictureDialog.h"

#include <memory>

class CMciSound;

// A modal full-screen picture with an optional sound of its own: it closes
// when the sound has played, or, without a sound that plays, after its close
// delay; a click or a key closes it at any time.
class CPictureDialog : public CBlackPictureDialog {
public:
    CPictureDialog(QWidget* parent, const char* waveFile, const char* pictureFile, int closeDelay);
    ~CPictureDialog() override;

private:
    void OnFirstPaint() override;
    void OnClose() override;

    std::unique_ptr<CMciSound> m_sound; // none without a wave file
};
