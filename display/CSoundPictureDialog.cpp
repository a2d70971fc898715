/*
 * Starts the wave file at the first paint and stops it on closing, keeping the sound's id in
 * between.
 */
#include "CSoundPictureDialog.h"

#include "CSoundManager.h"

CSoundPictureDialog::CSoundPictureDialog(const char* waveFile, const char* pictureFile, CSoundManager& manager,
                                         int closeDelay, QWidget* parent)
    : CBlackPictureDialog(parent, pictureFile, closeDelay), m_waveFile(waveFile ? waveFile : ""), m_manager(manager)
{
}

CSoundPictureDialog::~CSoundPictureDialog()
{
    // Once the base destructor runs, this override is out of reach, so the sound must be stopped
    // here; after an earlier close the id is 0 and nothing happens.
    OnClose();
}

void CSoundPictureDialog::OnFirstPaint()
{
    if (m_waveFile.empty()) {
        StartCloseTimer();
        return;
    }
    auto notification = std::make_unique<CSoundNotification>();
    notification->target = this;
    notification->message = MM_MCINOTIFY;
    notification->wParam = MCI_NOTIFY_SUCCESSFUL;
    m_soundId = m_manager.Play(m_waveFile.c_str(), std::move(notification));
}

void CSoundPictureDialog::OnClose()
{
    if (m_soundId != 0)
        m_manager.Stop(m_soundId);
    m_soundId = 0;
}
