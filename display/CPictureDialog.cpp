/*
 * Plays the optional sound at the first paint and starts the close timer only when no sound
 * starts; closing stops the sound.
 */
#include "CPictureDialog.h"

#include "CMciSound.h"

CPictureDialog::CPictureDialog(QWidget* parent, const char* waveFile, const char* pictureFile, int closeDelay)
    : CBlackPictureDialog(parent, pictureFile, closeDelay)
{
    if (waveFile)
        m_sound = std::make_unique<CMciSound>(waveFile);
}

CPictureDialog::~CPictureDialog() = default;

void CPictureDialog::OnFirstPaint()
{
    if (!m_sound || !m_sound->Play(this))
        StartCloseTimer();
}

void CPictureDialog::OnClose()
{
    if (m_sound)
        m_sound->Stop();
}
