// The core frame's "Options" settings: read when its window is made, in
// the order of the settings table, and written back when it goes.

#include "CCoreFrame.h"
#include "CHexInfoWnd.h"
#include "CMapView.h"
#include "RegistryOptions.h"

#include <QSettings>

namespace {
// These two limits go to ReadOptionNumber as the highest number accepted for "initial" and "info",
// so a view mode or docking position added after either one needs its limit moved as well.
constexpr int LAST_VIEW_MODE = VIEW_3D_ZOOM_OUT;
constexpr int LAST_INFO_POSITION = INFO_AREA_BOTTOM;
} // namespace

// Values go straight into the map view and the hex information window, so both must exist before
// this runs. The defaults for the fields of CFrameOptions repeat that struct's initialisers;
// change a default in both places.
void CCoreFrame::LoadOptions()
{
    // A default-constructed QSettings takes the organisation and application names set on
    // QCoreApplication, so they must be set by then.
    const QSettings settings;
    const auto flag = [&settings](const char* key, bool byDefault) { return ReadOptionFlag(settings, key, byDefault); };
    m_options.introduction = flag("intro", true);
    m_options.promptForScenario = flag("prompt", true);
    m_mapView->SetBeepOnError(flag("beep", true));
    m_mapView->SetBlinkHotSpot(flag("blink", true));
    m_mapView->SetSmoothScroll(flag("smooth", false));
    m_mapView->SetGraphicalUnitIcons(flag("icons", false));
    m_mapView->ShowHexOutlines(flag("outlines", true));
    m_options.soundEffects = flag("sound", true);
    m_options.backgroundSound = flag("background", true);
    m_options.autoSave = flag("save", true);
    m_options.lastView = flag("last", false);
    m_options.initialView = static_cast<EViewMode>(ReadOptionNumber(settings, "initial", LAST_VIEW_MODE, VIEW_2D_NORMAL));
    // Auto scroll is only ever switched on here; with the flag off the view keeps the state it was
    // built with.
    if (flag("auto", false))
        m_mapView->SetAutoScroll(true);
    m_options.completeToolbar = flag("complete", false);
    m_mapView->SetAlternativeHighlighting(flag("highlight", false));
    m_options.pbemEncryption = flag("encrypt", false);
    m_options.pbemNoFileSave = flag("nosave", false);
    m_infoWnd->SetPosition(
        static_cast<EInfoAreaPosition>(ReadOptionNumber(settings, "info", LAST_INFO_POSITION, INFO_AREA_LEFT)));
    m_options.askBeforeAdvancing = flag("ask", false);
    // This sets the continuous flag of the reports, not m_continuousMode, which is neither read
    // nor written here.
    m_continuousAction = flag("continuous", false);
    m_mapView->ShowDivisionalMarkings(flag("divisional", false));
    m_mapView->SetAltLabelStyle(flag("altlabels", false));
    m_mapView->Set3DCounters(flag("counters", true));
}

// Half of the values are read back from the map view and the information window, so it must run
// before they are destroyed. The keys have to match those of LoadOptions.
void CCoreFrame::SaveOptions()
{
    QSettings settings;
    // Flags and enumerators are all stored as int: a true "sound" becomes 1 under "Options/sound".
    const auto write = [&settings](const char* key, int value) {
        settings.setValue(QStringLiteral("Options/") + QLatin1String(key), value);
    };
    // With "last" on, the view shown now is saved as the initial one, while m_options.initialView
    // itself stays unchanged.
    const EViewMode initial = m_options.lastView ? m_mapView->GetViewMode() : m_options.initialView;
    write("intro", m_options.introduction);
    write("prompt", m_options.promptForScenario);
    write("beep", m_mapView->IsBeepOnError());
    write("blink", m_mapView->IsBlinkHotSpot());
    write("smooth", m_mapView->IsSmoothScroll());
    write("sound", m_options.soundEffects);
    write("background", m_options.backgroundSound);
    write("icons", m_mapView->AreGraphicalUnitIcons());
    write("outlines", m_mapView->AreHexOutlinesShown());
    write("save", m_options.autoSave);
    write("initial", initial);
    write("last", m_options.lastView);
    write("auto", m_mapView->IsAutoScroll());
    write("complete", m_options.completeToolbar);
    write("highlight", m_mapView->IsAlternativeHighlighting());
    write("encrypt", m_options.pbemEncryption);
    write("nosave", m_options.pbemNoFileSave);
    write("info", m_infoWnd->GetPosition());
    write("ask", m_options.askBeforeAdvancing);
    write("continuous", m_continuousAction);
    write("divisional", m_mapView->AreDivisionalMarkingsShown());
    write("altlabels", m_mapView->IsAltLabelStyle());
    write("counters", m_mapView->Are3DCountersShown());
}
