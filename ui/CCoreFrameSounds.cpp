// The core frame's sounds, background track, combat animations and the
// full-screen media of the introduction and the nuclear ending.

#include "CCoreFrame.h"

#include "CBlankDialog.h"
#include "CGame.h"
#include "CMapView.h"
#include "CReinforcementGroup.h"
#include "CSoundChooser.h"
#include "CSoundManager.h"
#include "FullScreenMedia.h"
#include "MediaLayout.h"
#include "MessageBox.h"

#include <QFileInfo>

#include <filesystem>

// Turns combat events into sounds and map animations, keeps the background music going and runs
// the full-screen videos. The combat sounds, mostly picked by CSoundChooser, pass through
// PlayEffectSound, which applies the Sound Effects option. The music is a loop: each track starts
// with a notification aimed at this frame, its end arrives in customEvent, and
// OnBackgroundTrackDone starts the next. m_backgroundTrack ties these steps together and is 0 when
// no track is held.
std::string CCoreFrame::JoinPath(const char* folder, const char* file)
{
    // The result has forward slashes: "Media" and "a.wav" give "Media/a.wav". An absolute file
    // path replaces the folder.
    return (std::filesystem::path(folder) / file).generic_string();
}

void CCoreFrame::PlayEffectSound(const char* file)
{
    // An empty name means that there is no sound to play; the pointer itself must not be null, as
    // it is read here.
    if (GetOptions().soundEffects && *file)
        m_soundManager->Play(JoinPath(m_soundsFolder.GetText(), file).c_str());
}

void CCoreFrame::PlayBackgroundTrack(const char* file)
{
    // With the option off this returns before the stop, so a track already playing goes on until
    // StopBackgroundTrack is called.
    if (!GetOptions().backgroundSound)
        return;
    // The old track has to stop first, because its id is overwritten below and could not be
    // stopped afterwards.
    StopBackgroundTrack();
    auto notification = std::make_unique<CSoundNotification>();
    notification->target = this;
    notification->message = MM_MCINOTIFY;
    notification->wParam = MCI_NOTIFY_SUCCESSFUL;
    m_backgroundTrack =
        m_soundManager->Play(JoinPath(m_backgroundFolder.GetText(), file).c_str(), std::move(notification));
}

void CCoreFrame::PlayRandomBackgroundTrack()
{
    // An empty choice ends the chain of tracks, since no further notification will come.
    const std::string track = m_soundChooser->ChooseBackgroundTrack();
    if (!track.empty())
        PlayBackgroundTrack(track.c_str());
}

void CCoreFrame::StopBackgroundTrack()
{
    if (m_backgroundTrack != 0)
        m_soundManager->Stop(m_backgroundTrack);
    m_backgroundTrack = 0;
}

void CCoreFrame::OnBackgroundTrackDone(std::intptr_t wParam)
{
    // The id is cleared before the next track starts; otherwise PlayBackgroundTrack would try to
    // stop a sound that has already ended.
    m_backgroundTrack = 0; // it has played out
    // Any other result leaves the music silent instead of choosing a new track.
    if (wParam == MCI_NOTIFY_SUCCESSFUL)
        PlayRandomBackgroundTrack();
}

void CCoreFrame::PlayWeaponSound(int weaponClass, bool firing)
{
    // The chosen name is a temporary string that lives until the call returns, so its pointer must
    // not be kept.
    PlayEffectSound(m_soundChooser->ChooseWeaponSound(weaponClass, firing).c_str());
}

void CCoreFrame::PlayRandomMineSound()
{
    PlayEffectSound(m_soundChooser->ChooseMineSound().c_str());
}

void CCoreFrame::PlayRandomAssaultSound()
{
    PlayEffectSound(m_soundChooser->ChooseAssaultSound().c_str());
}

void CCoreFrame::PlayBombSound(bool carpet)
{
    PlayEffectSound(CSoundChooser::GetBombSound(carpet));
}

void CCoreFrame::PlayInterceptionSound(bool byAirUnits)
{
    PlayEffectSound(CSoundChooser::GetInterceptionSound(byAirUnits));
}

void CCoreFrame::PlayAirUnitSound(const CPlacedUnit& airUnit)
{
    if (airUnit.m_unit)
        PlayEffectSound(CSoundChooser::GetAirUnitSound(*airUnit.m_unit));
}

void CCoreFrame::PlayArrivalSound(const CReinforcementGroup& group)
{
    // A group may have no arrival sound, and the null pointer must not reach PlayEffectSound.
    if (const char* sound = CSoundChooser::GetArrivalSound(group.m_arrivalFlags))
        PlayEffectSound(sound);
}

