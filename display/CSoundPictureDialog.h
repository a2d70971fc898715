#pragma once

#include "CBlackPictureDialog.h"

#include <string>

class CSoundManager;

// A modeless full-screen picture whose sound plays on the frame's sound
// manager: it closes when the sound has played; without a wave file, after
// its close delay; a click or a key closes it at any time. A wave file whose
// sound does not start leaves it up until a click or a key. Closing it, also
// by hiding, stops its sound.
class CSoundPictureDialog : public CBlackPictureDialog {
public:
    CSoundPictureDialog(const char* waveFile, const char* pictureFile, CSoundManager& manager, int closeDelay,
                        QWidget* parent);
    ~CSoundPictureDialog() override;

    int GetSoundId() const { return m_soundId; }

private:
    void OnFirstPaint() override;
    void OnClose() override;

    std::string m_waveFile; // empty: none
    CSoundManager& m_manager;
    int m_soundId = 0;
};