void CCoreFrame::AnimateFire(const CPlacedUnit& firer, int x, int y, int targetX, int targetY)
{
    if (!firer.m_unit)
        return;
    repaint();
    m_mapView->ShowCombatMarkers();
    const int weaponClass = CSoundChooser::GetWeaponClass(*firer.m_unit);
    PlayWeaponSound(weaponClass, true);
    // The flat view with sound effects off shows no shot. It pauses for the report delay instead,
    // 1500 ms unless changed, and a delay of 0 goes straight on to the impact.
    if (GetOptions().soundEffects || Is3DView(m_mapView->GetViewMode()))
        m_mapView->PlayFireAnimation(firer, x, y, targetX, targetY);
    else if (GetReportDelay() != 0)
        m_mapView->Wait(GetReportDelay());
    PlayWeaponSound(weaponClass, false);
    m_mapView->PlayImpactAnimation(firer, targetX, targetY);
}

void CCoreFrame::AnimateFireFromStack(int x, int y, int position, int targetX, int targetY)
{
    if (const CPlacedUnit* firer = m_game->GetStackUnit(x, y, position))
        AnimateFire(*firer, x, y, targetX, targetY);
}

void CCoreFrame::AnimateAirStrike(const CPlacedUnit& airUnit, int x, int y, int targetX, int targetY)
{
    repaint();
    m_mapView->ShowCombatMarkers();
    // Unlike AnimateFire, the weapon class is fixed, and neither a pause nor an impact follows;
    // those are left to the caller.
    PlayWeaponSound(AA, true);
    if (GetOptions().soundEffects || Is3DView(m_mapView->GetViewMode()))
        m_mapView->PlayFireAnimation(airUnit, x, y, targetX, targetY);
}

void CCoreFrame::AnimateAirStrikeFromStack(int x, int y, int position, int targetX, int targetY)
{
    if (const CPlacedUnit* airUnit = m_game->GetStackUnit(x, y, position))
        AnimateAirStrike(*airUnit, x, y, targetX, targetY);
}

void CCoreFrame::ShowAssaultEffect(int x, int y)
{
    PlayRandomAssaultSound();
    if (Is3DView(m_mapView->GetViewMode()))
        m_mapView->PlayAssaultExplosion(x, y);
}

void CCoreFrame::ShowMineEffect(int x, int y, CHexDirection hexside)
{
    // Without a hexside the hex itself must hold mines of one of the three flags. When a hexside
    // is given, the caller answers for the mines there and nothing is tested.
    if (hexside.GetValue() == CHexDirection::NONE &&
        !m_game->TestHexFlags(x, y, HEX_MINES_1 | HEX_MINES_2 | HEX_MINES_3))
        return;
    PlayRandomMineSound();
    // Visibility limits the explosion only; the sound has already been played, even for a hex the
    // player cannot see.
    if (Is3DView(m_mapView->GetViewMode()) && m_game->IsHexVisibleToPlayer(x, y))
        m_mapView->PlayMineExplosion(x, y, hexside);
}

void CCoreFrame::ShowBombEffect(int x, int y, bool carpet)
{
    PlayBombSound(carpet);
    if (Is3DView(m_mapView->GetViewMode()))
        m_mapView->PlayBombExplosion(x, y);
}

void CCoreFrame::PlayIntroduction()
{
    m_backdrop = std::make_unique<CBlankDialog>(this);
    m_backdrop->show();
    PlayFullScreenVideo(m_backdrop.get(), JoinPath(m_videosFolder.GetText(), media::INTRO_VIDEO));
    ShowFullScreenPicture(m_backdrop.get(), "cover.bmp", GetOptions().soundEffects ? media::COVER_SOUND_PATH : nullptr,
                          2000);
    // The frame is raised while the backdrop is still up, so it is already in front when the
    // backdrop closes.
    raise();
    // Closing does not reset m_backdrop, so HasBackdrop goes on answering true.
    m_backdrop->close();
}

void CCoreFrame::PlayNuclearEnding()
{
    // The track is stopped first so that it does not play on under the message and the video.
    StopBackgroundTrack();
    ShowMessageBox(this, "Nuclear Scenario Termination Option invoked", "Nuclear War");
    m_backdrop = std::make_unique<CBlankDialog>(this);
    m_backdrop->show();
    // The fixed media path is preferred; the videos folder is used only when no file exists there.
    const bool inMedia = QFileInfo::exists(QString::fromLatin1(media::NUCLEAR_VIDEO_PATH));
    PlayFullScreenVideo(m_backdrop.get(), inMedia ? std::string(media::NUCLEAR_VIDEO_PATH)
                                                  : JoinPath(m_videosFolder.GetText(), media::NUCLEAR_VIDEO));
    raise();
    m_backdrop->close();
}

void CCoreFrame::customEvent(QEvent* event)
{
    // This test is what makes the cast below valid. Other custom events belong to the base class.
    if (event->type() != CSoundNotificationEvent::EventType()) {
        CFrameBase::customEvent(event);
        return;
    }
    const auto* notification = static_cast<const CSoundNotificationEvent*>(event);
    // Notifications with a different message are dropped.
    if (notification->GetMessage() == MM_MCINOTIFY)
        OnBackgroundTrackDone(notification->GetWParam());
}
